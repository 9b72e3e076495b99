#pragma once
// TFormAbout: what the program is, its version, what it is for and where it comes from. A
// stripe under the close button cycles through eight colours while the window is active.

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QTimer;

struct AboutInfo {
    QString version;      // the main window's version, "1.7.0.24"
    QString versionDate;  // "24.08.2007"
    int screenArea = 0;   // desktop width * height; above 480000 the notes use larger type
};

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(const AboutInfo& info, QWidget* parent = nullptr);

    // The command "О Программе...": creates the window, shows it modally and frees it.
    static void showModal(QWidget* parent, const AboutInfo& info);

    // One tick: the stripe takes the next colour of blue, lime, red, teal, black, yellow, aqua,
    // maroon, and then blue again.
    void timer1Timer();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* stripe_ = nullptr;
    QTimer* timer_ = nullptr;
    int nextColor_ = 0;
};
