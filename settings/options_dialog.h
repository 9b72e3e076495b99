#pragma once
// The options dialog "Настройки": page "Общие" with the recent settings list, the autoload
// file, the number of remembered expressions, the precision, the angle unit and six options;
// page "Константы (единицы измерения и т.д.)" with the constants grid and the six physical
// constants. Its controls are where these settings live; the engine's evaluation context is
// built from them at the moment of use.

#include <QDialog>

#include <optional>
#include <vector>

#include "engine/evaluation_context.h"
#include "settings/physical_constants.h"
#include "settings/program_settings.h"
#include "settings/user_constants.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace qel::settings {
class SettingsTarget;
}
namespace qel::ui {
class Prompts;
}

class TFormOptions : public QDialog {
    Q_OBJECT

public:
    TFormOptions(qel::settings::SettingsTarget& target, qel::ui::Prompts& prompts,
                 QWidget* parent = nullptr);

    // --- Copies from and to the program settings file ---
    // Fills the controls from what "Qel.ini" gave the main window and applies stay-on-top to
    // it. Filling the controls sets the settings-changed flag.
    void applyProgramSettings(const qel::settings::ProgramSettings& settings);
    // The dialog's share of "Qel.ini" (precision, angle unit, options, autoload).
    void fillProgramSettings(qel::settings::ProgramSettings& settings) const;

    // --- What the engine reads at the moment of use ---
    qel::EvaluationContext evaluationContext() const;
    // The precision field as an integer; empty when its text is no integer (possible only
    // after a user settings file).
    std::optional<int> precision() const;
    QString precisionText() const;
    void setPrecisionText(const QString& text);
    bool onlyFixedPoint() const;
    void setOnlyFixedPoint(bool on);
    qel::AngleUnit angleUnit() const;
    void setAngleUnit(qel::AngleUnit unit);
    // User rows of the grid, grid row 4 up to the row before the trailing empty one.
    std::vector<qel::UserConstant> userConstants() const;
    const qel::WorkingValues& workingValues() const { return workingValues_; }
    bool autoLoadEnabled() const;
    QString autoLoadFile() const;
    bool referenceBinding() const;
    bool escExit() const;
    bool askExit() const;

    // --- What user settings files store ---
    int rememberedExpressions() const;
    void setRememberedExpressions(int count);  // held within 10..255
    qel::settings::PhysicalConstantTexts physicalConstantTexts() const;
    void setPhysicalConstantTexts(const qel::settings::PhysicalConstantTexts& texts);
    std::vector<qel::settings::UserConstantRow> userConstantRows() const;
    int currentConstantRow() const { return currentConstantRow_; }  // grid row, 4 or more
    // Rows of a settings file; the current row is counted from 1 as the file stores it.
    void setUserConstantRows(const std::vector<qel::settings::UserConstantRow>& rows,
                             int currentConstant);
    // The load-constants step after reading a file: silent repair, fresh working values.
    void loadConstants();
    // The file name (without folder) in the grid's top-left cell.
    void setGridTitle(const QString& fileName);

    // The recent settings list: puts a path at the top, selects it, drops a later duplicate.
    void insertRecentFile(const QString& path);

    // Reset to defaults (Close with defaults, the empty recent entry).
    void resetToDefaults();

    // Validation of the constants; 0..6 after it (see invalidInput()).
    bool validate();
    int invalidInput() const { return invalidInput_; }

signals:
    // "Файл" confirmed: run the Open command.
    void openFileRequested();
    // An entry of the recent settings list was chosen (empty text for the empty entry).
    void recentFileChosen(const QString& path);

public slots:
    void BBtnExitOptClick();
    void BBtnIniFileClick();
    void BBtnAutoLoadClick();
    void ChBoxAutoLoadClick();
    void SpButUpClick();
    void SpButDownClick();
    void TrBarNVirChange();
    void StrGridConstSetEditText(int row, int column);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    QWidget* createGeneralPage();
    QWidget* createConstantsPage();
    QWidget* createPhysicalConstantsBox();
    void setupGrid();
    void setConstantsGridRowCount(int gridRows);
    void labelUserRow(int gridRow);
    QString cellText(int gridRow, int column) const;
    void setCellText(int gridRow, int column, const QString& text);
    int gridRowCount() const;
    void selectGridCell(int gridRow, int column);
    void focusInvalidInput();
    void repairInvalidInput();
    void explainGridError();
    // Names the first invalid input and what is wrong with it.
    QString invalidInputDescription() const;
    void highlightConstant(int index, bool editing);
    void markChanged();

    qel::settings::SettingsTarget& target_;
    qel::ui::Prompts& prompts_;

    QTabWidget* PageControl;
    // Page "Общие".
    QPushButton* BBtnIniFile;
    QComboBox* CBoxIniFile;
    QPushButton* BBtnAutoLoad;
    QCheckBox* ChBoxAutoLoad;
    QLineEdit* EditFAutoLoad;
    QLabel* PanelNVir;
    QSlider* TrBarNVir;
    QLabel* PanelToch;
    QLineEdit* EditToch;
    QToolButton* SpButDown;
    QToolButton* SpButUp;
    QGroupBox* GrBoxUgls;
    QRadioButton* RButtonRad;
    QRadioButton* RButtonGradus;
    QRadioButton* RButtonGrad;
    QFrame* PanelOptions1;
    QFrame* PanelOptions2;
    QCheckBox* ChBoxStayOnTop;
    QCheckBox* ChBoxEscExit;
    QCheckBox* ChBoxAskExit;
    QCheckBox* ChBoxPrivSootv;
    QCheckBox* ChBoxFixToch;
    QCheckBox* ChBoxShowMicroCalc;
    // Page "Константы".
    QLabel* PanelConst;
    QTableWidget* StrGridConst;
    QScrollArea* ScrollBoxConst;
    QLabel* captionPanels_[qel::settings::kPhysicalConstantCount];
    QLabel* symbolPanels_[qel::settings::kPhysicalConstantCount];
    QLabel* unitPanels_[qel::settings::kPhysicalConstantCount];
    QLineEdit* constantFields_[qel::settings::kPhysicalConstantCount];
    // Below the pages.
    QPushButton* BBtnHelp;
    QPushButton* BBtnExitOpt;

    qel::WorkingValues workingValues_;
    int currentConstantRow_ = qel::settings::kFirstUserConstantRow;
    int invalidInput_ = 0;
    qel::settings::UserConstantsCheck gridCheck_;
    bool fillingGrid_ = false;
};
