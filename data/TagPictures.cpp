/*
 * Builds the catalogue of three-character tag picture codes and paints each code as a 180 by 200
 * transparent image. TagPictureList makes the list once, and DrawTagPicture refuses any code not
 * in it before reading the code's characters. The first character picks the front shape (Button,
 * Junior, Large or Maxi), a second character of B or L marks a back piece, and the last character
 * picks the colour from the Colours table. Each piece is an outlined disc, ring or panel, with
 * seven-segment numbers or custom-line strokes painted over it; TagPicturePng encodes that same
 * image as PNG bytes.
 */
#include "TagPictures.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <tuple>
#include <utility>

namespace {

constexpr int PictureWidth = 180;
constexpr int PictureHeight = 200;
constexpr QPointF Middle(PictureWidth / 2.0, PictureHeight / 2.0);

const QColor Ink(0x1A, 0x1A, 0x1A);

struct Colour {
    char code;
    const char *name;
    QRgb rgb;
};
// The table order sets the colour order of every group in TagPictureList; the code letters are the
// third character of a picture code.
constexpr std::array<Colour, 8> Colours{{{'W', "White", 0xFAFAF5},
                                         {'Y', "Yellow", 0xF5D000},
                                         {'O', "Orange", 0xF57C00},
                                         {'B', "Blue", 0x1565C0},
                                         {'R', "Red", 0xD32F2F},
                                         {'G', "Green", 0x2E9D3A},
                                         {'P', "Purple", 0x7B3FA0},
                                         {'I', "Pink", 0xF48FB1}}};

struct Format {
    char code;
    const char *name;
};
// Print formats by their picture codes, in the order of the Maxi list.
constexpr std::array<Format, 5> Formats{{{'M', "Small Print"},
                                         {'T', "Standard Print"},
                                         {'X', "X Large Print"},
                                         {'1', "Custom 1 Line"},
                                         {'2', "Custom 2 Lines"}}};

// Linear search by code letter; an unknown letter gives nullptr, which TagPictureColor turns into
// an invalid QColor.
const Colour *FindColour(QChar code)
{
    for (const Colour &c : Colours)
        if (code == QLatin1Char(c.code))
            return &c;
    return nullptr;
}

// ------------------------------------------------------------------ the herd number

// Seven-segment digits: bit 0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left,
// 5 upper left, 6 middle.
constexpr std::array<int, 10> Segments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Draws the digits of number, height tall, centred on centreX, with their top at top. A "1"
// is a single stroke and takes no width of its own.
void DrawNumber(QPainter &p, const QString &number, qreal centreX, qreal top, qreal height)
{
    const qreal gap = height * 0.28;
    auto width = [height](QChar ch) { return ch == QLatin1Char('1') ? 0.0 : height * 0.5; };
    // The total width is the sum of the digit widths plus one gap between neighbours. For "1234"
    // at height 16 this is three digits of 8, one "1" of 0 and three gaps of 4.48, 37.44 in all,
    // so drawing starts 18.72 left of centreX.
    qreal total = (number.size() - 1) * gap;
    for (const QChar ch : number)
        total += width(ch);
    QPen pen(Ink, height * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    qreal x = centreX - total / 2;
    for (const QChar ch : number) {
        const int mask = Segments[ch.digitValue()];
        const qreal w = width(ch);
        // A digit's box runs from x to x1 across and from y0 to y2 down, with y1 as the middle
        // bar. The seven lines are listed in segment-bit order so that bit s of the mask draws
        // lines[s].
        const qreal y0 = top, y1 = top + height / 2, y2 = top + height, x1 = x + w;
        const std::array<QLineF, 7> lines{
            QLineF(x, y0, x1, y0), QLineF(x1, y0, x1, y1), QLineF(x1, y1, x1, y2), QLineF(x, y2, x1, y2),
            QLineF(x, y1, x, y2),  QLineF(x, y0, x, y1),   QLineF(x, y1, x1, y1)};
        for (int s = 0; s < 7; ++s)
            if (mask & (1 << s))
                p.drawLine(lines[s]);
        // For a "1", w is 0, so its right segments fall on x itself and only the gap moves the
        // pen.
        x += w + gap;
    }
}

// A custom line: a row of short strokes standing for its words, width wide, centred.
void DrawCustomLine(QPainter &p, qreal centreX, qreal y, qreal width, qreal height)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    static constexpr std::array<int, 9> Letters{3, 2, 4, 0, 2, 3, 0, 4, 2}; // 0 is a space
    // Each stroke advances n units plus half a unit, and a space advances 1.5 units. The nine
    // entries use 26.5 units, so the strokes and gaps cover 26 of the 27 units from the left end.
    const qreal unit = width / 27;
    qreal x = centreX - width / 2;
    for (const int n : Letters) {
        if (n > 0)
            p.drawRoundedRect(QRectF(x, y - height / 2, unit * n, height), height / 3, height / 3);
        x += unit * (n + 0.5) + (n == 0 ? unit : 0);
    }
}

// ------------------------------------------------------------------ the pieces

QPen Outline(const QColor &fill)
{
    // For the eight table colours, only White has an HSL lightness above 200 (about 247) and gets
    // the fixed grey edge; the others, such as Yellow at about 122, get their own colour darkened.
    const QColor edge = fill.lightness() > 200 ? QColor(0x96, 0x96, 0x96) : fill.darker(160);
    return QPen(edge, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A panel tag: a neck with its hole on top of a rounded body; both given as rectangles.
void DrawPanel(QPainter &p, const QColor &fill, const QRectF &neck, const QRectF &body, qreal radius)
{
    QPainterPath shape;
    shape.addRoundedRect(neck, neck.width() / 2, neck.width() / 2);
    QPainterPath panel;
    panel.addRoundedRect(body, radius, radius);
    // The neck and body are merged into one path so that the outline runs around the whole tag and
    // not across the join.
    shape = shape.united(panel);
    QPainterPath hole;
    const qreal r = neck.width() * 0.2;
    hole.addEllipse(QPointF(neck.center().x(), neck.top() + neck.width() / 2), r, r);
    // The hole is cut out of the path, so it stays transparent instead of being painted. For the
    // Large neck, 40 wide at top 12, it is a circle of radius 8 centred 32 down.
    shape = shape.subtracted(hole);
    p.setPen(Outline(fill));
    p.setBrush(fill);
    p.drawPath(shape);
}

void DrawDisc(QPainter &p, const QColor &fill, qreal radius)
{
    p.setPen(Outline(fill));
    p.setBrush(fill);
    p.drawEllipse(Middle, radius, radius);
}

// A ring around the middle (the pin of a back piece, the antenna of an EID button).
void DrawRing(QPainter &p, const QColor &fill, qreal radius)
{
    QPen pen = Outline(fill);
    pen.setWidthF(4);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Middle, radius, radius);
}

// The print of a panel front between the middle and the body's bottom (and custom lines
// between the neck and the middle), so that the middle stays plain tag colour.
void DrawPrint(QPainter &p, QChar format, const QRectF &body, qreal scale)
{
    const qreal x = body.center().x();
    // Numbers start 12 below the picture's middle (y 112). Custom lines sit at a fraction of the
    // way from the body top down to the middle: for the Large body, top 44, one line lands at
    // 74.8.
    const qreal top = Middle.y() + 12;
    switch (format.toLatin1()) {
    case 'M':
        DrawNumber(p, QStringLiteral("1234"), x, top + 8 * scale, 20 * scale);
        break;
    case 'T':
        DrawNumber(p, QStringLiteral("1234"), x, top, 32 * scale);
        break;
    case 'X':
        DrawNumber(p, QStringLiteral("123"), x, top - 2, 44 * scale);
        break;
    case '1':
        DrawCustomLine(p, x, body.top() + (Middle.y() - body.top()) * 0.55, body.width() * 0.7, 7 * scale);
        DrawNumber(p, QStringLiteral("1234"), x, top, 28 * scale);
        break;
    case '2':
        DrawCustomLine(p, x, body.top() + (Middle.y() - body.top()) * 0.35, body.width() * 0.7, 7 * scale);
        DrawCustomLine(p, x, body.top() + (Middle.y() - body.top()) * 0.7, body.width() * 0.7, 7 * scale);
        DrawNumber(p, QStringLiteral("1234"), x, top, 28 * scale);
        break;
    // Any other format letter, as for Button and Junior fronts, leaves the body unprinted.
    default:
        break;
    }
}

QString Code(char a, char b, char c)
{
    const char text[] = {a, b, c};
    return QString::fromLatin1(text, 3);
}

bool IsKnownCode(const QString &code)
{
    // Scans the cached list, so DrawTagPicture can then index characters 0 to 2 of any accepted
    // code.
    for (const TagPicture &t : TagPictureList())
        if (t.code == code)
            return true;
    return false;
}

} // namespace

QList<TagPicture> TagPictureList()
{
    // Built once on first call and returned by copy afterwards. It holds 105 entries: 16 Button
    // and Junior fronts, EID, 32 Large, 40 Maxi and 16 backs.
    static const QList<TagPicture> list = [] {
        QList<TagPicture> out;
        auto add = [&out](const QString &code, const QString &description) {
            // The assertion covers every generated entry; the longest description, "Maxi Custom 2
            // Lines Purple", has 26 characters.
            Q_ASSERT(code.size() == 3 && description.size() <= 30);
            out.append({code, description});
        };
        // Button and Junior fronts come in one print format, shown as standard print.
        for (const auto &[size, sizeName] : {std::pair{'M', "Button"}, std::pair{'J', "Junior"}})
            for (const Colour &c : Colours)
                add(Code(size, 'M', c.code), QStringLiteral("%1 Standard Print %2")
                                                 .arg(QLatin1String(sizeName), QLatin1String(c.name)));
        add(QStringLiteral("EID"), QStringLiteral("EID White"));
        // Large fronts take the first four print formats, Maxi fronts all five.
        for (const auto &[size, sizeName, formats] :
             {std::tuple{'L', "Large", 4}, std::tuple{'X', "Maxi", 5}})
            for (int f = 0; f < formats; ++f)
                for (const Colour &c : Colours)
                    add(Code(size, Formats[f].code, c.code),
                        QStringLiteral("%1 %2 %3")
                            .arg(QLatin1String(sizeName), QLatin1String(Formats[f].name),
                                 QLatin1String(c.name)));
        // Back codes start with 'B' and have 'B' or 'L' second; no front code has either letter in
        // that place, which is what DrawTagPicture's back test depends on.
        for (const auto &[back, backName] : {std::pair{'B', "Button"}, std::pair{'L', "Large"}})
            for (const Colour &c : Colours)
                add(Code('B', back, c.code),
                    QStringLiteral("%1 Back %2").arg(QLatin1String(backName), QLatin1String(c.name)));
        return out;
    }();
    return list;
}

QColor TagPictureColor(QChar colorCode)
{
    const Colour *c = FindColour(colorCode);
    return c ? QColor::fromRgb(c->rgb) : QColor();
}

QImage DrawTagPicture(const QString &code)
{
    // Unknown codes, including empty ones, give a null image, which TagPicturePng checks.
    if (!IsKnownCode(code))
        return {};
    QImage image(PictureWidth, PictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const bool eid = code == QLatin1String("EID");
    const QColor fill = TagPictureColor(eid ? QLatin1Char('W') : code.at(2));
    // EID is tested first because its second character, 'I', must not be read as a format or back
    // kind.
    const bool back = !eid && (code.at(1) == QLatin1Char('B') || code.at(1) == QLatin1Char('L'));
    if (eid) {
        DrawDisc(p, fill, 56);
        DrawRing(p, fill, 42);
        DrawRing(p, fill, 30);
    } else if (back && code.at(1) == QLatin1Char('B')) {
        DrawDisc(p, fill, 44);
        DrawRing(p, fill, 18);
    } else if (back) {
        QPainterPath piece;
        piece.addRoundedRect(QRectF(40, 58, 100, 84), 18, 18);
        p.setPen(Outline(fill));
        p.setBrush(fill);
        p.drawPath(piece);
        DrawRing(p, fill, 18);
    } else {
        // Button and Junior fronts draw their number directly at a fixed size, while Large and
        // Maxi fronts go through DrawPrint with their format letter; every remaining front code
        // starts with 'X', so it falls to the Maxi branch.
        switch (code.at(0).toLatin1()) {
        case 'M':
            DrawDisc(p, fill, 54);
            DrawNumber(p, QStringLiteral("1234"), Middle.x(), Middle.y() + 14, 16);
            break;
        case 'J': {
            const QRectF body(42, 56, 96, 110);
            DrawPanel(p, fill, QRectF(73, 26, 34, 44), body, 18);
            DrawNumber(p, QStringLiteral("1234"), Middle.x(), Middle.y() + 14, 22);
            break;
        }
        case 'L': {
            const QRectF body(28, 44, 124, 136);
            DrawPanel(p, fill, QRectF(70, 12, 40, 46), body, 22);
            DrawPrint(p, code.at(1), body, 1.0);
            break;
        }
        default: { // Maxi
            const QRectF body(12, 34, 156, 160);
            DrawPanel(p, fill, QRectF(68, 4, 44, 44), body, 26);
            // The 1.15 scale enlarges the print sizes and offsets for the bigger Maxi body, except
            // the fixed 2-pixel lift of X Large print.
            DrawPrint(p, code.at(1), body, 1.15);
            break;
        }
        }
    }
    // Ending the painter finishes all drawing before the image is returned.
    p.end();
    return image;
}

QByteArray TagPicturePng(const QString &code)
{
    const QImage image = DrawTagPicture(code);
    // An unknown code gives an empty byte array rather than an encoded empty image.
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
