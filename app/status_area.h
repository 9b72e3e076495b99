#pragma once
// The status area under the main window's client area: what the last calculation did (a failure
// reason or a labelled result), the angle unit and accuracy in force, and the current settings
// file, marked when it holds changes not yet saved.

#include <QWidget>

class QToolButton;

namespace qel::app {

class ClickablePanel;

class StatusArea : public QWidget {
    Q_OBJECT

public:
    explicit StatusArea(QWidget* parent = nullptr);

    enum class MessageKind { Failure, Result };
    void showMessage(MessageKind kind, const QString& text);
    void clearMessage();
    QString message() const;

    // "ГРАД · 12": the angle unit's short name and the number of decimals.
    void setAngleAndAccuracy(const QString& angleUnit, int accuracy);
    // The settings file's name (empty: none); `changed` marks unsaved changes.
    void setSettingsFile(const QString& path, bool changed);

signals:
    void indicatorClicked();

private:
    ClickablePanel* message_ = nullptr;
    QToolButton* indicator_ = nullptr;
    ClickablePanel* settingsFile_ = nullptr;
};

}  // namespace qel::app
