#include "refbook/fendra_entry.h"

#include "refbook/edizm_window.h"
#include "refbook/fendra_prompts.h"

#include <QApplication>

namespace {
QPointer<TFormEdIzm> lastWindow;
}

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
