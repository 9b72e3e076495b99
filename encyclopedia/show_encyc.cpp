#include "show_encyc.h"

#include "encyclopedia/encikl_window.h"
#include "encyclopedia/encyc_prompts.h"
#include "encyclopedia/library_texts.h"

#include "companion/companion_library.h"

#include <QPointer>

namespace soleva {
namespace {

QPointer<TFormEncikl> lastWindow;

}  // namespace

TFormEncikl* openEncyclopedia(QObject* owner, const unsigned char* token, EncycPrompts& prompts) {
    if (!qel::companion::tokenAccepted(token)) {
        prompts.error(
            nullptr,
            QStringLiteral("Некорректный вызов динамической библиотеки:\r") +
                QString::fromUtf8(kLibraryFile) +
                QStringLiteral(
                    " (Энциклопедия для КЕЛ (qel)).\rОбратитесь к разработчику...\rЭл. почта: ") +
                QString::fromUtf8(kMakerEmailNote));
        return nullptr;
    }
    auto* window = new TFormEncikl(prompts);
    qel::companion::deleteWithOwner(window, owner);
    lastWindow = window;
    window->show();
    return window;
}

TFormEncikl* lastOpenedWindow() { return lastWindow.data(); }

}  // namespace soleva
