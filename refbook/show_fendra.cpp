// The library's only export.

#include "refbook/fendra_entry.h"
#include "refbook/fendra_prompts.h"

extern "C" __attribute__((visibility("default"))) void ShowFendra(QObject* owner,
                                                                  const unsigned char* token) {
    static BoxPrompts prompts;
    openReferenceWindow(owner, token, prompts);
}
