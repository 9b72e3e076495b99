#pragma once
// The topic chooser: twenty rounded buttons in two columns of ten that behave as one radio
// group. Captions are word-wrapped and centred; the button that is down has a bold caption.

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QButtonGroup;

namespace soleva {

class TopicButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TopicButton(const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TopicButtonGroup final : public QWidget {
    Q_OBJECT
public:
    explicit TopicButtonGroup(QWidget* parent = nullptr);

    // The number (1 to 20) of the button that is down, found by testing the buttons in order;
    // 0 when none is down.
    int selectedTopic() const;
    void selectTopic(int topic);
    TopicButton* button(int topic) const;

signals:
    // The user (or selectTopic) put another button down.
    void changed(int topic);

private:
    QList<TopicButton*> buttons_;
    QButtonGroup* group_;
};

}  // namespace soleva
