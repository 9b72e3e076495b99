#include "options_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "textfiles/ini_file.h"
#include "textfiles/text_strings.h"
#include "settings/settings_target.h"
#include "settings/user_settings.h"
#include "ui/prompts.h"

using qel::kMaxAccuracy;
using qel::kMinAccuracy;
using qel::ui::MessageKind;

namespace {

constexpr const char* kSliderCaption = "Количество запоминаемых выражений (в *.ini-файле) =";
constexpr const char* kSliderHint = "При записи текущего состояния В ФАЙЛ";

QCheckBox* checkBox(const char* name, const char* text, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(name);
    return box;
}

QFrame* optionsPanel(const char* name, QCheckBox* a, QCheckBox* b, QCheckBox* c,
                     QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    for (QCheckBox* box : {a, b, c}) {
        box->setParent(panel);
        layout->addWidget(box);
    }
    return panel;
}

}  // namespace

TFormOptions::TFormOptions(qel::settings::Settings& settings,
                           qel::settings::SettingsTarget& target, qel::ui::Prompts& prompts,
                           QWidget* parent)
    : QDialog(parent), settings_(settings), target_(target), prompts_(prompts) {
    setObjectName("TFormOptions");
    setWindowTitle("Настройки");
    setModal(true);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    PageControl->addTab(createGeneralPage(), "Общие");
    PageControl->addTab(createConstantsPage(), "Константы (единицы измерения и т.д.)");

    BBtnHelp = new QPushButton("Помощь", this);
    BBtnHelp->setObjectName("BBtnHelp");
    BBtnExitOpt = new QPushButton("Закрыть", this);
    BBtnExitOpt->setObjectName("BBtnExitOpt");
    BBtnExitOpt->setToolTip("Закрыть это окно");
    BBtnExitOpt->setDefault(true);
    connect(BBtnHelp, &QPushButton::clicked, this, [this] { target_.showHelp(); });
    connect(BBtnExitOpt, &QPushButton::clicked, this, &TFormOptions::bBtnExitOptClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BBtnHelp);
    buttons->addWidget(BBtnExitOpt);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);

    // The first page shown puts the grid's panel back to its resting colour.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0)
            PanelConst->setStyleSheet({});
    });

    saveEditsIntoModel();
    showSettings();
    CBoxIniFile->setCurrentIndex(-1);
    target_.setStayOnTop(settings_.stayOnTop);
}

