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
    auto* window = new TFormEdIzm(prompts);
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
