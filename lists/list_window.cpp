#include "lists/list_window.h"

#include "engine/floating_point.h"
#include "lists/column_widths.h"
#include "lists/widget_pieces.h"
#include "reports/report_commands.h"
#include "ui/prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace qel::lists {

namespace {
constexpr int kWindowWidth = 720;
const QString kExpressionHeader = QStringLiteral("Вычисляемое выражение:");
const QString kExitHint = QStringLiteral("Вернуться в главное окно Калькулятора");

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

TFormVirStrings::TFormVirStrings(ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("TFormVirStrings"));
    setWindowTitle(QStringLiteral("Вычисление списков выражений"));
    buildControls();
    setCommands({});
    forgetListFile();
    setState(QStringLiteral("Нет"));
    applyColumnWidthsText({});
    refreshGrid();
    selectCell(1, 1);
}

void TFormVirStrings::buildControls() {
    QStyle* s = style();
    const auto tool = [this](const char* name, const QString& hint, QStyle::StandardPixmap icon,
                             void (TFormVirStrings::*command)(), const QString& caption = {}) {
        QToolButton* button = makeToolButton(this, QString::fromLatin1(name), hint,
                                             style()->standardIcon(icon), caption);
        if (command) connect(button, &QToolButton::clicked, this, command);
        return button;
    };
    spButOpen_ = tool("SpButOpen", QStringLiteral("Открыть список строк"),
                      QStyle::SP_DialogOpenButton, &TFormVirStrings::spButOpenClick);
    spButSave_ = tool("SpButSave", QStringLiteral("Сохранить список строк"),
                      QStyle::SP_DialogSaveButton, &TFormVirStrings::spButSaveClick);
    spButClose_ = tool("SpButClose", QStringLiteral("Закрыть список строк"),
                       QStyle::SP_DialogCloseButton, &TFormVirStrings::spButCloseClick);
    spButOpt_ = tool("SpButOpt", QStringLiteral("Настройки калькулятора, константы и т.д."),
                     QStyle::SP_FileDialogDetailedView, nullptr);
    bBtnPrnList_ = tool("BBtnPrnList", QStringLiteral("Оформить список для печати (в файл)"),
                        QStyle::SP_FileDialogContentsView, &TFormVirStrings::bBtnPrnListClick);
    spButPrint_ =
        makeToolButton(this, QStringLiteral("SpButPrint"), QStringLiteral("Печать списка (Ctrl+P)"),
                       reports::reportIconFor(reports::ReportIcon::Print));
    connect(spButPrint_, &QToolButton::clicked, this, &TFormVirStrings::printList);
    spButPdf_ =
        makeToolButton(this, QStringLiteral("SpButPdf"), QStringLiteral("Сохранить список в PDF"),
                       reports::reportIconFor(reports::ReportIcon::Pdf));
    connect(spButPdf_, &QToolButton::clicked, this, &TFormVirStrings::saveListPdf);
    bBtnClear_ = tool("BBtnClear", QStringLiteral("Очистить список выражений"),
                      QStyle::SP_TrashIcon, &TFormVirStrings::bBtnClearClick);
    spButSelect_ = tool("SpButSelect", QStringLiteral("Вычислить текущую строку"),
                        QStyle::SP_MediaPlay, &TFormVirStrings::spButSelectClick);
    spButVAll_ = tool("SpButVAll", QStringLiteral("Вычислить все"), QStyle::SP_MediaSeekForward,
                      &TFormVirStrings::spButVAllClick);
    spButUp_ = tool("SpButUp", QStringLiteral("Переместить строку ВВЕРХ по списку"),
                    QStyle::SP_ArrowUp, &TFormVirStrings::spButUpClick);
    spButDown_ = tool("SpButDown", QStringLiteral("Переместить строку ВНИЗ по списку"),
                      QStyle::SP_ArrowDown, &TFormVirStrings::spButDownClick);
    bBtnInc_ = tool("BBtnInc", QStringLiteral("Добавить выражение в список"),
                    QStyle::SP_FileDialogNewFolder, &TFormVirStrings::bBtnIncClick);
    bBtnTiraj_ = tool("BBtnTiraj", QStringLiteral("Копировать текущую строку"),
                      QStyle::SP_FileLinkIcon, &TFormVirStrings::bBtnTirajClick);
    deleteCaption_ = QStringLiteral("Удалить №");
    bBtnDec_ = tool("BBtnDec", QStringLiteral("Удалить выражение из списка"),
                    QStyle::SP_DialogDiscardButton, &TFormVirStrings::bBtnDecClick, deleteCaption_);
    spButOn_ = tool("SpButOn", QStringLiteral("Отключить строку от вычислений"),
                    QStyle::SP_DialogNoButton, &TFormVirStrings::spButOnClick);
    spButOff_ = tool("SpButOff", QStringLiteral("Подключить строку к вычислениям"),
                     QStyle::SP_DialogYesButton, &TFormVirStrings::spButOffClick);
    spButtonInsFunc_ = tool("SpButtonInsFunc", QStringLiteral("Список доступных функций"),
                            QStyle::SP_FileDialogListView, nullptr);
    spButtonSprav_ = tool("SpButtonSprav", QStringLiteral("Справочник переводов единиц, константы"),
                          QStyle::SP_DirHomeIcon, nullptr);
    speedButton1_ = tool("SpeedButton1", QStringLiteral("О Программе..."),
                         QStyle::SP_MessageBoxInformation, nullptr);

    strGridVir_ =
        makeStringGrid(this, QStringLiteral("StrGridVir"),
                       {QStringLiteral("№п.п."), kExpressionHeader, QStringLiteral("Результат"),
                        QStringLiteral("Видимость"), QStringLiteral("Примечания")},
                       22);
    labelFile_ = new QLabel(QStringLiteral("Файл:"), this);
    editNameF_ = new QLineEdit(this);
    editNameF_->setObjectName(QStringLiteral("EditNameF"));
    editNameF_->setReadOnly(true);
    editNameF_->setToolTip(QStringLiteral("Этот файл сейчас открыт!"));
    panIzmSohr_ = new QLabel(this);
    panIzmSohr_->setObjectName(QStringLiteral("PanIzmSohr"));
    panIzmSohr_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panIzmSohr_->setAlignment(Qt::AlignCenter);
    panIzmSohr_->setMinimumWidth(56);
    progBarV_ = new QProgressBar(this);
    progBarV_->setObjectName(QStringLiteral("ProgBarV"));
    progBarV_->setFixedWidth(360);
    progBarV_->setTextVisible(false);
    progBarV_->hide();
    speedButtonStop_ = makeButton(this, QStringLiteral("SpeedButtonStop"), QStringLiteral("Стоп"),
                                  QStringLiteral("Прервать вычисление всех строк"),
                                  s->standardIcon(QStyle::SP_BrowserStop));
    speedButtonStop_->hide();
    panHint_ = new QLabel(this);
    panHint_->setObjectName(QStringLiteral("PanHint"));
    panHint_->setAlignment(Qt::AlignCenter);
    panHint_->setAutoFillBackground(true);
    panHint_->hide();
    bBtnHelp_ = makeButton(this, QStringLiteral("BBtnHelp"), QStringLiteral("Помощь"), {},
                           s->standardIcon(QStyle::SP_DialogHelpButton));
    bBtnExitVichStr_ = makeButton(this, QStringLiteral("BBtnExitVichStr"),
                                  QStringLiteral("Закрыть"), QStringLiteral("Закрыть это окно"),
                                  s->standardIcon(QStyle::SP_DialogCloseButton));
    connect(bBtnExitVichStr_, &QPushButton::clicked, this, &TFormVirStrings::reject);
    connect(speedButtonStop_, &QPushButton::clicked, this, &TFormVirStrings::speedButtonStopClick);

    auto* tools = new QHBoxLayout;
    tools->setSpacing(1);
    const std::initializer_list<std::initializer_list<QWidget*>> groups{
        {spButOpen_, spButSave_, spButClose_},
        {spButOpt_, bBtnPrnList_, spButPrint_, spButPdf_, bBtnClear_},
        {spButSelect_, spButVAll_},
        {spButUp_, spButDown_},
        {bBtnInc_, bBtnTiraj_, bBtnDec_},
        {spButOn_, spButOff_},
        {spButtonInsFunc_, spButtonSprav_, speedButton1_}};
    for (const auto& group : groups) {
        for (QWidget* w : group) tools->addWidget(w);
        tools->addSpacing(8);
    }
    tools->addStretch(1);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(labelFile_);
    fileRow->addWidget(editNameF_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(panIzmSohr_);
    bottom->addWidget(progBarV_);
    bottom->addWidget(speedButtonStop_);
    bottom->addWidget(panHint_, 1);
    bottom->addStretch(0);
    bottom->addWidget(bBtnHelp_);
    bottom->addWidget(bBtnExitVichStr_);
    auto* layout = new QVBoxLayout(this);
    // The grid stands 6 pixels from the left and is 20 pixels narrower than the window.
    layout->setContentsMargins(6, 2, 14, 6);
    auto* bar = new QMenuBar(this);
    buildMenu(bar);
    layout->setMenuBar(bar);
    layout->addLayout(tools);
    layout->addWidget(strGridVir_, 1);
    layout->addLayout(fileRow);
    layout->addLayout(bottom);
    // The designed size is the smallest; the grid takes any room beyond it.
    setMinimumWidth(kWindowWidth);
    resize(kWindowWidth, 480);

    connect(strGridVir_, &QTableWidget::currentCellChanged, this,
            [this] { strGridVirSelectCell(); });
    strGridVir_->viewport()->installEventFilter(this);
    connect(strGridVir_, &QTableWidget::cellChanged, this, &TFormVirStrings::strGridVirSetEditText);
}

QAction* TFormVirStrings::addMenuItem(QMenu* menu, const QString& name, const QString& text,
                                      const QKeySequence& shortcut,
                                      void (TFormVirStrings::*command)()) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (command) connect(action, &QAction::triggered, this, command);
    return action;
}

