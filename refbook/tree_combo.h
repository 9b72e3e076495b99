#pragma once
// A drop-down list that shows its entries as a tree: every node expanded, only leaves can be
// chosen, ten lines dropped down. Its text is the chosen leaf's.

#include <QComboBox>

class QTreeWidget;
class QTreeWidgetItem;

class TreeCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TreeCombo(QWidget* parent = nullptr);

    // Adds a node: a group (not choosable) under which later leaves go, or a leaf.
    QTreeWidgetItem* addGroup(const QString& caption);
    void addLeaf(const QString& text, QTreeWidgetItem* group = nullptr);

    // Sets the text as if that leaf was chosen (no leaf: empty text) and reports the change.
    void setText(const QString& text);
    // What a user's choice of the leaf does: the same as setText.
    void chooseLeaf(const QString& text) { setText(text); }

    QTreeWidget* tree() const { return tree_; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void change();

private:
    QTreeWidget* tree_;
};
