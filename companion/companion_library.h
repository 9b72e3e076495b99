#pragma once
// The contract between the program and its companion libraries (the unit-conversion reference
// and the encyclopedia): the single export each library offers, the caller token the program
// sends, and the lifetime of the windows a library opens.

#include <QByteArray>

class QObject;
class QString;

namespace qel::companion {

// The export: owner of the window it creates, and the caller token.
using EntryPoint = void (*)(QObject* owner, const unsigned char* token);

// The caller token is one length byte followed by that many Windows-1251 characters, no
// terminator. A library only tests the length; the program sends "QEL-" and its version.
inline constexpr int kMinimumTokenLength = 5;

// "QEL-" and the version, cut to 255 characters, behind the length byte.
QByteArray callerToken(const QString& version);

// True when the token is present and at least the minimum length.
bool tokenAccepted(const unsigned char* token);

// A top-level window cannot be the child of a non-widget owner, so it is deleted with the owner
// instead; and since the application's own destruction comes too late for widgets, leaving the
// event loop deletes it as well.
void deleteWithOwner(QObject* window, QObject* owner);

// Starts watching the host application for its quit request (once per library). The quit
// closes every top-level window; a library window then goes unasked, since a "no" would call
// the quit off and leave the process running without its main window.
void watchHostQuit();

// True from the host's quit request until the event loop runs again, which happens only when
// some window refused and the quit was called off.
bool hostIsQuitting();

}  // namespace qel::companion