void TFormVirStrings::buildMenu(QMenuBar* bar) {
    using T = TFormVirStrings;
    QMenu* file = bar->addMenu(QStringLiteral("Файл"));
    nOpenSl_ =
        addMenuItem(file, "NOpenSL", QStringLiteral("Открыть"), Qt::Key_F3, &T::spButOpenClick);
    nCloseSl_ = addMenuItem(file, "NCloseSL", QStringLiteral("Закрыть"), Qt::ALT | Qt::Key_F3,
                            &T::spButCloseClick);
    addMenuItem(file, "NSaveSL", QStringLiteral("Сохранить"), Qt::Key_F2, &T::spButSaveClick);
    addMenuItem(file, "NSaveAsSL", QStringLiteral("Сохранить как..."), Qt::ALT | Qt::Key_F2,
                &T::nSaveAsSlClick);
    nDeleteSl_ = addMenuItem(file, "NDeleteSL", QStringLiteral("Удалить"), {}, &T::nDeleteSlClick);
    file->addSeparator();
    addMenuItem(file, "NPrintSL", QStringLiteral("Оформить в файл..."), {}, &T::bBtnPrnListClick);
    addMenuItem(file, "NPrintList", QStringLiteral("Печать..."), QKeySequence::Print,
                &T::printList);
    addMenuItem(file, "NPreviewList", QStringLiteral("Предварительный просмотр..."), {},
                &T::previewList);
    connect(addMenuItem(file, "NPdfList", QStringLiteral("Сохранить в PDF..."), {}, nullptr),
            &QAction::triggered, this, &T::saveListPdf);
    nOptionsVir_ =
        addMenuItem(file, "NOptionsVir", QStringLiteral("Настройки..."), Qt::Key_F4, nullptr);
    file->addSeparator();
    addMenuItem(file, "NClearVir", QStringLiteral("Очистить список!"), {}, &T::bBtnClearClick);
    file->addSeparator();
    addMenuItem(file, "NExitVir", QStringLiteral("Выход"), {}, &T::reject)->setStatusTip(kExitHint);

    QMenu* row = bar->addMenu(QStringLiteral("Строка"));
    QMenu* compute = row->addMenu(QStringLiteral("Вычислить"));
    addMenuItem(compute, "NVirCurrent", QStringLiteral("Текущую строку"), Qt::Key_F8,
                &T::spButSelectClick);
    addMenuItem(compute, "NVirAll", QStringLiteral("Все строки"), Qt::ALT | Qt::Key_F8,
                &T::spButVAllClick);
    // The two items move the row as the toolbar buttons do, so their shortcuts work.
    QMenu* move = row->addMenu(QStringLiteral("Переместить"));
    addMenuItem(move, "NMoveUp", QStringLiteral("Вверх"), Qt::CTRL | Qt::Key_Up, &T::spButUpClick);
    addMenuItem(move, "NMoveDown", QStringLiteral("Вниз"), Qt::CTRL | Qt::Key_Down,
                &T::spButDownClick);
    row->addSeparator();
    addMenuItem(row, "NAddVir", QStringLiteral("Добавить"), Qt::ALT | Qt::Key_Insert,
                &T::bBtnIncClick);
    addMenuItem(row, "NCopyVir", QStringLiteral("Копия"), {}, &T::bBtnTirajClick);
    addMenuItem(row, "NDeleteVir", QStringLiteral("Удалить"), Qt::ALT | Qt::Key_Delete,
                &T::bBtnDecClick);
    row->addSeparator();
    addMenuItem(row, "NOffVir", QStringLiteral("Отключить"), {}, &T::spButOnClick);
    addMenuItem(row, "NOnVir", QStringLiteral("Подключить"), {}, &T::spButOffClick);

    QMenu* help = bar->addMenu(QStringLiteral("Помощь"));
    // F8 belongs to "Текущую строку", which comes first; here it is only shown.
    nFuncVir_ = addMenuItem(help, "NFuncVir", QStringLiteral("Функции...\tF8"), {}, nullptr);
    nSpravVir_ =
        addMenuItem(help, "NSpravVir", QStringLiteral("Справочник..."), Qt::Key_F6, nullptr);
    nHelpVir_ =
        addMenuItem(help, "NHelpVir", QStringLiteral("Открыть Qel.html"), Qt::Key_F1, nullptr);
    nAboutVir_ =
        addMenuItem(help, "NAboutVir", QStringLiteral("О Программе..."), Qt::Key_F9, nullptr);
    nAboutVir_->setStatusTip(QStringLiteral("О Программе "));
    nVersionVir_ = bar->addAction(QString());
    nVersionVir_->setObjectName(QStringLiteral("NVersionVir"));
    nVersionVir_->setStatusTip(QStringLiteral("О Программе "));
}