QWidget* TFormOptions::createGeneralPage() {
    auto* page = new QWidget;

    BBtnIniFile = new QPushButton("Файл", page);
    BBtnIniFile->setObjectName("BBtnIniFile");
    BBtnIniFile->setToolTip("Открыть файл с настройками");
    CBoxIniFile = new QComboBox(page);
    CBoxIniFile->setObjectName("CBoxIniFile");
    CBoxIniFile->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CBoxIniFile->setMinimumContentsLength(30);

    BBtnAutoLoad = new QPushButton("Автозагрузка параметров", page);
    BBtnAutoLoad->setObjectName("BBtnAutoLoad");
    BBtnAutoLoad->setToolTip("Автозагрузка файла с настройками при запуске Программы");
    ChBoxAutoLoad = new QCheckBox(page);
    ChBoxAutoLoad->setObjectName("ChBoxAutoLoad");
    EditFAutoLoad = new QLineEdit(page);
    EditFAutoLoad->setObjectName("EditFAutoLoad");

    PanelNVir = new QLabel(page);
    PanelNVir->setObjectName("PanelNVir");
    PanelNVir->setToolTip(kSliderHint);
    PanelNVir->setFrameShape(QFrame::Panel);
    PanelNVir->setFrameShadow(QFrame::Raised);
    PanelNVir->setAutoFillBackground(true);
    TrBarNVir = new QSlider(Qt::Horizontal, page);
    TrBarNVir->setObjectName("TrBarNVir");
    TrBarNVir->setToolTip(kSliderHint);
    TrBarNVir->setRange(qel::settings::kMinRememberedExpressions,
                        qel::settings::kMaxRememberedExpressions);
    TrBarNVir->setSingleStep(5);
    TrBarNVir->setPageStep(5);
    TrBarNVir->setTickInterval(10);
    TrBarNVir->setTickPosition(QSlider::TicksBelow);

    PanelToch = new QLabel("Точность:", page);
    PanelToch->setObjectName("PanelToch");
    PanelToch->setToolTip("Число значящих цифр после запятой");
    PanelToch->setFrameShape(QFrame::Panel);
    PanelToch->setFrameShadow(QFrame::Raised);
    PanelToch->setAutoFillBackground(true);
    EditToch = new QLineEdit("12", page);
    EditToch->setObjectName("EditToch");
    // Typed as well as stepped with the buttons: whole numbers of decimals only.
    EditToch->setValidator(new QIntValidator(kMinAccuracy, kMaxAccuracy, EditToch));
    EditToch->setToolTip("Число знаков после запятой, от 1 до 16");
    EditToch->setAlignment(Qt::AlignCenter);
    EditToch->setMaximumWidth(60);
    SpButDown = new QToolButton(page);
    SpButDown->setObjectName("SpButDown");
    SpButDown->setToolTip("Уменьшить число");
    SpButDown->setArrowType(Qt::DownArrow);
    SpButUp = new QToolButton(page);
    SpButUp->setObjectName("SpButUp");
    SpButUp->setToolTip("Увеличить число");
    SpButUp->setArrowType(Qt::UpArrow);

    GrBoxUgls = new QGroupBox("Ед. изм. углов", page);
    GrBoxUgls->setObjectName("GrBoxUgls");
    RButtonRad = new QRadioButton("Радианы", GrBoxUgls);
    RButtonRad->setObjectName("RButtonRad");
    RButtonRad->setToolTip("1 рад = 180°/pi");
    RButtonRad->setChecked(true);
    RButtonGradus = new QRadioButton("Градусы", GrBoxUgls);
    RButtonGradus->setObjectName("RButtonGradus");
    RButtonGradus->setToolTip("1° = pi/180 рад ");
    RButtonGrad = new QRadioButton("Грады", GrBoxUgls);
    RButtonGrad->setObjectName("RButtonGrad");
    RButtonGrad->setToolTip("в круге 400°");
    auto* units = new QVBoxLayout(GrBoxUgls);
    units->addWidget(RButtonRad);
    units->addWidget(RButtonGradus);
    units->addWidget(RButtonGrad);

    ChBoxStayOnTop = checkBox("ChBoxStayOnTop", "Всегда поверх всех окон", page);
    ChBoxEscExit = checkBox("ChBoxEscExit", "Выход из Программы по \"Esc\"", page);
    ChBoxAskExit = checkBox("ChBoxAskExit", "Вопрос при выходе из Программы", page);
    ChBoxPrivSootv = checkBox("ChBoxPrivSootv", "Привязка ссылки [N] к строке N", page);
    ChBoxFixToch = checkBox("ChBoxFixToch", "Всегда с фиксированной точкой", page);
    ChBoxShowMicroCalc = checkBox("ChBoxShowMicroCalc", "Показывать микрокалькулятор", page);
    PanelOptions1 = optionsPanel("PanelOptions1", ChBoxStayOnTop, ChBoxEscExit, ChBoxAskExit, page);
    PanelOptions2 = optionsPanel("PanelOptions2", ChBoxPrivSootv, ChBoxFixToch, ChBoxShowMicroCalc,
                                 page);
    ChBoxKeepSession = checkBox("ChBoxKeepSession",
                                "Восстанавливать память и константы при запуске", page);
    ChBoxKeepSession->setToolTip("Память, история выражений и константы, набранные без файла "
                                 "настроек, сохраняются в папке запуска");

    auto* layout = new QGridLayout(page);
    layout->addWidget(BBtnIniFile, 0, 0);
    layout->addWidget(CBoxIniFile, 0, 1, 1, 3);
    layout->addWidget(BBtnAutoLoad, 1, 0);
    auto* autoLoad = new QHBoxLayout;
    autoLoad->addWidget(ChBoxAutoLoad);
    autoLoad->addWidget(EditFAutoLoad, 1);
    layout->addLayout(autoLoad, 1, 1, 1, 3);
    layout->addWidget(PanelNVir, 2, 0, 1, 4);
    layout->addWidget(TrBarNVir, 3, 0, 1, 4);
    auto* precision = new QHBoxLayout;
    precision->addWidget(PanelToch);
    precision->addWidget(EditToch);
    precision->addWidget(SpButDown);
    precision->addWidget(SpButUp);
    precision->addStretch();
    layout->addLayout(precision, 4, 0, 1, 4);
    layout->addWidget(GrBoxUgls, 5, 0, 2, 1);
    layout->addWidget(PanelOptions1, 5, 1, 1, 3);
    layout->addWidget(PanelOptions2, 6, 1, 1, 3);
    layout->addWidget(ChBoxKeepSession, 7, 1, 1, 3);
    layout->setRowStretch(8, 1);
    layout->setColumnStretch(1, 1);

    connect(BBtnIniFile, &QPushButton::clicked, this, &TFormOptions::bBtnIniFileClick);
    connect(CBoxIniFile, &QComboBox::activated, this,
            [this](int index) { emit recentFileChosen(CBoxIniFile->itemText(index)); });
    connect(BBtnAutoLoad, &QPushButton::clicked, this, &TFormOptions::bBtnAutoLoadClick);
    connect(ChBoxAutoLoad, &QCheckBox::clicked, this, &TFormOptions::chBoxAutoLoadClick);
    connect(EditFAutoLoad, &QLineEdit::textEdited, this, [this] { markChanged(); });
    connect(TrBarNVir, &QSlider::valueChanged, this, &TFormOptions::trBarNVirChange);
    connect(SpButUp, &QToolButton::clicked, this, &TFormOptions::spButUpClick);
    connect(SpButDown, &QToolButton::clicked, this, &TFormOptions::spButDownClick);
    connect(EditToch, &QLineEdit::textChanged, this,
            [this] { EditToch->setCursorPosition(EditToch->text().size()); });
    for (QWidget* watched : std::initializer_list<QWidget*>{
             GrBoxUgls, PanelOptions1, PanelOptions2, EditToch, TrBarNVir})
        watched->installEventFilter(this);
    return page;
}

