#pragma once
// The reference window: unit equivalences on five tabs; on the sixth, one of eight tables
// chosen in a tree selector: physical constants, steel-pipe assortments, duct connection sizes
// and two duct tables computed from editable sizes; on the seventh, a unit converter.

#include "refbook/core/duct_calculation.h"

#include <QStringList>
#include <QWidget>

class FendraPrompts;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class StringGrid;
class TreeCombo;

class TFormEdIzm : public QWidget {
    Q_OBJECT
public:
    explicit TFormEdIzm(FendraPrompts& prompts, QWidget* parent = nullptr);

    int CurrentTableNumber() const;
    void ShowCurrentTable();
    void FillConstants();
    void FillWaterGasPipes(int kind);  // 1 light, 2 ordinary, 3 reinforced
    void FillWeldedPipes();
    void FillDuctSizes();
    void ComputeCircularDucts();
    void ComputeRectangularDucts();
    // Reading fills the four values from the settings file, writing stores them; false when the
    // file cannot be written.
    enum class SettingsAccess { Read, Write };
    bool ReadWriteSettings(SettingsAccess access, int& page, int& table, int& col, int& row);

    // Tab on which the next information window opens, counted from 1. Information windows use
    // the one of the reference window created last, whichever window opened them.
    int NotesPage = 2;
    static TFormEdIzm* CreatedLast();

    // Handlers, bound to the controls; tests call them as the controls would.
    void fcTreeCombo1Change();
    void StrGridConstSetEditText(int col, int row, const QString& text);
    void StrGridConstMouseDown(Qt::MouseButton button, int x, int y);
    void BitBtnRefreshClick();
    void BitBtnDopClick();
    void BBtnExitFuncClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    void FormCanResize();
    void BuildEquivalenceTabs();
    void BuildControls();
    void LayOutGrid(int table);
    void FillFixedTable(int table, const std::vector<std::vector<QString>>& rows);
    void ComputeDucts(fendra::DuctShape shape, int table);
    void ShowTableCaption();

    FendraPrompts& prompts_;
    QTabWidget* PageConEdIzm;
    QWidget* TabSheet6;
    QLineEdit* EditTitle;
    StringGrid* StrGridConst;
    TreeCombo* fcTreeCombo1;
    QProgressBar* GProcess;
    QToolButton* BitBtnRefresh;
    QToolButton* BitBtnDop;
    QPushButton* BBtnExitFunc;
    QFrame* PanLine1;

    QStringList TableNames;
    QString tableCaption_;
    bool FullLayout = true;
    int CurrentPage = 6;  // 1 to 7, 0 also means tab 6
    int CurrentRow = 1;
    int CurrentCol = 1;
    int CurrentTable = 0;
    QString settingsPath_;
};
