#include "show_encyc.h"

#include "encyclopedia/encikl_window.h"
#include "encyclopedia/encyc_prompts.h"
#include "encyclopedia/library_texts.h"

#include <QCoreApplication>
#include <QPointer>

namespace soleva {
namespace {

QPointer<TFormEncikl> lastWindow;

int tokenLength(const unsigned char* token) {
    return token ? token[0] : 0;
}

}  // namespace

TFormEncikl* OpenEncyclopedia(QObject* owner, const unsigned char* token, EncycPrompts& prompts) {
    if (tokenLength(token) < kMinimumTokenLength) {
        prompts.error(nullptr,
                      QStringLiteral("Некорректный вызов динамической библиотеки:\r") +
                          QString::fromUtf8(kLibraryFile) +
                          QStringLiteral(" (Энциклопедия для КЕЛ (qel)).\rОбратитесь к разработчику...\rE-mail: ") +
                          QString::fromUtf8(kMakerEmailNote));
        return nullptr;
    }
    auto* window = new TFormEncikl(prompts);
    if (owner) {
        QObject::connect(owner, &QObject::destroyed, window, [window] { delete window; });
        if (owner == QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window,
                             [window] { delete window; });
    }
    lastWindow = window;
    window->show();
    return window;
}

TFormEncikl* lastOpenedWindow() {
    return lastWindow.data();
}

}  // namespace soleva
