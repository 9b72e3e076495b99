/*
 * Paints the 640 × 400 images: paintPicture fills the frame and title band, draws the schematic
 * into a 250-unit column on the left, and fills the rest with formula blocks or with a topic's
 * description and bulleted children. Text goes through fitText, which shrinks the face until the
 * text fits its box. paintStartPicture and paintIcon draw the start screen and the icon from the
 * same palette and face.
 */
#include "picture_painter.h"

#include "palette.h"
#include "schematics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTextOption>

namespace qel::artwork {
namespace {

constexpr int kTitleHeight = 62;
constexpr int kMargin = 12;

QFont face(int pixelSize, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The smallest face of a legend or a description: readable when the picture is shown at full
// size.
constexpr int kSmallestReadable = 12;

// Allows breaks inside words, so a long unbroken token still wraps instead of running past the
// box.
QTextOption wrappedText(Qt::Alignment align) {
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Draws wrapped text into the box, shrinking the face until it fits; gives the height used.
qreal fitText(QPainter& p, const QRectF& box, const QString& text, int largest, int smallest,
              bool bold, bool italic, const QColor& colour, Qt::Alignment align = Qt::AlignLeft) {
    // Sizes are tried from largest down and the first that fits stops the loop; when none fits,
    // the size ends at smallest and the text is drawn there even if it still overflows. The
    // painter's font and pen stay set afterwards.
    const QTextOption option = wrappedText(align);
    QRectF used;
    int size = largest;
    for (; size > smallest; --size) {
        p.setFont(face(size, bold, italic));
        used = p.boundingRect(box, text, option);
        if (used.height() <= box.height() && used.width() <= box.width()) break;
    }
    p.setFont(face(size, bold, italic));
    p.setPen(colour);
    p.drawText(box, text, option);
    // Measured at the chosen size, so the height can exceed the box; callers use it to move the
    // next item down.
    return p.boundingRect(box, text, option).height();
}

void paintFrame(QPainter& p, const QString& title) {
    QLinearGradient paper(0, 0, 0, kPictureHeight);
    paper.setColorAt(0, kPaper);
    paper.setColorAt(1, QColor(0xe9, 0xef, 0xf8));
    p.fillRect(QRect(0, 0, kPictureWidth, kPictureHeight), paper);
    p.fillRect(QRect(0, 0, kPictureWidth, kTitleHeight), kInk);
    // The title box is inset 6 units at the top and bottom of the band, and titles shrink from 26
    // down to 15 pixels.
    fitText(p, QRectF(kMargin, 6, kPictureWidth - 2 * kMargin, kTitleHeight - 12), title, 26, 15,
            true, false, Qt::white, Qt::AlignVCenter | Qt::AlignLeft);
    p.setPen(QPen(kInk, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, kPictureWidth - 4, kPictureHeight - 4));
}

void paintFormulas(QPainter& p, QRectF area, const QList<FormulaBlock>& blocks) {
    // Each block gets an equal share of the height; the legend goes under its formula.
    const qreal share = area.height() / blocks.size();
    for (const FormulaBlock& block : blocks) {
        // The 6 units held back from each share separate one block from the next.
        QRectF box(area.left(), area.top(), area.width(), share - 6);
        // A heading takes a 24-unit strip and moves the block's top down by the height it actually
        // used.
        if (!block.heading.isEmpty())
            box.setTop(box.top() + fitText(p, QRectF(box.topLeft(), QSizeF(box.width(), 24)),
                                           block.heading, 17, 12, true, false, kAccent));
        // Half the block at most, unless the legend needs more to be read at the smallest face;
        // the formula keeps room for one line.
        qreal legendHeight = 0;
        if (!block.legend.isEmpty()) {
            p.setFont(face(kSmallestReadable));
            const qreal needed =
                p.boundingRect(QRectF(0, 0, box.width(), 10000),
                               block.legend.join(QLatin1Char('\n')), wrappedText(Qt::AlignLeft))
                    .height();
            // Example: a box 150 high with a two-line legend needing 40 units gives min(75, 54) =
            // 54, max(54, 42) = 54 and min(54, 120) = 54, leaving the formula 150 − 54 − 4 = 92.
            legendHeight = std::min(
                std::max(std::min(box.height() * 0.5, block.legend.size() * 25.0 + 4), needed + 2),
                box.height() - 30);
        }
        const QRectF formulaBox(box.left(), box.top() + 2, box.width(),
                                box.height() - legendHeight - 4);
        fitText(p, formulaBox, block.formula, 30, 12, true, true, kInk,
                Qt::AlignVCenter | Qt::AlignLeft);
        if (legendHeight > 0)
            fitText(p, QRectF(box.left(), box.bottom() - legendHeight, box.width(), legendHeight),
                    block.legend.join(QLatin1Char('\n')), 20, kSmallestReadable, false, false,
                    kInk.lighter(130));
        // Advances by the full share whatever the heading and legend used, so the blocks stay on a
        // regular grid.
        area.setTop(area.top() + share);
    }
}

}  // namespace

QImage paintPicture(const PictureContent& content) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintFrame(p, content.title);
    // Starts at x 12, y 70 and is 250 wide and 318 high; a false return from drawSchematic for an
    // unknown kind leaves the column as plain background.
    const QRectF schematicBox(kMargin, kTitleHeight + 8, 250, kPictureHeight - kTitleHeight - 20);
    drawSchematic(p, schematicBox, content.schematic);
    // Right of the schematic: left edge 278, width 640 − 262 − 16 − 12 − 4 = 346.
    const QRectF textArea(schematicBox.right() + 16, kTitleHeight + 10,
                          kPictureWidth - schematicBox.right() - 16 - kMargin - 4,
                          kPictureHeight - kTitleHeight - 22);
    if (!content.formulas.isEmpty()) {
        paintFormulas(p, textArea, content.formulas);
    } else {
        QString text = content.description;
        // Children become bullet lines: with an empty description and children A, B the text is "•
        // A\n• B"; otherwise a blank line separates them from the description.
        if (!content.children.isEmpty())
            text += (text.isEmpty() ? QStringLiteral("• ") : QStringLiteral("\n\n• ")) +
                    content.children.join(QStringLiteral("\n• "));
        fitText(p, textArea, text, 22, kSmallestReadable, false, false, kInk,
                Qt::AlignTop | Qt::AlignLeft);
    }
    return image;
}

QImage paintStartPicture() {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, kPictureWidth, kPictureHeight);
    sky.setColorAt(0, kInk);
    sky.setColorAt(1, QColor(0x2a, 0x6f, 0xb8));
    p.fillRect(image.rect(), sky);
    // Faint formulas in the background, as on an engineer's sheet.
    p.setFont(face(20, false, true));
    p.setPen(QColor(255, 255, 255, 40));
    const char* sheet[] = {"v = V / (3600·π·d²/4)",
                           "ρ = 353 / (273.15 + t)",
                           "Δp = λ·l·v²·ρ / (2·d)",
                           "Q = c·ρ·V·Δt",
                           "F = π·d²/4",
                           "L = 3600·F·v"};
    // White at alpha 40, alternating between x 30 and x 350 and stepping down 62 units per line.
    for (int i = 0; i < 6; ++i)
        p.drawText(QPointF(30 + (i % 2) * 320, 40 + i * 62), QString::fromUtf8(sheet[i]));
    p.setPen(Qt::white);
    p.setFont(face(128, true));
    p.drawText(QRectF(0, 70, kPictureWidth, 170), Qt::AlignCenter, QStringLiteral("КЕЛ"));
    p.setFont(face(24, true));
    p.drawText(QRectF(20, 240, kPictureWidth - 40, 70), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Калькулятор для проектирования\nинженерных систем"));
    p.setFont(face(18));
    p.setPen(kInsulation);
    p.drawText(QRectF(0, 330, kPictureWidth, 40), Qt::AlignCenter,
               QStringLiteral("115 готовых расчетов · водоснабжение · отопление · вентиляция"));
    return image;
}

QImage paintIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = size * 0.18;
    QLinearGradient body(0, 0, 0, size);
    body.setColorAt(0, QColor(0x2a, 0x6f, 0xb8));
    body.setColorAt(1, kInk);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(size * 0.04, size * 0.04, size * 0.92, size * 0.92), r, r);
    // A display strip and the letters: readable from 16 pixels up.
    p.setBrush(kInsulation);
    p.drawRoundedRect(QRectF(size * 0.14, size * 0.14, size * 0.72, size * 0.2), r * 0.3, r * 0.3);
    p.setPen(Qt::white);
    // Below 32 pixels a single letter at half the size, otherwise three letters at 0.34 of it,
    // never under 6 pixels: size 16 gives 8, size 64 gives 21.
    QFont font = face(std::max(6, int(size * (size < 32 ? 0.5 : 0.34))), true);
    p.setFont(font);
    p.drawText(QRectF(0, size * 0.36, size, size * 0.56), Qt::AlignCenter,
               size < 32 ? QStringLiteral("К") : QStringLiteral("КЕЛ"));
    return image;
}

}  // namespace qel::artwork
