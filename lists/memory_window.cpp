#include "lists/memory_window.h"

#include "textfiles/text_strings.h"
#include "lists/widget_pieces.h"
#include "reports/report_commands.h"
#include "ui/prompts.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qel::lists {

namespace {
QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }
std::string toUtf8(const QString& text) { return text.toStdString(); }
}  // namespace

TFormMem::TFormMem(MemoryModel& model, ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent), model_(model), prompts_(prompts) {
    setObjectName(QStringLiteral("TFormMem"));
    setWindowTitle(QStringLiteral("Память Калькулятора"));
    buildControls();
    model_.addListener([this](int rowToSelect) { refreshGrid(rowToSelect); });
    refreshGrid(1);
    applyColumnWidths();
}

void TFormMem::buildControls() {
    QStyle* style = this->style();
    BBtnInc = makeButton(this, QStringLiteral("BBtnInc"), QStringLiteral("Добавить"),
                         QStringLiteral("Добавить пустую строку в список"),
                         style->standardIcon(QStyle::SP_FileDialogNewFolder));
    BBtnDec = makeButton(this, QStringLiteral("BBtnDec"), QStringLiteral("Удалить"),
                         QStringLiteral("Удалить строку из списка"),
                         style->standardIcon(QStyle::SP_DialogDiscardButton));
    SpButUp = makeToolButton(this, QStringLiteral("SpButUp"),
                             QStringLiteral("Переместить строку ВВЕРХ по списку"),
                             style->standardIcon(QStyle::SP_ArrowUp));
    SpButDown = makeToolButton(this, QStringLiteral("SpButDown"),
                               QStringLiteral("Переместить строку ВНИЗ по списку"),
                               style->standardIcon(QStyle::SP_ArrowDown));
    SpButClear = makeToolButton(this, QStringLiteral("SpButClear"),
                                QStringLiteral("Очистить память"),
                                style->standardIcon(QStyle::SP_TrashIcon));
    ComBoxKakVst = new QComboBox(this);
    ComBoxKakVst->setObjectName(QStringLiteral("ComBoxKakVst"));
    ComBoxKakVst->addItems({QStringLiteral("В начало строки"), QStringLiteral("В конец строки"),
                            QStringLiteral("В поз. курсора"), QStringLiteral("Заменить"),
                            QStringLiteral("В список строк...")});
    BBtnAddCalc = makeButton(this, QStringLiteral("BBtnAddCalc"), QStringLiteral("Вставить..."),
                             QStringLiteral("Вставить выражение (результат) в строку Калькулятора"),
                             style->standardIcon(QStyle::SP_ArrowLeft));
    SpButAboutMem = makeToolButton(this, QStringLiteral("SpButAboutMem"),
                                   QStringLiteral("О Программе..."),
                                   style->standardIcon(QStyle::SP_MessageBoxInformation));
    SpButPrintMem = makeToolButton(this, QStringLiteral("SpButPrintMem"),
                                   QStringLiteral("Печать памяти (Ctrl+P)"),
                                   reports::reportIconFor(reports::ReportIcon::Print));
    SpButPrintMem->setShortcut(QKeySequence::Print);
    SpButPdfMem = makeToolButton(this, QStringLiteral("SpButPdfMem"),
                                 QStringLiteral("Сохранить память в PDF"),
                                 reports::reportIconFor(reports::ReportIcon::Pdf));
    StrGridChisl = makeStringGrid(this, QStringLiteral("StrGridChisl"),
                                  {QStringLiteral("№п.п."), QStringLiteral("Выражения"),
                                   QStringLiteral("Результаты"), QStringLiteral("Примечания")},
                                  19);
    PanWhat = new QLabel(QStringLiteral("Выражение №1"), this);
    PanWhat->setObjectName(QStringLiteral("PanWhat"));
    PanWhat->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanWhat->setMargin(3);
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && screen->size().width() * screen->size().height() > 480000) {
        QFont font = PanWhat->font();
        font.setPointSize(13);
        PanWhat->setFont(font);
    }
    BBtnHelp = makeButton(this, QStringLiteral("BBtnHelp"), QStringLiteral("Помощь"), {},
                          style->standardIcon(QStyle::SP_DialogHelpButton));
    BBtnExitMem = makeButton(this, QStringLiteral("BBtnExitMem"), QStringLiteral("Закрыть"),
                             QStringLiteral("Закрыть окно \"Память Калькулятора\""),
                             style->standardIcon(QStyle::SP_DialogCloseButton));

    auto* tools = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{BBtnInc, BBtnDec, SpButUp, SpButDown, SpButClear})
        tools->addWidget(w);
    tools->addStretch(1);
    tools->addWidget(ComBoxKakVst);
    tools->addWidget(BBtnAddCalc);
    tools->addWidget(SpButPrintMem);
    tools->addWidget(SpButPdfMem);
    tools->addWidget(SpButAboutMem);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(PanWhat, 1);
    bottom->addWidget(BBtnHelp);
    bottom->addWidget(BBtnExitMem);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(StrGridChisl, 1);
    layout->addLayout(bottom);
    resize(640, 420);

    connect(BBtnInc, &QPushButton::clicked, this, &TFormMem::bBtnIncClick);
    connect(BBtnDec, &QPushButton::clicked, this, &TFormMem::bBtnDecClick);
    connect(SpButUp, &QToolButton::clicked, this, &TFormMem::spButUpClick);
    connect(SpButDown, &QToolButton::clicked, this, &TFormMem::spButDownClick);
    connect(SpButClear, &QToolButton::clicked, this, &TFormMem::spButClearClick);
    connect(BBtnAddCalc, &QPushButton::clicked, this, &TFormMem::bBtnAddCalcClick);
    connect(BBtnExitMem, &QPushButton::clicked, this, &TFormMem::bBtnExitMemClick);
    connect(SpButPrintMem, &QToolButton::clicked, this, &TFormMem::printMemory);
    connect(SpButPdfMem, &QToolButton::clicked, this, &TFormMem::saveMemoryPdf);
    connect(ComBoxKakVst, &QComboBox::currentIndexChanged, this,
            [this](int index) { model_.setInsertMode(static_cast<MemoryInsertMode>(index)); });
    connect(StrGridChisl, &QTableWidget::currentCellChanged, this,
            [this] { strGridChislSelectCell(); });
    connect(StrGridChisl, &QTableWidget::cellChanged, this, &TFormMem::strGridChislSetEditText);
    connect(StrGridChisl->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // The last column stretches with the window and keeps the width it was given.
        std::array<int, 4> widths = model_.columnWidths();
        for (int c = 0; c < 3; ++c) widths[c] = StrGridChisl->columnWidth(c);
        model_.setColumnWidths(widths);
    });
    setCommands({});
}

