#include "app/topic_tree_panel.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/clickable_panel.h"
#include "app/panel_colour.h"
#include "app/topic_picture.h"
#include "engine/topic_tree.h"

namespace qel::app {

namespace {

constexpr int kAbsoluteIndexRole = Qt::UserRole;
constexpr int kCaptionHeight = 22;

ClickablePanel* sunkenPanel(ClickablePanel* panel, const char* name) {
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

}  // namespace

TopicTreePanel::TopicTreePanel(const QString& startFolder, const QString& programFolder,
                               QWidget* parent)
    : QWidget(parent), startFolder_(startFolder), programFolder_(programFolder) {
    setObjectName(QStringLiteral("TopicTreePanel"));
    caption_ =
        sunkenPanel(new ClickablePanel(QStringLiteral("Область вычислений"), this), "PanTema");
    caption_->setAlignment(Qt::AlignCenter);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    caption_->setFixedHeight(kCaptionHeight);

    bracketButton_ = new QToolButton(this);
    bracketButton_->setObjectName(QStringLiteral("BitBtnIncParSk"));
    bracketButton_->setText(QStringLiteral("[ ]"));
    bracketButton_->setToolTip(QStringLiteral("Вставить пары скобок: [ ] [ ] ..."));
    bracketButton_->setStatusTip(bracketButton_->toolTip());
    bracketButton_->setFocusPolicy(Qt::NoFocus);
    bracketButton_->setFixedSize(25, kCaptionHeight);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TViewTip"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A caption wider than the tree scrolls sideways instead of being cut.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    tree_->installEventFilter(this);

    picture_ = new TopicPicture(this);
    hint_ = sunkenPanel(new ClickablePanel(this), "PanelPodsk");
    hint_->setIndent(4);
    hint_->setElided(true);
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopMenuSTR"));

    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(0, 0, 0, 0);
    captionRow->setSpacing(1);
    captionRow->addWidget(caption_, 1);
    captionRow->addWidget(bracketButton_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(captionRow);
    column->addWidget(tree_, 1);

    createTree();
    createPopupMenu();

    // Selection, not the current item: a tree taking the focus with nothing selected makes its
    // first node current without the user choosing anything.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &TopicTreePanel::onSelectionChanged);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, &TopicTreePanel::bracketsRequested);
    connect(caption_, &ClickablePanel::doubleClicked, this, &TopicTreePanel::bracketsRequested);
    connect(picture_->imageControl(), &ClickablePanel::clicked, this,
            &TopicTreePanel::bracketsRequested);
    connect(bracketButton_, &QToolButton::clicked, this, &TopicTreePanel::bracketsRequested);
    connect(caption_, &ClickablePanel::clicked, this, [this] {
        tree_->setFocus();
        paintPanelFace(hint_);
    });
    connect(hint_, &ClickablePanel::clicked, this, [this] {
        emit hintLineClicked();
        if (tree_->currentItem() != nullptr && tree_->currentItem() != items_.front())
            paintPanel(hint_, kYellow);
    });
    for (QWidget* source :
         {static_cast<QWidget*>(tree_), static_cast<QWidget*>(picture_->imageControl())}) {
        connect(source, &QWidget::customContextMenuRequested, this,
                [this, source](const QPoint& at) { popup_->popup(source->mapToGlobal(at)); });
    }
    showStartPicture();
}

void TopicTreePanel::createTree() {
    const auto& nodes = topicTree();
    items_.reserve(nodes.size());
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const TopicNode& node = nodes[index];
        const QStringList columns{QString::fromStdString(node.caption)};
        auto* item = node.parent < 0 ? new QTreeWidgetItem(tree_, columns)
                                     : new QTreeWidgetItem(items_.at(node.parent), columns);
        item->setData(0, kAbsoluteIndexRole, int(index));
        item->setToolTip(0, columns.front());
        items_.push_back(item);
    }
}

void TopicTreePanel::createPopupMenu() {
    popup_->addAction(QStringLiteral("Вставить в &виде строки"), this,
                      &TopicTreePanel::insertAsLineRequested);
    popup_->addAction(QStringLiteral("Вставить пары &скобок [ ]"), this,
                      &TopicTreePanel::bracketsRequested);
    popup_->addAction(QStringLiteral("&Литература"), this, &TopicTreePanel::literatureRequested);
    popup_->addSeparator();
    QAction* fullSize = popup_->addAction(QStringLiteral("&Рисунок в натуральную величину"), this,
                                          &TopicTreePanel::fullSizePictureRequested);
    fullSize->setObjectName(QStringLiteral("PMFullSizePicture"));
    fullSize->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
}

void TopicTreePanel::onSelectionChanged() {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    if (selected.isEmpty()) return;
    const int index = selected.front()->data(0, kAbsoluteIndexRole).toInt();
    const TopicNode* node = nodeAt(index);
    selectedTopicIndex_ = index;
    calculationCode_ = node->code;
    hint_->setText(QString::fromStdString(node->hint));
    showPicture(QString::fromStdString(node->picture));
    emit topicSelected(index);
}

void TopicTreePanel::selectNode(int absoluteIndex) {
    if (absoluteIndex >= 0 && absoluteIndex < int(items_.size()))
        tree_->setCurrentItem(items_[absoluteIndex]);
}

void TopicTreePanel::selectTopic(int absoluteIndex) {
    selectNode(absoluteIndex);
    if (absoluteIndex == 0) showPicture(QString::fromLatin1(kStartPictureName));
}

void TopicTreePanel::focusTree() { tree_->setFocus(); }

void TopicTreePanel::markBracketsInserted() {
    if (calculationCode_ > 0) paintPanel(hint_, kYellow);
}

void TopicTreePanel::clearHintMark() { paintPanelFace(hint_); }

bool TopicTreePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        if (event->type() == QEvent::FocusIn)
            paintPanel(caption_, kYellow);
        else
            paintPanelFace(caption_);
    }
    return QWidget::eventFilter(watched, event);
}

QString TopicTreePanel::picturePath(const QString& name) const {
    // A user's own picture in the start folder wins over the one shipped with the program.
    const QString relative = QStringLiteral("Pict/") + name + QStringLiteral(".jpg");
    for (const QString& folder : {startFolder_, programFolder_}) {
        const QString path = QDir(folder).filePath(relative);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

QString TopicTreePanel::picturePathOf(int absoluteIndex) const {
    const TopicNode* node = nodeAt(absoluteIndex);
    return node && !node->picture.empty() ? picturePath(QString::fromStdString(node->picture))
                                          : QString();
}

bool TopicTreePanel::showPicture(const QString& name) {
    QString path = picturePath(name);
    if (path.isEmpty()) path = picturePath(QString::fromLatin1(kStartPictureName));
    if (path.isEmpty()) return false;  // the picture shown stays
    const QPixmap picture(path);
    if (picture.isNull()) return false;
    const TopicNode* node = nodeAt(selectedTopicIndex_);
    picture_->setPicture(picture, node != nullptr && tree_->currentItem() != nullptr
                                      ? QString::fromStdString(node->caption)
                                      : QStringLiteral("Рисунок"));
    return true;
}

void TopicTreePanel::showStartPicture() {
    // Without a start picture in the Pict folders the one built into the program shows.
    if (!showPicture(QString::fromLatin1(kStartPictureName)))
        picture_->setPicture(QPixmap(QStringLiteral(":/pictures/Zast-001.jpg")),
                             QStringLiteral("Рисунок"));
}

}  // namespace qel::app