// --- The model ---

void TFormOptions::saveEditsIntoModel() {
    using qel::settings::Settings;
    // Each control writes its own field, unless it is being filled from the model.
    const auto save = [this](auto control, auto signal, auto write) {
        connect(control, signal, this, [this, write](auto value) {
            if (!showingSettings_)
                write(settings_, value);
        });
    };
    save(EditToch, &QLineEdit::textChanged,
         [](Settings& s, const QString& text) { s.accuracy = text.toStdString(); });
    save(ChBoxFixToch, &QCheckBox::toggled, [](Settings& s, bool on) { s.onlyFixPoint = on; });
    save(ChBoxStayOnTop, &QCheckBox::toggled, [](Settings& s, bool on) { s.stayOnTop = on; });
    save(ChBoxPrivSootv, &QCheckBox::toggled,
         [](Settings& s, bool on) { s.referenceBinding = on; });
    save(ChBoxEscExit, &QCheckBox::toggled, [](Settings& s, bool on) { s.escExit = on; });
    save(ChBoxAskExit, &QCheckBox::toggled, [](Settings& s, bool on) { s.askExit = on; });
    save(ChBoxShowMicroCalc, &QCheckBox::toggled,
         [](Settings& s, bool on) { s.showMicroCalc = on ? 1 : 0; });
    save(ChBoxAutoLoad, &QCheckBox::toggled, [](Settings& s, bool on) { s.autoLoad = on; });
    save(ChBoxKeepSession, &QCheckBox::toggled, [](Settings& s, bool on) { s.keepSession = on; });
    save(EditFAutoLoad, &QLineEdit::textChanged, [](Settings& s, const QString& text) {
        s.autoLoadFile = text.trimmed().toStdString();
    });
    save(TrBarNVir, &QSlider::valueChanged, [](Settings& s, int count) { s.maxCountStrings = count; });
    for (qel::AngleUnit unit : {qel::AngleUnit::Radians, qel::AngleUnit::Degrees,
                                qel::AngleUnit::Grads}) {
        QRadioButton* buttons[] = {RButtonRad, RButtonGradus, RButtonGrad};
        save(buttons[static_cast<int>(unit)], &QRadioButton::toggled,
             [unit](Settings& s, bool on) {
                 if (on)
                     s.angleUnit = unit;
             });
    }
    for (int i = 0; i < qel::settings::kPhysicalConstantCount; ++i) {
        const qel::PhysicalConstant constant = qel::settings::physicalConstantAt(i);
        save(constantFields_[i], &QLineEdit::textChanged,
             [constant](Settings& s, const QString& text) {
                 s.constants[constant] = text.toStdString();
             });
    }
}

