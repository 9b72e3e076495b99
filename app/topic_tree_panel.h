#pragma once
// The topic tree panel of the main window: the caption panel PanTema with the bracket button,
// the tree TViewTip, the picture PanelPict, the hint line PanelPodsk and the pop-up menu
// PopMenuSTR. It owns the selection (calculation code, selected topic, time-addition mode) and
// reports what the user asks for by signals; the main window places its parts and acts on them.

#include <QWidget>

#include <vector>

class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qel::app {

class ClickablePanel;
class TopicPicture;

class TopicTreePanel : public QWidget {
    Q_OBJECT

public:
    // Pictures are looked up in the "Pict" folder of the start folder, then of the program folder.
    TopicTreePanel(const QString& startFolder, const QString& programFolder,
                   QWidget* parent = nullptr);

    // Parts the main window lays out beside the tree (created with the panel as parent).
    TopicPicture* picturePanel() const { return picture_; }
    ClickablePanel* hintLine() const { return hint_; }
    QTreeWidget* tree() const { return tree_; }
    QMenu* popupMenu() const { return popup_; }

    int calculationCode() const { return calculationCode_; }
    int selectedTopicIndex() const { return selectedTopicIndex_; }

    // Selects the node as a click would; index 0 also shows the start picture.
    void selectTopic(int absoluteIndex);
    // Makes the node current (its selection runs as a click's would); bad indexes do nothing.
    void selectNode(int absoluteIndex);
    // Shows Pict/<name>.jpg, or the start picture in its place; false when neither loads.
    bool showPicture(const QString& name);
    // The picture file of a node, empty when it has none (the start picture is no node's own).
    QString picturePathOf(int absoluteIndex) const;
    // After the bracket command: the hint line turns yellow for any node with a code.
    void markBracketsInserted();
    // The hint line goes back to the face colour (the input line was edited).
    void clearHintMark();
    void focusTree();

signals:
    // A node was selected, by the user or through selectTopic/selectNode.
    void topicSelected(int absoluteIndex);
    // Double-click on the tree or the caption, click on the picture, the bracket button or the
    // pop-up item.
    void bracketsRequested();
    void insertAsLineRequested();
    void literatureRequested();
    void fullSizePictureRequested();
    // The hint line was clicked: the input line should take the focus.
    void hintLineClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createTree();
    void createPopupMenu();
    void onSelectionChanged();
    QString picturePath(const QString& name) const;
    void showStartPicture();

    QString startFolder_;
    QString programFolder_;
    ClickablePanel* caption_ = nullptr;
    QToolButton* bracketButton_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    TopicPicture* picture_ = nullptr;
    ClickablePanel* hint_ = nullptr;
    QMenu* popup_ = nullptr;
    std::vector<QTreeWidgetItem*> items_;  // by absolute index

    int calculationCode_ = 0;
    int selectedTopicIndex_ = 0;
};

}  // namespace qel::app