void TFormVirStrings::setCommands(const SharedCommands& commands) {
    commands_ = commands;
    const auto bind = [this](QObject* control, const std::function<void()>& command) {
        control->disconnect(this);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setEnabled(static_cast<bool>(command));
            if (command) connect(button, &QAbstractButton::clicked, this, command);
        } else if (auto* action = qobject_cast<QAction*>(control)) {
            action->setEnabled(static_cast<bool>(command));
            if (command) connect(action, &QAction::triggered, this, command);
        }
    };
    bind(spButOpt_, commands.options);
    bind(nOptionsVir_, commands.options);
    bind(spButtonInsFunc_, commands.functions);
    bind(nFuncVir_, commands.functions);
    bind(spButtonSprav_, commands.reference);
    bind(nSpravVir_, commands.reference);
    bind(bBtnHelp_, commands.help);
    bind(nHelpVir_, commands.help);
    bind(speedButton1_, commands.about);
    bind(nAboutVir_, commands.about);
    bind(nVersionVir_, commands.about);
}

void TFormVirStrings::setContextProvider(std::function<EvaluationContext()> context) {
    context_ = std::move(context);
}

void TFormVirStrings::setVersionCaption(const QString& caption) {
    nVersionVir_->setText(caption.section(QLatin1Char(','), 0, 0));
}