void TFormOptions::showSettings() {
    showingSettings_ = true;
    // The check box holds only on or off.
    settings_.showMicroCalc = settings_.showMicroCalc != 0 ? 1 : 0;
    const qel::settings::Settings& s = settings_;
    ChBoxAutoLoad->setChecked(s.autoLoad);
    EditFAutoLoad->setText(QString::fromStdString(s.autoLoadFile));
    EditToch->setText(QString::fromStdString(s.accuracy));
    QRadioButton* buttons[] = {RButtonRad, RButtonGradus, RButtonGrad};
    buttons[static_cast<int>(s.angleUnit)]->setChecked(true);
    ChBoxEscExit->setChecked(s.escExit);
    ChBoxAskExit->setChecked(s.askExit);
    ChBoxPrivSootv->setChecked(s.referenceBinding);
    ChBoxStayOnTop->setChecked(s.stayOnTop);
    ChBoxFixToch->setChecked(s.onlyFixPoint);
    ChBoxShowMicroCalc->setChecked(s.showMicroCalc != 0);
    ChBoxKeepSession->setChecked(s.keepSession);
    for (int i = 0; i < qel::settings::kPhysicalConstantCount; ++i)
        constantFields_[i]->setText(
            QString::fromStdString(s.constants[qel::settings::physicalConstantAt(i)]));
    showUserConstantRows();
    showingSettings_ = false;
    TrBarNVir->setValue(s.maxCountStrings);
    trBarNVirChange();
}

QString TFormOptions::precisionText() const { return EditToch->text(); }
void TFormOptions::setPrecisionText(const QString& text) { EditToch->setText(text); }
void TFormOptions::setOnlyFixedPoint(bool on) { ChBoxFixToch->setChecked(on); }

void TFormOptions::setAngleUnit(qel::AngleUnit unit) {
    QRadioButton* buttons[] = {RButtonRad, RButtonGradus, RButtonGrad};
    buttons[static_cast<int>(unit)]->setChecked(true);
}

// --- Precision, slider, autoload, recent list ---

void TFormOptions::spButUpClick() {
    const int value = precision().value_or(kMaxAccuracy);
    if (value < kMaxAccuracy)
        EditToch->setText(QString::number(value + 1));
    EditToch->setFocus();
}

void TFormOptions::spButDownClick() {
    const int value = precision().value_or(kMinAccuracy);
    if (value > kMinAccuracy)
        EditToch->setText(QString::number(value - 1));
    EditToch->setFocus();
}

void TFormOptions::setRememberedExpressions(int count) {
    TrBarNVir->setValue(count);
    trBarNVirChange();
}

void TFormOptions::trBarNVirChange() {
    PanelNVir->setText(QString::fromUtf8(kSliderCaption) + " " +
                       QString::number(TrBarNVir->value()));
    markChanged();
}

