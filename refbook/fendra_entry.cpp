#include "refbook/fendra_entry.h"

#include "refbook/edizm_window.h"
#include "refbook/fendra_prompts.h"

#include <QApplication>
#include <QTimer>

namespace {

QPointer<TFormEdIzm> lastWindow;
bool quitting = false;

// Watches the host application for its quit request, which closes all top-level windows.
class QuitWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) {
            quitting = true;
            // Still running afterwards means a window refused and the quit was called off.
            QTimer::singleShot(0, this, [] { quitting = false; });
        }
        return false;
    }
};

// A window opened while a modal window of the host is up is made that window's child, or the
// modal window would block it; when the modal window goes, it lets the reference window free.
class ModalParentWatcher final : public QObject {
public:
    ModalParentWatcher(QWidget* modal, QWidget* window) : QObject(window), window_(window) {
        modal->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == window_->parentWidget()) {
            watched->removeEventFilter(this);
            const bool visible = window_->isVisible();
            const QRect geometry = window_->geometry();
            window_->setParent(nullptr, window_->windowFlags());
            window_->setGeometry(geometry);
            window_->setVisible(visible);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};

void WatchForQuit() {
    static QPointer<QuitWatcher> watcher;
    if (!watcher) {
        watcher = new QuitWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
}

}  // namespace

QString ShortTokenMessage() {
    return QStringLiteral(
        "Некорректный вызов динамической библиотеки:\rlibfendra.so ,(Справочник для КЕЛ (qel)).\r"
        "Обратитесь к разработчику...\rE-mail: не указан (см. описание проекта КЕЛ)");
}

TFormEdIzm* OpenReferenceWindow(QObject* owner, const unsigned char* token,
                                FendraPrompts& prompts) {
    const int length = token ? token[0] : 0;
    if (length < kMinimumTokenLength || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            prompts.message(nullptr, QMessageBox::Critical, ShortTokenMessage(), QMessageBox::Ok);
        return nullptr;
    }
    WatchForQuit();
    QWidget* modal = QApplication::activeModalWidget();
    auto* window = new TFormEdIzm(prompts, modal);
    if (modal)
        new ModalParentWatcher(modal, window);
    // A top-level window cannot be a child of a non-widget owner; it goes with it instead. The
    // application's own destruction comes too late for widgets, so leaving the event loop
    // releases the windows as well.
    if (owner)
        QObject::connect(owner, &QObject::destroyed, window, [window] { delete window; });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [window] { delete window; });
    lastWindow = window;
    window->show();
    return window;
}

TFormEdIzm* LastReferenceWindow() {
    return lastWindow.data();
}

bool ApplicationIsQuitting() {
    return quitting;
}
