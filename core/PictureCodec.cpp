/*
 * Turns any picture into the stored form. NormalisePicture scales it to the canvas height through
 * PicturePlacement and centres it on a white 360 by 216 canvas. EncodeStoredPicture picks the
 * format from the file extension, writes the canvas with Qt's image writers or, for GIF, with the
 * local LZW encoder, and puts the kind byte in front. DecodeStoredPicture reads the kind byte back
 * and passes the rest to Qt's reader for that format. EncodeGif builds a palette, maps every pixel
 * to a palette index, then packs LZW codes through TGifCodeWriter into sub-blocks of 255 bytes.
 */
#include "PictureCodec.h"

#include <QBuffer>
#include <QHash>
#include <QPainter>

#include <cmath>
#include <vector>

TPicturePlacement PicturePlacement(int Width, int Height)
{
    TPicturePlacement p;
    // A zero or negative size gives Left 0 and DrawnWidth 0; NormalisePicture never asks, since it
    // rejects such pictures first.
    if (Width <= 0 || Height <= 0)
        return p;
    // The width follows from the height ratio. 400 by 300 gives 400 * 216 / 300 = 288 wide and a
    // left edge of (360 - 288) / 2 = 36. 720 by 216 gives 720 wide and a left edge of -180, which
    // cuts 180 pixels from each side.
    p.DrawnWidth = int(std::lround(double(Width) * PictureCanvasHeight / Height));
    p.Left = int(std::lround((PictureCanvasWidth - p.DrawnWidth) / 2.0));
    return p;
}

QImage NormalisePicture(const QImage &Picture)
{
    if (Picture.isNull() || Picture.width() <= 0 || Picture.height() <= 0)
        return QImage();
    QImage canvas(PictureCanvasWidth, PictureCanvasHeight, QImage::Format_RGB888);
    canvas.fill(Qt::white);
    const TPicturePlacement at = PicturePlacement(Picture.width(), Picture.height());
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawing into this rectangle scales the picture to the full canvas height. The smooth
    // transform hint gives filtered scaling rather than nearest-pixel scaling.
    painter.drawImage(QRect(at.Left, 0, at.DrawnWidth, PictureCanvasHeight), Picture);
    painter.end();
    return canvas;
}

PictureKind PictureKindForFile(const QString &FileNameOrExtension)
{
    const QString name = FileNameOrExtension.trimmed().toLower();
    const int dot = name.lastIndexOf(u'.');
    // A name without a dot counts as a bare extension, so "PNG" becomes ".png". Only the last dot
    // counts: "photo.JPG" gives ".jpg" and "a.tar.gif" gives ".gif".
    const QString ext = dot < 0 ? QStringLiteral(".") + name : name.mid(dot);
    if (ext == u".bmp" || ext == u".dib")
        return PictureKindBitmap;
    if (ext == u".emf" || ext == u".wmf")
        return PictureKindMetafile;
    if (ext == u".jpg" || ext == u".jpeg" || ext == u".jpe")
        return PictureKindJpeg;
    if (ext == u".gif")
        return PictureKindGif;
    if (ext == u".png")
        return PictureKindPng;
    return PictureKindNone;
}

bool IsReadablePictureKind(int Kind)
{
    return Kind == PictureKindBitmap || Kind == PictureKindIcon || Kind == PictureKindJpeg ||
           Kind == PictureKindGif || Kind == PictureKindPng;
}

int StoredPictureKind(const QByteArray &Stored)
{
    // The byte is read unsigned, so any non-empty data gives 0 to 255, and only empty data gives
    // -1.
    return Stored.isEmpty() ? PictureKindNone : int(quint8(Stored.at(0)));
}

namespace {

QByteArray Written(const QImage &Image, const char *Format, int Quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // A failed write gives empty data, which EncodeStoredPicture turns into an empty stored form.
    if (!Image.save(&buffer, Format, Quality))
        return QByteArray();
    return data;
}

// Writes variable-width LZW codes, least significant bit first, in sub-blocks of 255 bytes.
class TGifCodeWriter {
public:
    explicit TGifCodeWriter(QByteArray &Out) : Out(Out) {}
    void Write(int Code, int Bits)
    {
        // New bits go in above those still waiting. At most 7 bits remain after each call, so a
        // 12-bit code fills at most 19 bits of the accumulator.
        Accumulator |= quint32(Code) << Count;
        Count += Bits;
        while (Count >= 8) {
            Byte(quint8(Accumulator & 0xFF));
            Accumulator >>= 8;
            Count -= 8;
        }
    }
    void Finish()
    {
        // Pads the last partial byte with zero bits and sends out the open sub-block. It then
        // writes the zero-length block that ends the image data.
        if (Count > 0)
            Byte(quint8(Accumulator & 0xFF));
        Accumulator = 0;
        Count = 0;
        Flush();
        Out.append(char(0)); // block terminator
    }

private:
    void Byte(quint8 B)
    {
        Block.append(char(B));
        // A sub-block's length takes one byte, so a block is sent as soon as it holds 255 bytes.
        if (Block.size() == 255)
            Flush();
    }
    void Flush()
    {
        if (Block.isEmpty())
            return;
        Out.append(char(Block.size()));
        Out.append(Block);
        Block.clear();
    }
    QByteArray &Out;
    QByteArray Block;
    quint32 Accumulator = 0;
    int Count = 0;
};

void AppendWord(QByteArray &Out, int Value)
{
    // GIF numbers take two bytes, low byte first.
    Out.append(char(Value & 0xFF));
    Out.append(char((Value >> 8) & 0xFF));
}

} // namespace