void TFormOptions::bBtnIniFileClick() {
    if (prompts_.message(this, MessageKind::Confirmation,
                         "Перед загрузкой новых настроек текущие будут потеряны. Загрузить "
                         "новые?...",
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        emit openFileRequested();
}

void TFormOptions::bBtnAutoLoadClick() {
    const QString chosen = prompts_.openFileName(this, "Файл с настройками калькулятора",
                                                 QString(), "Настройки (*.ini);;Все файлы (*.*)");
    if (chosen.isEmpty() || QFileInfo(chosen).suffix().compare("ini", Qt::CaseInsensitive) != 0)
        return;
    EditFAutoLoad->setText(chosen);
    EditFAutoLoad->setFocus();
    if (!QFileInfo::exists(chosen)) {
        EditFAutoLoad->clear();
        prompts_.message(this, MessageKind::Error, "Файл не существует:  " + chosen);
    }
    if (EditFAutoLoad->text().isEmpty())
        ChBoxAutoLoad->setChecked(false);
}

void TFormOptions::chBoxAutoLoadClick() {
    markChanged();
    if (ChBoxAutoLoad->isChecked() && EditFAutoLoad->text().trimmed().isEmpty())
        bBtnAutoLoadClick();
}

void TFormOptions::insertRecentFile(const QString& path) {
    CBoxIniFile->insertItem(0, path);
    CBoxIniFile->setCurrentIndex(0);
    for (int i = 1; i < CBoxIniFile->count(); ++i) {
        if (CBoxIniFile->itemText(i) == path) {
            CBoxIniFile->removeItem(i);
            break;
        }
    }
}

void TFormOptions::resetToDefaults() {
    qel::settings::resetToDefaults(settings_);
    showSettings();
    setGridTitle({});
    CBoxIniFile->setCurrentIndex(-1);
    CBoxIniFile->insertItem(0, QString());
}

// --- Closing ---

void TFormOptions::bBtnExitOptClick() {
    if (EditFAutoLoad->text().trimmed().isEmpty())
        ChBoxAutoLoad->setChecked(false);
    if (!validate()) {
        PageControl->setCurrentIndex(1);
        const auto answer = prompts_.message(
            this, MessageKind::Confirmation,
            invalidInputDescription() + "\r\r" +
                "В некоторых строках ввода обнаружены ошибки. Исправить их автоматически?...",
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            repairInvalidInput();
        else
            focusInvalidInput();
        return;
    }
    settings_.workingValues = qel::workingValuesOf(settings_.constants);
    done(QDialog::Accepted);
    const std::optional<int> value = precision();
    if (!value) {
        prompts_.message(this, MessageKind::Error, QString::fromStdString(
            qel::textfiles::notAnIntegerMessage(settings_.accuracy)));
        return;
    }
    target_.setPrecisionCopy(*value);
    target_.setStayOnTop(settings_.stayOnTop);
    target_.setShowMicroCalculator(settings_.showMicroCalc != 0);
}

void TFormOptions::reject() {
    bBtnExitOptClick();
}

void TFormOptions::closeEvent(QCloseEvent* event) {
    if (validate()) {
        event->accept();
        done(QDialog::Rejected);
        return;
    }
    event->ignore();
    if (invalidInput_ == 0) {
        explainGridError();
    } else {
        prompts_.message(this, MessageKind::Warning,
                         invalidInputDescription() + "\r\r" +
                             "Обнаружена ошибка записи значения константы. Строка с ошибкой "
                             "сейчас текущая.");
        focusInvalidInput();
    }
}

void TFormOptions::markChanged() {
    target_.setSettingsChanged(true);
}

// The look while editing: the caption of the control that has the focus lights up. Clicks on
// the angle-unit frame and on the two option panels count as changes of the settings.
bool TFormOptions::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        if (watched == GrBoxUgls || watched == PanelOptions1 || watched == PanelOptions2)
            markChanged();
        for (int i = 0; i < qel::settings::kPhysicalConstantCount; ++i) {
            if (watched == captionPanels_[i])
                constantFields_[i]->setFocus();
        }
    } else if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        const bool in = type == QEvent::FocusIn;
        const auto colour = [in](QLabel* label, const char* name) {
            label->setStyleSheet(in ? QString("QLabel { background: %1; }").arg(name) : QString());
        };
        if (watched == EditToch)
            colour(PanelToch, "yellow");
        else if (watched == TrBarNVir)
            colour(PanelNVir, "yellow");
        else if (watched == StrGridConst || watched == ScrollBoxConst)
            colour(PanelConst, "lime");
        for (int i = 0; i < qel::settings::kPhysicalConstantCount; ++i) {
            if (watched == constantFields_[i])
                highlightConstant(i, in);
        }
    }
    return QDialog::eventFilter(watched, event);
}
