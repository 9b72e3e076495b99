#include "companion/companion_library.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace qel::companion {
namespace {

bool quitting = false;

class QuitWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            quitting = true;
            QTimer::singleShot(0, this, [] { quitting = false; });
        }
        return false;
    }
};

}  // namespace

QByteArray callerToken(const QString& version) {
    // Only ASCII goes into the token, so Latin-1 gives the same bytes as Windows-1251.
    const QByteArray text = (QStringLiteral("QEL-") + version).toLatin1().left(255);
    QByteArray token;
    token.append(static_cast<char>(static_cast<unsigned char>(text.size())));
    token.append(text);
    return token;
}

bool tokenAccepted(const unsigned char* token) {
    return token != nullptr && token[0] >= kMinimumTokenLength;
}

void deleteWithOwner(QObject* window, QObject* owner) {
    if (owner != nullptr)
        QObject::connect(owner, &QObject::destroyed, window, [window] { delete window; });
    if (QCoreApplication* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, window,
                         [window] { delete window; });
}

void watchHostQuit() {
    static QPointer<QuitWatcher> watcher;
    QCoreApplication* application = QCoreApplication::instance();
    if (watcher || application == nullptr) return;
    watcher = new QuitWatcher(application);
    application->installEventFilter(watcher);
}

bool hostIsQuitting() { return quitting; }

}  // namespace qel::companion