QByteArray EncodeGif(const QImage &Picture)
{
    if (Picture.isNull())
        return QByteArray();
    // RGB32 gives one 32-bit QRgb per pixel, so each scanline can be read as an array. The top
    // byte is masked off below, so only the colour counts.
    const QImage image = Picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();

    // The palette: the picture's own colours when they fit, else a fixed 6 x 7 x 6 cube.
    std::vector<QRgb> palette;
    QHash<QRgb, int> own;
    bool fits = true;
    for (int y = 0; y < h && fits; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x] & 0xFFFFFF;
            if (own.contains(c))
                continue;
            // The 257th distinct colour ends the scan, and the remaining pixels are not examined.
            if (own.size() == 256) {
                fits = false;
                break;
            }
            own.insert(c, int(palette.size()));
            palette.push_back(c);
        }
    }
    // Rounds a component of 0 to 255 to the nearest of Levels steps. For example, level(128, 6) =
    // (640 + 127) / 255 = 3 and level(255, 6) = 5.
    const auto level = [](int Value, int Levels) { return (Value * (Levels - 1) + 127) / 255; };
    if (!fits) {
        palette.clear();
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b)
                    palette.push_back(qRgb(r * 255 / 5, g * 255 / 6, b * 255 / 5));
    }
    std::vector<quint8> indices(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x] & 0xFFFFFF;
            // The cube index is (r * 7 + g) * 6 + b, which matches the loop order above. The
            // largest index, (5 * 7 + 6) * 6 + 5 = 251, is the last of the 252 cube entries.
            indices[size_t(y) * size_t(w) + size_t(x)] = quint8(
                fits ? own.value(c) : (level(qRed(c), 6) * 7 + level(qGreen(c), 7)) * 6 + level(qBlue(c), 6));
        }
    }
    // The header declares 256 table entries, so a shorter palette is padded with black up to that
    // size.
    palette.resize(256, qRgb(0, 0, 0));

    QByteArray out("GIF89a");
    AppendWord(out, w);
    AppendWord(out, h);
    out.append(char(0xF7)); // global colour table of 256 entries, 8 bits per primary
    out.append(char(0));    // background colour
    out.append(char(0));    // no aspect ratio
    for (const QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(char(0x2C)); // image descriptor
    AppendWord(out, 0);
    AppendWord(out, 0);
    AppendWord(out, w);
    AppendWord(out, h);
    out.append(char(0)); // no local table, not interlaced

    // Eight-bit indices give a minimum code size of 8. Codes 256 and 257 are the clear and end
    // codes, and new strings start at 258. Twelve bits allow at most 4096 codes.
    constexpr int MinCodeSize = 8, Clear = 256, End = 257, MaxCodes = 4096;
    out.append(char(MinCodeSize));
    TGifCodeWriter codes(out);
    QHash<quint32, int> dictionary;
    dictionary.reserve(MaxCodes);
    int codeSize = MinCodeSize + 1;
    int next = End + 1;
    codes.Write(Clear, codeSize);
    int current = -1;
    for (const quint8 index : indices) {
        if (current < 0) {
            current = index;
            continue;
        }
        // A string is stored as its prefix code plus its last index. Prefix codes stay below 4096,
        // so the pair fits in 20 bits of the key.
        const quint32 key = (quint32(current) << 8) | index;
        const auto found = dictionary.constFind(key);
        if (found != dictionary.cend()) {
            current = found.value();
            continue;
        }
        // The current string plus this index is new. The code of the longest known prefix is
        // written out, and the longer string gets the next code.
        codes.Write(current, codeSize);
        dictionary.insert(key, next++);
        if (next == MaxCodes) {
            // The table is full: start again, as the reader does on the clear code.
            codes.Write(Clear, codeSize);
            dictionary.clear();
            codeSize = MinCodeSize + 1;
            next = End + 1;
        } else if (next > (1 << codeSize)) {
            ++codeSize;
        }
        current = index;
    }
    // For an empty picture, current stays at -1, so only the clear and end codes are written.
    if (current >= 0)
        codes.Write(current, codeSize);
    codes.Write(End, codeSize);
    codes.Finish();
    out.append(char(0x3B)); // trailer
    return out;
}

QByteArray EncodeStoredPicture(const QImage &Picture, const QString &FileNameOrExtension)
{
    const PictureKind kind = PictureKindForFile(FileNameOrExtension);
    const QImage canvas = NormalisePicture(Picture);
    if (canvas.isNull())
        return QByteArray();
    QByteArray data;
    switch (kind) {
    case PictureKindBitmap:
        data = Written(canvas, "BMP", -1);
        break;
    case PictureKindJpeg:
        data = Written(canvas, "JPEG", 100);
        break;
    case PictureKindGif:
        data = EncodeGif(canvas);
        break;
    case PictureKindPng:
        data = Written(canvas, "PNG", 0); // quality 0 is the strongest compression
        break;
    default:
        return QByteArray();
    }
    if (data.isEmpty())
        return QByteArray();
    // The kind byte comes first, so StoredPictureKind and DecodeStoredPicture can tell the format
    // without reading the data.
    return QByteArray(1, char(kind)) + data;
}

QImage DecodeStoredPicture(const QByteArray &Stored)
{
    const int kind = StoredPictureKind(Stored);
    // At least one byte must follow the kind byte. The readable check keeps kind within 0 to 5, so
    // formats is never indexed out of range or at the metafile's null entry.
    if (!IsReadablePictureKind(kind) || Stored.size() < 2)
        return QImage();
    static const char *const formats[] = {"BMP", "ICO", nullptr, "JPEG", "GIF", "PNG"};
    QImage image;
    if (!image.loadFromData(Stored.mid(1), formats[kind]))
        return QImage();
    return image;
}