void TFormMem::setCommands(const SharedCommands& commands) {
    const auto bind = [this](QAbstractButton* button, const std::function<void()>& command) {
        button->disconnect(this);
        button->setEnabled(static_cast<bool>(command));
        if (command) connect(button, &QAbstractButton::clicked, this, command);
    };
    bind(SpButAboutMem, commands.about);
    bind(BBtnHelp, commands.help);
}

void TFormMem::placeForMainWindow(const QRect& mainFrame, int showMode, int inputLineTop) {
    const int top = (showMode == 1 || showMode == 2)
                        ? mainFrame.top() + 22
                        : std::max(1, mainFrame.top() + inputLineTop - frameGeometry().height() + 10);
    move(mainFrame.left(), top);
}

int TFormMem::selectedRow() const { return std::max(StrGridChisl->currentRow(), 0) + 1; }
int TFormMem::selectedColumn() const { return std::max(StrGridChisl->currentColumn(), 0); }

void TFormMem::selectCell(int row, int column) {
    StrGridChisl->setCurrentCell(std::clamp(row, 1, model_.rowCount()) - 1, column);
}

void TFormMem::refreshGrid(int rowToSelect) {
    const int row = selectedRow();
    const int column = StrGridChisl->currentColumn() < 0 ? 1 : selectedColumn();
    filling_ = true;
    setGridRowCount(StrGridChisl, model_.rowCount());
    for (int r = 1; r <= model_.rowCount(); ++r) {
        const MemoryRow& memoryRow = model_.row(r);
        setCellText(StrGridChisl, r, 1, fromUtf8(memoryRow.expression));
        setCellText(StrGridChisl, r, 2, fromUtf8(memoryRow.result));
        setCellText(StrGridChisl, r, 3, fromUtf8(memoryRow.note));
    }
    filling_ = false;
    BBtnDec->setEnabled(model_.rowCount() > 1);
    selectCell(rowToSelect > 0 ? rowToSelect : row, column);
    strGridChislSelectCell();
}

void TFormMem::applyColumnWidths() {
    const auto& widths = model_.columnWidths();
    const QSignalBlocker blocker(StrGridChisl->horizontalHeader());
    for (int c = 0; c < 4; ++c) setColumnWidth(StrGridChisl, c, widths[c]);
    ComBoxKakVst->setCurrentIndex(static_cast<int>(model_.insertMode()));
}