void TFormVirStrings::showMenuHint(const QString& hint) {
    QPalette palette = panHint_->palette();
    if (hint == kExitHint) {
        panHint_->setText(hint);
        palette.setColor(QPalette::Window, Qt::red);
        palette.setColor(QPalette::WindowText, Qt::yellow);
    } else if (hint == QStringLiteral("О Программе ")) {
        panHint_->setText(QStringLiteral("Краткие сведения о Программе КЕЛ"));
        palette.setColor(QPalette::Window, Qt::yellow);
        palette.setColor(QPalette::WindowText, Qt::black);
    } else {
        panHint_->hide();
        return;
    }
    panHint_->setPalette(palette);
    panHint_->show();
}

bool TFormVirStrings::event(QEvent* event) {
    // Menu hints of this window take the same road as the main window's.
    if (event->type() == QEvent::StatusTip)
        showMenuHint(static_cast<QStatusTipEvent*>(event)->tip());
    return QDialog::event(event);
}

bool TFormVirStrings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == strGridVir_->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex cell = strGridVir_->indexAt(help->pos());
        const QString failure = cell.isValid() && cell.column() == 2 && !computing_
                                    ? rowFailure(cell.row() + 1)
                                    : QString();
        if (failure.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), failure, strGridVir_->viewport());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString TFormVirStrings::columnWidthsText() const {
    std::array<int, 5> widths{};
    for (int c = 0; c < 4; ++c) widths[c] = strGridVir_->columnWidth(c);
    // The last column stretches with the window; its own width is the one it was given.
    widths[4] = lastColumnWidth_;
    return fromUtf8(qel::lists::columnWidthsText(widths));
}

