// The topic tree of the main window with its caption panel, picture, hint line and pop-up menu:
// selection, pictures and the bracket command.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "app/clickable_panel.h"
#include "app/main_window.h"
#include "app/panel_colour.h"
#include "engine/bracket_pattern.h"
#include "engine/topic_tree.h"
#include "ui/prompts.h"

using qel::app::MainCommand;
using qel::app::PaintPanel;
using qel::app::PaintPanelFace;

namespace {

constexpr int kAbsoluteIndexRole = Qt::UserRole;

}  // namespace

void TFormFace::createTopicTree() {
    const auto& nodes = qel::TopicTree();
    treeItems_.reserve(nodes.size());
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const qel::TopicNode& node = nodes[index];
        const QStringList columns{QString::fromStdString(node.caption)};
        auto* item = node.parent < 0 ? new QTreeWidgetItem(TViewTip, columns)
                                     : new QTreeWidgetItem(treeItems_.at(node.parent), columns);
        item->setData(0, kAbsoluteIndexRole, int(index));
        treeItems_.push_back(item);
    }

    PopMenuSTR->addAction(QStringLiteral("Вставить в виде строки"), this, &TFormFace::PMIncRasClick);
    PopMenuSTR->addAction(QStringLiteral("Вставить пары скобок [ ]"), this,
                          &TFormFace::TViewTipDblClick);
    PopMenuSTR->addAction(QStringLiteral("Литература"), this,
                          [this] { action(MainCommand::Literature)->trigger(); });
}

void TFormFace::connectReactions() {
    // Selection, not the current item: a tree taking the focus with nothing selected makes its
    // first node current without the user choosing anything.
    connect(TViewTip, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = TViewTip->selectedItems();
        if (!selected.isEmpty())
            TViewTipChange(selected.front());
    });
    connect(TViewTip, &QTreeWidget::itemDoubleClicked, this, &TFormFace::TViewTipDblClick);
    connect(PanTema, &qel::app::ClickablePanel::doubleClicked, this, &TFormFace::TViewTipDblClick);
    connect(ImageF, &qel::app::ClickablePanel::clicked, this, &TFormFace::TViewTipDblClick);
    connect(BitBtnIncParSk, &QToolButton::clicked, this, &TFormFace::TViewTipDblClick);
    connect(PanTema, &qel::app::ClickablePanel::clicked, this, [this] {
        TViewTip->setFocus();
        PaintPanelFace(PanelPodsk);
    });
    connect(PanelPodsk, &qel::app::ClickablePanel::clicked, this, [this] {
        focusLineAtEnd();
        if (TViewTip->currentItem() != nullptr && TViewTip->currentItem() != treeItems_.front())
            PaintPanel(PanelPodsk, qel::app::kYellow);
    });
    for (QWidget* source : {static_cast<QWidget*>(TViewTip), static_cast<QWidget*>(ImageF)}) {
        connect(source, &QWidget::customContextMenuRequested, this,
                [this, source](const QPoint& at) { PopMenuSTR->popup(source->mapToGlobal(at)); });
    }
    connect(CBoxMainStr, &QComboBox::editTextChanged, this, [this] {
        settingsChanged_ = true;
        PaintPanel(PanelLine1, qel::app::kLime);
        PaintPanelFace(PanelPodsk);
    });
    connect(BBtnVichisl, &QPushButton::clicked, this, &TFormFace::BBtnVichislClick);
    connect(SpButtonLastV, &QToolButton::clicked, this, &TFormFace::SpButtonLastVClick);
    connect(SpButtonLastR, &QToolButton::clicked, this, &TFormFace::SpButtonLastRClick);
    connect(ComBoxSelRas, &QComboBox::activated, this, &TFormFace::ComBoxSelRasChange);
}

void TFormFace::TViewTipChange(QTreeWidgetItem* item) {
    if (item == nullptr)
        return;
    const int index = item->data(0, kAbsoluteIndexRole).toInt();
    const qel::TopicNode* node = qel::NodeAt(index);
    settingsChanged_ = true;
    selectedTopicIndex_ = index;
    calculationCode_ = node->code;
    timeAdditionMode_ = false;
    const bool calculation = qel::IsLeaf(index);
    setTopicCommandsEnabled(calculation, true);
    PanelPodsk->setText(QString::fromStdString(node->hint));
    if (node->code == 50301)
        timeAdditionMode_ = true;
    showPicture(QString::fromStdString(node->picture));
}

void TFormFace::selectTreeNode(int absoluteIndex) {
    if (absoluteIndex >= 0 && absoluteIndex < int(treeItems_.size()))
        TViewTip->setCurrentItem(treeItems_[absoluteIndex]);
}

void TFormFace::selectTopic(int absoluteIndex) {
    selectTreeNode(absoluteIndex);
    if (absoluteIndex == 0)
        showPicture(QString::fromLatin1(qel::kStartPictureName));
}

void TFormFace::disableTopicCommands() {
    setTopicCommandsEnabled(false, false);
}

void TFormFace::setTopicCommandsEnabled(bool insertFormula, bool literature) {
    insertFormulaAllowed_ = insertFormula;
    literatureAllowed_ = literature;
    updateCommandEnabled(MainCommand::InsertFormula);
    updateCommandEnabled(MainCommand::Literature);
}

QString TFormFace::picturePath(const QString& name) const {
    // A user's own picture in the start folder wins over the one shipped with the program.
    const QString relative = QStringLiteral("Pict/") + name + QStringLiteral(".jpg");
    for (const QString& folder : {startFolder_, programFolder_}) {
        const QString path = QDir(folder).filePath(relative);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

bool TFormFace::showPicture(const QString& name) {
    QString path = picturePath(name);
    if (path.isEmpty())
        path = picturePath(QString::fromLatin1(qel::kStartPictureName));
    if (path.isEmpty())
        return false;  // the picture shown stays
    const QPixmap picture(path);
    if (picture.isNull())
        return false;
    ImageF->setPixmap(picture);
    return true;
}

void TFormFace::showStartPicture() {
    // Without a start picture in the Pict folders the one built into the program shows.
    if (!showPicture(QString::fromLatin1(qel::kStartPictureName)))
        ImageF->setPixmap(QPixmap(QStringLiteral(":/pictures/Zast-001.jpg")));
}

void TFormFace::TViewTipDblClick() {
    if (const auto text = qel::BracketCommandText(calculationCode_, lineText().toStdString())) {
        setLineText(QString::fromStdString(*text));
        CBoxMainStr->setFocus();
    }
    if (calculationCode_ > 0)
        PaintPanel(PanelPodsk, qel::app::kYellow);
}

void TFormFace::PMIncRasClick() {
    QAction* insertFormula = action(MainCommand::InsertFormula);
    if (insertFormula->isEnabled())
        insertFormula->trigger();
    else
        prompts_.message(this, qel::ui::MessageKind::Error,
                         QStringLiteral("Выберите тип расчета (формулу)..."), QMessageBox::Ok);
}

void TFormFace::paintTopicCaption(bool treeFocused) {
    if (treeFocused)
        PaintPanel(PanTema, qel::app::kYellow);
    else
        PaintPanelFace(PanTema);
}
