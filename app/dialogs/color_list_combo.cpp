#include "app/dialogs/color_list_combo.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStandardItemModel>

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The sixteen standard colours and four more of the classic palette.
constexpr NamedColor kStandardColors[] = {
    {"Черный", 0x000000},
    {"Темно-бордовый", 0x800000},
    {"Зеленый", 0x008000},
    {"Оливковый", 0x808000},
    {"Темно-синий", 0x000080},
    {"Фиолетовый", 0x800080},
    {"Сине-зеленый", 0x008080},
    {"Серый", 0x808080},
    {"Серебристый", 0xC0C0C0},
    {"Красный", 0xFF0000},
    {"Лайм", 0x00FF00},
    {"Желтый", 0xFFFF00},
    {"Синий", 0x0000FF},
    {"Фуксия", 0xFF00FF},
    {"Морская волна", 0x00FFFF},
    {"Белый", 0xFFFFFF},
    {"Денежно-зеленый", 0xC0DCC0},
    {"Небесно-голубой", 0xA6CAF0},
    {"Кремовый", 0xFFFBF0},
    {"Средне-серый", 0xA0A0A4},
};

struct SystemColor {
    const char* name;
    QPalette::ColorRole role;
};

constexpr SystemColor kSystemColors[] = {
    {"Поверхность окна", QPalette::Window},
    {"Текст окна", QPalette::WindowText},
    {"Кнопка", QPalette::Button},
    {"Текст кнопки", QPalette::ButtonText},
    {"Поле ввода", QPalette::Base},
    {"Текст поля ввода", QPalette::Text},
    {"Выделение", QPalette::Highlight},
    {"Выделенный текст", QPalette::HighlightedText},
    {"Фон подсказки", QPalette::ToolTipBase},
    {"Текст подсказки", QPalette::ToolTipText},
    {"Светлая тень", QPalette::Light},
    {"Темная тень", QPalette::Dark},
};

QIcon swatch(const QColor& color) {
    QPixmap pixmap(22, 14);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

}  // namespace

ColorListCombo::ColorListCombo(QWidget* parent) : QComboBox(parent) {
    setModel(new QStandardItemModel(this));
    setMaxVisibleItems(16);
    const QPalette palette = QApplication::palette();
    addHeading("Системные цвета");
    for (const SystemColor& entry : kSystemColors)
        addColor("  " + QString(entry.name), palette.color(entry.role));
    addHeading("Стандартные цвета");
    for (const NamedColor& entry : kStandardColors) addColor(entry.name, QColor(entry.rgb));
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit colorChanged(color()); });
}

void ColorListCombo::addHeading(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setFlags(Qt::NoItemFlags);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    static_cast<QStandardItemModel*>(model())->appendRow(item);
}

void ColorListCombo::addColor(const QString& name, const QColor& color) {
    addItem(swatch(color), name, color);
}

void ColorListCombo::setColor(const QColor& color) {
    // Searched from the end, so a standard colour wins over a system colour of the same shade.
    for (int row = count() - 1; row >= 0; --row) {
        if (itemData(row).value<QColor>() == color && color.isValid()) {
            setCurrentIndex(row);
            return;
        }
    }
    if (!hasCustomHeading_) {
        addHeading("Другие цвета");
        hasCustomHeading_ = true;
    }
    addColor(color.name(QColor::HexRgb).toUpper(), color);
    setCurrentIndex(count() - 1);
}

QColor ColorListCombo::color() const { return currentData().value<QColor>(); }