void TFormVirStrings::applyColumnWidthsText(const QString& text) {
    const std::vector<int> widths =
        readColumnWidths(text.toStdString(), ExpressionList::kDefaultColumnWidths);
    for (int c = 0; c < 5; ++c) setColumnWidth(strGridVir_, c, widths[c]);
    lastColumnWidth_ = widths[4];
}

// --- Grid ---

int TFormVirStrings::selectedRow() const {
    return std::clamp(strGridVir_->currentRow() + 1, 1, list_.rowCount());
}

void TFormVirStrings::selectCell(int row, int column) {
    strGridVir_->setCurrentCell(std::clamp(row, 1, list_.rowCount()) - 1, std::clamp(column, 0, 4));
    // The captions follow the selection also when the cell was selected already.
    strGridVirSelectCell();
}

void TFormVirStrings::refreshRow(int row) {
    const ListRow& r = list_.row(row);
    filling_ = true;
    setCellText(strGridVir_, row, 1, fromUtf8(r.expression));
    setCellText(strGridVir_, row, 2, fromUtf8(r.result));
    setCellText(strGridVir_, row, 3, fromUtf8(r.mark));
    setCellText(strGridVir_, row, 4, fromUtf8(r.note));
    filling_ = false;
}

void TFormVirStrings::refreshGrid() {
    filling_ = true;
    setGridRowCount(strGridVir_, list_.rowCount());
    filling_ = false;
    // Long lists get row numbers wider than the designed label column: widen it to stay readable.
    const int labelWidth = strGridVir_->fontMetrics().horizontalAdvance(
                               QString::number(list_.rowCount()) + QStringLiteral(".")) +
                           12;
    if (strGridVir_->columnWidth(0) < labelWidth) strGridVir_->setColumnWidth(0, labelWidth);
    for (int r = 1; r <= list_.rowCount(); ++r) refreshRow(r);
    bBtnDec_->setEnabled(list_.rowCount() > 1);
}

