#pragma once
// What the library's export does: check the caller token, open a new reference window owned by
// the caller's object, remember it as the library's latest window.

#include <QPointer>

class FendraPrompts;
class QObject;
class TFormEdIzm;

// The caller token is one length byte followed by that many Windows-1251 characters; only its
// length is tested. The calculator sends "QEL-" and its version, always longer than this.
inline constexpr int kMinimumTokenLength = 5;

// The message shown for a token shorter than the minimum.
QString ShortTokenMessage();

// Opens a reference window owned by owner (deleted when owner is destroyed, or when the
// application leaves its event loop) and shows it modeless. Gives nullptr after showing the
// error box for a short or missing token.
TFormEdIzm* OpenReferenceWindow(QObject* owner, const unsigned char* token,
                                FendraPrompts& prompts);

// The reference window opened last, while it exists.
TFormEdIzm* LastReferenceWindow();

// True while the host application handles its request to quit: it then closes every window,
// and the reference windows go without asking.
bool ApplicationIsQuitting();
