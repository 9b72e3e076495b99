#pragma once
// What the library's export does: check the caller token, open a new encyclopedia window owned
// by the caller's object, and remember it.

class QObject;
class TFormEncikl;

namespace soleva {

class EncycPrompts;

// Opens a new modeless window and gives it, or shows the error box and gives null when the token
// is missing or shorter than the minimum. The window is deleted when owner is destroyed (or,
// when owner is the application, when the application is about to quit).
TFormEncikl* openEncyclopedia(QObject* owner, const unsigned char* token, EncycPrompts& prompts);

// The window opened last, null when none or when it has been deleted.
TFormEncikl* lastOpenedWindow();

}  // namespace soleva
