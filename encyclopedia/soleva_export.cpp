// The single export of libsoleva.so.

#include "encyclopedia/encyc_prompts.h"
#include "encyclopedia/show_encyc.h"

#include <QtGlobal>

class QObject;

extern "C" Q_DECL_EXPORT void ShowEncyc(QObject* owner, const unsigned char* token) {
    static soleva::MessageBoxPrompts prompts;
    soleva::openEncyclopedia(owner, token, prompts);
}