void TFormVirStrings::strGridVirSelectCell() {
    const int row = selectedRow();
    strGridVir_->horizontalHeaderItem(1)->setText(kExpressionHeader +
                                                  QStringLiteral(" №%1").arg(row));
    bBtnDec_->setText(deleteCaption_ + QString::number(row));
    showSwitchedOff(list_.row(row).switchedOff());
    // A row that failed says why in the hint banner while it is selected (not while a run moves
    // the selection along, nor in a window nobody sees).
    const QString failure = isVisible() && !computing_ ? rowFailure(row) : QString();
    if (!failure.isEmpty()) {
        QPalette palette = panHint_->palette();
        palette.setColor(QPalette::Window, QColor(0xff, 0xe0, 0xe0));
        palette.setColor(QPalette::WindowText, QColor(0xa0, 0, 0));
        panHint_->setPalette(palette);
        panHint_->setText(QStringLiteral("Строка %1 не вычислена: %2").arg(row).arg(failure));
        panHint_->show();
    } else if (panHint_->text().startsWith(QStringLiteral("Строка "))) {
        panHint_->hide();
        panHint_->clear();
    }
}

QString TFormVirStrings::rowFailure(int row) const {
    return fromUtf8(
        rowFailureText(list_, row, [this] { return context_ ? context_() : EvaluationContext{}; }));
}

void TFormVirStrings::strGridVirSetEditText(int tableRow, int column) {
    if (filling_ || column < 1 || tableRow + 1 > list_.rowCount()) return;
    const QString text = strGridVir_->item(tableRow, column)->text();
    list_.setCell(tableRow + 1, static_cast<ListColumn>(column), text.toStdString());
    if (!text.isEmpty()) markChanged();
    if (column == 3 && tableRow + 1 == selectedRow())
        showSwitchedOff(list_.row(tableRow + 1).switchedOff());
}

void TFormVirStrings::showSwitchedOff(bool off) {
    spButOn_->setVisible(!off);
    spButOff_->setVisible(off);
}

// --- State ---

void TFormVirStrings::setState(const QString& state) { panIzmSohr_->setText(state); }

void TFormVirStrings::markChanged() {
    saved_ = false;
    setState(QStringLiteral("Изм."));
}

void TFormVirStrings::markSaved() {
    saved_ = true;
    setState(QStringLiteral("Сохр."));
}

void TFormVirStrings::setFileState(bool hasFile) {
    nOpenSl_->setEnabled(!hasFile);
    nCloseSl_->setEnabled(hasFile);
    nDeleteSl_->setEnabled(hasFile);
}

// --- Row commands ---

void TFormVirStrings::bBtnIncClick() {
    const int column = strGridVir_->currentColumn();
    const int row = list_.addRow(selectedRow());
    refreshGrid();
    selectCell(row, column);
    markChanged();
}

void TFormVirStrings::bBtnTirajClick() {
    const int column = strGridVir_->currentColumn();
    const int row = list_.copyRow(selectedRow());
    refreshGrid();
    selectCell(row, column);
    markChanged();
}