void TFormMem::showEvent(QShowEvent* event) {
    applyColumnWidths();
    QDialog::showEvent(event);
}

void TFormMem::noteSettingsChanged() {
    if (settingsChanged_) settingsChanged_();
}

void TFormMem::strGridChislSelectCell() {
    const int row = selectedRow();
    switch (selectedColumn()) {
        case 1: PanWhat->setText(QStringLiteral("Выражение №%1").arg(row)); break;
        case 2: PanWhat->setText(QStringLiteral("Результат №%1").arg(row)); break;
        default: PanWhat->setText(QStringLiteral("Строка №%1").arg(row)); break;
    }
    BBtnAddCalc->setEnabled(selectedColumn() == 1 || selectedColumn() == 2);
}

void TFormMem::strGridChislSetEditText(int tableRow, int column) {
    if (filling_ || column < 1) return;
    const int row = tableRow + 1;
    MemoryRow edited = model_.row(row);
    std::string text = toUtf8(cellText(StrGridChisl, row, column));
    (column == 1 ? edited.expression : column == 2 ? edited.result : edited.note) = std::move(text);
    noteSettingsChanged();
    model_.setRow(row, std::move(edited));
}

void TFormMem::bBtnIncClick() {
    noteSettingsChanged();
    const int row = selectedRow();
    const bool wasLast = row == model_.rowCount();
    model_.insertEmptyRow(wasLast ? row + 1 : row);
    selectCell(wasLast ? row + 1 : row, selectedColumn());
}

void TFormMem::bBtnDecClick() {
    if (model_.rowCount() <= 1) return;
    noteSettingsChanged();
    const int row = selectedRow();
    if (prompts_.message(this, ui::MessageKind::Confirmation,
                         QStringLiteral("Удалить строку №%1?").arg(row),
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    model_.deleteRow(row);
    selectCell(std::min(row, model_.rowCount()), selectedColumn());
}

void TFormMem::spButUpClick() {
    const int row = selectedRow();
    if (row < 2) return;
    noteSettingsChanged();
    model_.swapRows(row, row - 1);
    selectCell(row - 1, selectedColumn());
}

void TFormMem::spButDownClick() {
    const int row = selectedRow();
    if (row >= model_.rowCount()) return;
    noteSettingsChanged();
    model_.swapRows(row, row + 1);
    selectCell(row + 1, selectedColumn());
}

void TFormMem::spButClearClick() {
    if (prompts_.message(this, ui::MessageKind::Confirmation,
                         QStringLiteral("Очистить память Калькулятора?"),
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    noteSettingsChanged();
    model_.clear();
    selectCell(1, 1);
}

void TFormMem::insertIntoInputLine(const std::string& value) {
    if (!inputLine_.text || !inputLine_.setText) return;
    const int point = inputLine_.insertionPoint ? inputLine_.insertionPoint() : 0;
    inputLine_.setText(fromUtf8(
        insertIntoLine(toUtf8(inputLine_.text()), value, model_.insertMode(), point)));
}

void TFormMem::bBtnAddCalcClick() {
    if (model_.insertMode() == MemoryInsertMode::IntoList) {
        if (copyToList_) copyToList_();
        return;
    }
    const int column = selectedColumn();
    if (column == 3) return;
    noteSettingsChanged();
    const int row = selectedRow();
    const MemoryRow& memoryRow = model_.row(row);
    const bool result = column == 2;
    const std::string value(textfiles::trimBlanks(result ? memoryRow.result : memoryRow.expression));
    if (value.empty()) return;
    insertIntoInputLine(value);
    prompts_.message(this, ui::MessageKind::Information,
                     result ? QStringLiteral("Результат  №%1  вставлен в главную строку ввода "
                                             "Калькулятора.").arg(row)
                            : QStringLiteral("Выражение  №%1  вставлено в главную строку ввода "
                                             "Калькулятора.").arg(row));
}

void TFormMem::bBtnExitMemClick() {
    accept();
    if (!rebuildHistory_) return;
    QStringList expressions;
    for (const MemoryRow& row : model_.rows())
        if (!textfiles::isBlank(row.expression)) expressions << fromUtf8(row.expression);
    rebuildHistory_(expressions);
}

void TFormMem::keyPressEvent(QKeyEvent* event) {
    // Esc closes like the Close button (the frame's close does not rebuild the history).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        bBtnExitMemClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace qel::lists
