#pragma once
// A panel of text or picture that reports clicks and double-clicks (the topic caption, the hint
// line and the picture of the main window react to both).

#include <QLabel>
#include <QMouseEvent>

namespace qel::app {

class ClickablePanel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
        QLabel::mouseReleaseEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            emit doubleClicked();
        QLabel::mouseDoubleClickEvent(event);
    }
};

}  // namespace qel::app