void TFormVirStrings::bBtnDecClick() {
    if (list_.rowCount() <= 1) return;
    const int row = selectedRow();
    if (prompts_.message(this, ui::MessageKind::Confirmation,
                         QStringLiteral("Удалить строку №%1?").arg(row),
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    const int column = strGridVir_->currentColumn();
    const int select = list_.deleteRow(row, [this, row](int referringRow) {
        return prompts_.message(
                   this, ui::MessageKind::Warning,
                   QStringLiteral(
                       "На удаленную строку №%1 есть ссылки из других строк (например, "
                       "из строки №%2).\rЗаменить все эти ссылки знаком \"?\" (например, "
                       "[?])-?..")
                       .arg(row)
                       .arg(referringRow),
                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    });
    refreshGrid();
    selectCell(select, column);
    markChanged();
}

void TFormVirStrings::spButUpClick() {
    const int row = selectedRow();
    if (row < 2) return;
    const int column = strGridVir_->currentColumn();
    const int moved = list_.moveRow(row, -1);
    refreshGrid();
    selectCell(moved, column);
    markChanged();
}

void TFormVirStrings::spButDownClick() {
    const int row = selectedRow();
    if (row >= list_.rowCount()) return;
    const int column = strGridVir_->currentColumn();
    const int moved = list_.moveRow(row, +1);
    refreshGrid();
    selectCell(moved, column);
    markChanged();
}

void TFormVirStrings::spButOnClick() {
    list_.setCell(selectedRow(), ListColumn::Mark, "#");
    refreshRow(selectedRow());
    showSwitchedOff(true);
    markChanged();
}

void TFormVirStrings::spButOffClick() {
    list_.setCell(selectedRow(), ListColumn::Mark, {});
    refreshRow(selectedRow());
    showSwitchedOff(false);
    markChanged();
}

// --- Computing ---

RowEvaluator TFormVirStrings::evaluator() const {
    return engineRowEvaluator(context_ ? context_ : [] { return EvaluationContext{}; });
}

void TFormVirStrings::reportFault(const std::exception& fault) {
    prompts_.message(this, ui::MessageKind::Error, QString::fromUtf8(fault.what()));
}

void TFormVirStrings::spButSelectClick() {
    const int row = selectedRow();
    if (list_.row(row).switchedOff()) {
        prompts_.message(
            this, ui::MessageKind::Information,
            QStringLiteral("Выражение в этой строке (%1) отключено от вычислений.").arg(row));
        return;
    }
    RowOutcome outcome = RowOutcome::Failed;
    try {
        outcome = computeSingleRow(list_, row, evaluator());
    } catch (const FloatingPointFault& fault) {
        refreshRow(row);
        reportFault(fault);
        return;
    }
    refreshRow(row);
    if (outcome == RowOutcome::Computed) {
        selectCell(row, 2);
        markChanged();
    }
}

void TFormVirStrings::spButVAllClick() {
    if (computing_) return;
    const int rows = list_.rowCount();
    const bool wasVisible = isVisible();
    const RowEvaluator evaluate = evaluator();
    computing_ = true;
    progBarV_->setRange(0, rows);
    progBarV_->setValue(0);
    progBarV_->show();
    speedButtonStop_->show();
    // Every row yields to the event loop; the grid, the selection and the progress bar are
    // brought up to date a few dozen times a second, which looks the same and keeps a long
    // list from spending its time repainting.
    QElapsedTimer sinceShown;
    sinceShown.start();
    int shownUpTo = 0;
    int lastComputed = 0;
    const auto show = [&](int upTo) {
        for (int r = shownUpTo + 1; r <= upTo && r <= list_.rowCount(); ++r) refreshRow(r);
        shownUpTo = upTo;
        progBarV_->setValue(upTo);
        selectCell(upTo, lastComputed == upTo ? 2 : strGridVir_->currentColumn());
        sinceShown.restart();
    };
    try {
        for (int r = 1; r <= rows; ++r) {
            QApplication::processEvents();
            // Stop hides the button; closing the window or deleting rows ends the run as well.
            if (speedButtonStop_->isHidden() || (wasVisible && !isVisible()) ||
                r > list_.rowCount())
                break;
            if (computeRowInRun(list_, r, evaluate) == RowOutcome::Computed) {
                lastComputed = r;
                markChanged();
            }
            if (r == rows || sinceShown.elapsed() >= 40) show(r);
        }
    } catch (const FloatingPointFault& fault) {
        refreshGrid();
        reportFault(fault);
    }
    refreshGrid();
    speedButtonStop_->hide();
    progBarV_->hide();
    computing_ = false;
}

void TFormVirStrings::speedButtonStopClick() {
    if (prompts_.message(this, ui::MessageKind::Confirmation,
                         QStringLiteral("Прервать вычисления?"),
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        speedButtonStop_->hide();
}

void TFormVirStrings::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc stops a running compute-all; otherwise it does not close the window.
        if (computing_ && !speedButtonStop_->isHidden()) speedButtonStopClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormVirStrings::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        move(available.left() + (available.width() - frameGeometry().width()) / 2, y());
    }
}

}  // namespace qel::lists
