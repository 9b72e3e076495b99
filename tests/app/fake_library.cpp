// A stand-in for a companion library: records how its export was called, so the loader's
// tests can see the owner and the caller token. Built with the export, without it, and with a
// data object under the export's name.

#include <QObject>

#include <string>

namespace {
int calls = 0;
QObject* lastOwner = nullptr;
std::string lastToken;
}  // namespace

extern "C" {

#ifdef FAKE_EXPORT_NAME
Q_DECL_EXPORT void FAKE_EXPORT_NAME(QObject* owner, const unsigned char* token) {
    ++calls;
    lastOwner = owner;
    lastToken.assign(reinterpret_cast<const char*>(token + 1), token[0]);
}
#endif

#ifdef FAKE_DATA_EXPORT_NAME
Q_DECL_EXPORT int FAKE_DATA_EXPORT_NAME = 0;
#endif

Q_DECL_EXPORT int FakeCalls() { return calls; }
Q_DECL_EXPORT QObject* FakeLastOwner() { return lastOwner; }
Q_DECL_EXPORT const char* FakeLastToken() { return lastToken.c_str(); }
}
