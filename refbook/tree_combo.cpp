#include "refbook/tree_combo.h"

#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>

namespace {
constexpr int kDroppedLines = 10;
}

TreeCombo::TreeCombo(QWidget* parent) : QComboBox(parent), tree_(new QTreeWidget(this)) {
    tree_->setWindowFlags(Qt::Popup);
    tree_->header()->hide();
    tree_->setRootIsDecorated(true);
    tree_->setItemsExpandable(false);
    tree_->setUniformRowHeights(true);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item->childCount() == 0) {
            hidePopup();
            setText(item->text(0));
        }
    });
    connect(tree_, &QTreeWidget::itemClicked, tree_, &QTreeWidget::itemActivated);
    // Keys and the wheel on the closed box choose the next or previous leaf.
    connect(this, &QComboBox::activated, this, [this] { emit change(); });
}

QTreeWidgetItem* TreeCombo::addGroup(const QString& caption) {
    auto* group = new QTreeWidgetItem(tree_, {caption});
    group->setFlags(Qt::ItemIsEnabled);
    group->setExpanded(true);
    return group;
}

void TreeCombo::addLeaf(const QString& text, QTreeWidgetItem* group) {
    auto* leaf = group ? new QTreeWidgetItem(group, {text}) : new QTreeWidgetItem(tree_, {text});
    leaf->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    addItem(text);
}

void TreeCombo::setText(const QString& text) {
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    emit change();
}

void TreeCombo::showPopup() {
    tree_->expandAll();
    const auto current = tree_->findItems(currentText(), Qt::MatchExactly | Qt::MatchRecursive);
    tree_->setCurrentItem(current.isEmpty() ? nullptr : current.first());
    const int lineHeight = std::max(tree_->sizeHintForRow(0), fontMetrics().height());
    const int height = lineHeight * kDroppedLines + 2 * tree_->frameWidth() + 2;
    QPoint below = mapToGlobal(QPoint(0, this->height()));
    if (const QScreen* screen = this->screen();
        screen && below.y() + height > screen->availableGeometry().bottom())
        below.setY(mapToGlobal(QPoint(0, 0)).y() - height);  // no room below: drop up
    tree_->resizeColumnToContents(0);
    const int treeWidth = tree_->columnWidth(0) + 2 * tree_->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    tree_->setGeometry(QRect(below, QSize(std::max(width(), treeWidth), height)));
    tree_->show();
    tree_->setFocus();
}

void TreeCombo::hidePopup() {
    tree_->hide();
    QComboBox::hidePopup();
}
