#pragma once
// A panel of text or picture that reports clicks and double-clicks (the topic caption, the hint
// line and the picture of the main window react to both). An elided panel shows as much of its
// one-line text as fits, ends a cut text with "…" and offers the whole text as its tooltip.

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace qel::app {

class ClickablePanel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setElided(bool elided) {
        elided_ = elided;
        update();
    }
    QSize minimumSizeHint() const override {
        return elided_ ? QSize(0, QLabel::minimumSizeHint().height()) : QLabel::minimumSizeHint();
    }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override {
        const QRect area = contentsRect().adjusted(indent() > 0 ? indent() : 0, 0, 0, 0);
        const QString full = text();
        const QString shown =
            elided_ ? fontMetrics().elidedText(full, Qt::ElideRight, area.width()) : full;
        if (shown == full) {
            if (elided_) setToolTip(QString());
            QLabel::paintEvent(event);
            return;
        }
        setToolTip(full);
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, int(alignment()), shown);
    }
    // A double-click is press, release, double-click, release: its second release is part of
    // the double-click and reports no second click, so a click reaction does not run twice or
    // undo what the double-click did.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool partOfDoubleClick = std::exchange(doubleClickPending_, false);
        if (event->button() == Qt::LeftButton && !partOfDoubleClick &&
            rect().contains(event->position().toPoint()))
            emit clicked();
        QLabel::mouseReleaseEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            doubleClickPending_ = true;
            emit doubleClicked();
        }
        QLabel::mouseDoubleClickEvent(event);
    }

private:
    bool doubleClickPending_ = false;
    bool elided_ = false;
};

}  // namespace qel::app
