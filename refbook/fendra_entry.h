#pragma once
// What the library's export does: check the caller token and open a new reference window owned
// by the caller's object.

#include <QString>

class FendraPrompts;
class QObject;
class TFormEdIzm;

// The message shown for a token shorter than the minimum.
QString shortTokenMessage();

// Opens a reference window owned by owner (deleted when owner is destroyed, or when the
// application leaves its event loop) and shows it modeless. Gives nullptr after showing the
// error box for a short or missing token.
TFormEdIzm* openReferenceWindow(QObject* owner, const unsigned char* token, FendraPrompts& prompts);
