// The stored picture format: the 360 x 216 canvas, the kind byte and each kind's file format.
#include "core/PictureCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Gives a plain one-colour source whose placement on the canvas can be checked column by column.
// For example, a 500 x 500 red square leaves white side bands.
QImage Solid(int W, int H, QColor C)
{
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(C);
    return image;
}

// Three vertical bands of equal width: red, green, blue.
QImage Bands(int W, int H)
{
    // The band edges come from integer division. For W = 360 they fall at 120 and 240, so red
    // covers 0..119, green 120..239 and blue 240..359. For W = 999 they fall at 333 and 666.
    QImage image(W, H, QImage::Format_RGB32);
    for (int x = 0; x < W; ++x) {
        const QRgb c = x < W / 3 ? qRgb(255, 0, 0) : x < 2 * W / 3 ? qRgb(0, 255, 0) : qRgb(0, 0, 255);
        for (int y = 0; y < H; ++y)
            image.setPixel(x, y, c);
    }
    return image;
}

// The columns [From, To) of the image all hold Colour.
bool ColumnsAre(const QImage &Image, int From, int To, QRgb Colour, QString *Where)
{
    // Only the low 24 bits are compared, so alpha never causes a mismatch. On failure, Where names
    // the first differing pixel and its colour in hexadecimal.
    for (int x = From; x < To; ++x)
        for (int y = 0; y < Image.height(); ++y)
            if ((Image.pixel(x, y) & 0xFFFFFF) != (Colour & 0xFFFFFF)) {
                *Where = QStringLiteral("pixel %1,%2 is %3")
                             .arg(x)
                             .arg(y)
                             .arg(Image.pixel(x, y) & 0xFFFFFF, 6, 16);
                // The scan stops at the first mismatch, so Where describes only that pixel.
                return false;
            }
    return true;
}

} // namespace

// Each private slot is one test. A slot named X_data fills the table of rows that slot X runs once
// per row.
class TstPictureCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placement_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("drawn");
        // These rows expect the picture to be scaled until it is 216 high, and centred across 360.
        // 720 x 432 becomes 360 wide at x 0. 216 x 216 becomes 216 wide at (360 - 216) / 2 = 72.
        // 1000 x 100 becomes 2160 wide at -900, so both sides are cut. 100 x 1000 becomes 21.6,
        // rounded to 22, at 169.
        QTest::newRow("720x432 fills the canvas") << 720 << 432 << 0 << 360;
        QTest::newRow("square") << 216 << 216 << 72 << 216;
        QTest::newRow("very wide is cut both sides") << 1000 << 100 << -900 << 2160;
        QTest::newRow("tall") << 100 << 1000 << 169 << 22;
        // 36 x 22 scales to 353.45, which rounds to 353. That leaves (360 - 353) / 2 = 3.5, and
        // the expected 4 shows the half rounded up.
        QTest::newRow("half pixel rounds away") << 36 << 22 << 4 << 353;
    }
    void placement()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, left);
        QFETCH(int, drawn);
        const TPicturePlacement p = PicturePlacement(w, h);
        QCOMPARE(p.Left, left);
        QCOMPARE(p.DrawnWidth, drawn);
    }

    void canvas()
    {
        QString where;
        // A square picture: drawn 216 wide from x = 72; the side bands stay the fill colour.
        const QImage square = NormalisePicture(Solid(500, 500, Qt::red));
        QCOMPARE(square.size(), QSize(360, 216));
        // The canvas size and the 24-bit RGB888 format are the same whatever the source size or
        // format.
        QCOMPARE(square.format(), QImage::Format_RGB888);
        // The fill colour of the uncovered sides is white.
        QVERIFY2(ColumnsAre(square, 0, 72, qRgb(255, 255, 255), &where), qPrintable(where));
        QVERIFY2(ColumnsAre(square, 72, 288, qRgb(255, 0, 0), &where), qPrintable(where));
        QVERIFY2(ColumnsAre(square, 288, 360, qRgb(255, 255, 255), &where), qPrintable(where));
        // A 720 x 432 photo fills the canvas.
        QVERIFY2(ColumnsAre(NormalisePicture(Solid(720, 432, Qt::blue)), 0, 360, qRgb(0, 0, 255), &where),
                 qPrintable(where));
        // A very wide picture of three bands: only the middle band shows.
        QVERIFY2(ColumnsAre(NormalisePicture(Bands(999, 100)), 0, 360, qRgb(0, 255, 0), &where),
                 qPrintable(where));
        // A wide picture that is not cut: the bands in their places, fill above nothing.
        const QImage three = NormalisePicture(Bands(360, 216));
        // Columns 119, 120, 239 and 240 are left out. The check then holds even if scaling blends
        // neighbours at a band edge.
        QVERIFY2(ColumnsAre(three, 0, 119, qRgb(255, 0, 0), &where), qPrintable(where));
        QVERIFY2(ColumnsAre(three, 121, 239, qRgb(0, 255, 0), &where), qPrintable(where));
        QVERIFY2(ColumnsAre(three, 241, 360, qRgb(0, 0, 255), &where), qPrintable(where));
        // A null image gives a null result, not a white canvas.
        QVERIFY(NormalisePicture(QImage()).isNull());
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        // Upper-case extensions such as DIB, WMF and JPEG map to the same kinds as lower case.
        // Kind 1 is not produced from any of these names.
        QTest::newRow("bmp") << "a.bmp" << 0;
        QTest::newRow("dib upper case") << "A.DIB" << 0;
        QTest::newRow("emf") << "x.emf" << 2;
        QTest::newRow("wmf") << "x.WMF" << 2;
        QTest::newRow("jpg") << "p.jpg" << 3;
        QTest::newRow("jpeg") << "p.JPEG" << 3;
        QTest::newRow("jpe") << "p.jpe" << 3;
        QTest::newRow("gif") << "p.gif" << 4;
        // A dot in a folder name does not count. Only the extension of the last path part decides.
        QTest::newRow("png") << "C:/dir.x/p.Png" << 5;
        QTest::newRow("extension alone") << ".png" << 5;
        // Extensions without a kind, and names with no extension, give -1.
        QTest::newRow("tiff") << "p.tif" << -1;
        QTest::newRow("none") << "picture" << -1;
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(PictureKindForFile(name)), kind);
    }

    // Each written kind: the kind byte, then a file of that format holding the canvas.
    void storedRoundTrip_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("exact");
        // The exact flag is false only for JPEG, whose lossy compression cannot be compared pixel
        // for pixel.
        QTest::newRow("bmp") << ".bmp" << 0 << QByteArray("bmp") << true;
        QTest::newRow("jpeg") << ".jpeg" << 3 << QByteArray("jpeg") << false;
        QTest::newRow("gif") << ".gif" << 4 << QByteArray("gif") << true;
        QTest::newRow("png") << ".png" << 5 << QByteArray("png") << true;
    }
    void storedRoundTrip()
    {
        QFETCH(QString, ext);
        QFETCH(int, kind);
        QFETCH(QByteArray, format);
        QFETCH(bool, exact);
        const QImage source = Bands(360, 216);
        const QByteArray stored = EncodeStoredPicture(source, ext);
        // This rules out an empty result, or one holding little more than the kind byte.
        QVERIFY(stored.size() > 100);
        // The kind comes from the first byte of the stored data.
        QCOMPARE(StoredPictureKind(stored), kind);
        // The data after the kind byte is a file of the kind's own format.
        QByteArray file = stored.mid(1);
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        // The format is found from the file's own content, not from a name, so the bytes really
        // are a file of that format.
        QCOMPARE(QImageReader::imageFormat(&buffer), format);
        const QImage back = DecodeStoredPicture(stored);
        QCOMPARE(back.size(), QSize(360, 216));
        // The stored data holds the canvas, not the source, so the expected pixels come from the
        // normalised source.
        const QImage canvas = NormalisePicture(source);
        // One sample point falls in each band: x 10 in red, 180 in green and 350 in blue.
        for (const QPoint at : {QPoint(10, 10), QPoint(180, 100), QPoint(350, 200)}) {
            const QColor want = canvas.pixelColor(at), got = back.pixelColor(at);
            if (exact)
                QCOMPARE(got.rgb() & 0xFFFFFF, want.rgb() & 0xFFFFFF);
            else
                QVERIFY(qAbs(got.red() - want.red()) + qAbs(got.green() - want.green()) +
                            qAbs(got.blue() - want.blue()) <
                        24);
        }
    }

    void pngAtFullCompression()
    {
        QImage noisy(360, 216, QImage::Format_RGB32);
        // The image is mostly white with a few scattered pixels, so it compresses far below its
        // raw size.
        noisy.fill(Qt::white);
        for (int x = 0; x < 360; x += 3)
            noisy.setPixel(x, x % 216, qRgb(x % 256, 0, 0));
        QByteArray fast;
        QBuffer buffer(&fast);
        buffer.open(QIODevice::WriteOnly);
        // For Qt's PNG writer, quality 100 means the lowest compression level. That gives an
        // uncompressed size to compare against.
        QVERIFY(NormalisePicture(noisy).save(&buffer, "PNG", 100)); // no compression
        // The stored PNG, including its kind byte, must be under half that size.
        QVERIFY(EncodeStoredPicture(noisy, ".png").size() < fast.size() / 2);
    }

    // The GIF writer: exact colours up to 256 (with the code table filling and starting again),
    // the nearest palette colour beyond.
    void gif()
    {
        QImage many(300, 200, QImage::Format_RGB32);
        // A fixed seed makes the random pixel pattern, and any failure, repeatable.
        QRandomGenerator random(42);
        QList<QRgb> colours;
        // Each i has its own red value, so all 256 colours are distinct and fit one palette
        // exactly.
        for (int i = 0; i < 256; ++i)
            colours << qRgb(i, (i * 7) % 256, (i * 13) % 256);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                many.setPixel(x, y, colours.at(int(random.bounded(256))));
        QImage back;
        QVERIFY(back.loadFromData(EncodeGif(many), "GIF"));
        QCOMPARE(back.size(), many.size());
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if ((back.pixel(x, y) & 0xFFFFFF) != (many.pixel(x, y) & 0xFFFFFF))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));

        // Red runs over 256 values and green over 64 rows, so the image holds far more than 256
        // colours and the writer must fall back to nearest palette colours.
        QImage gradient(256, 64, QImage::Format_RGB32); // 256 x 64 colours
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x)
                gradient.setPixel(x, y, qRgb(x, y * 4, 255 - x));
        QVERIFY(back.loadFromData(EncodeGif(gradient), "GIF"));
        // A sample grid of every 7th row and 9th column keeps the check short. Red and blue may
        // differ by up to 26 and green by up to 22.
        for (int y = 0; y < 64; y += 7)
            for (int x = 0; x < 256; x += 9) {
                const QColor a = back.pixelColor(x, y), b = gradient.pixelColor(x, y);
                QVERIFY(qAbs(a.red() - b.red()) <= 26 && qAbs(a.green() - b.green()) <= 22 &&
                        qAbs(a.blue() - b.blue()) <= 26);
            }
        // A null image gives empty bytes, not a GIF with no pixels.
        QVERIFY(EncodeGif(QImage()).isEmpty());
    }

    // Stored kinds the screen cannot show give no picture; metafiles are not written.
    void unreadable()
    {
        const QByteArray png = EncodeStoredPicture(Solid(10, 10, Qt::red), ".png");
        QVERIFY(!DecodeStoredPicture(png).isNull());
        // A real PNG body is reused behind each kind byte. The null results therefore come from
        // the kind alone: metafile kind 2, and 6 and 255, which have no kind.
        for (const char kind : {char(2), char(6), char(255)})
            QVERIFY(DecodeStoredPicture(QByteArray(1, kind) + png.mid(1)).isNull());
        // Empty data, a kind byte with no body, and a body that is not an image all give a null
        // picture.
        QVERIFY(DecodeStoredPicture(QByteArray()).isNull());
        QVERIFY(DecodeStoredPicture(QByteArray(1, char(5))).isNull());
        QVERIFY(DecodeStoredPicture(QByteArray(1, char(5)) + "not a picture").isNull());
        // Writing gives empty bytes for a metafile extension, an unknown extension or a null
        // image.
        QVERIFY(EncodeStoredPicture(Solid(10, 10, Qt::red), ".emf").isEmpty());
        QVERIFY(EncodeStoredPicture(Solid(10, 10, Qt::red), ".tif").isEmpty());
        QVERIFY(EncodeStoredPicture(QImage(), ".png").isEmpty());
        // An icon (kind 1) is read back.
        QByteArray ico;
        QBuffer buffer(&ico);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(Solid(32, 32, Qt::green).save(&buffer, "ICO"));
        // The icon comes back at its own 32 x 32, so decoding does not place it on the 360 x 216
        // canvas.
        QCOMPARE(DecodeStoredPicture(QByteArray(1, char(1)) + ico).size(), QSize(32, 32));
        QVERIFY(IsReadablePictureKind(1) && !IsReadablePictureKind(2) && !IsReadablePictureKind(6));
    }
};

QTEST_MAIN(TstPictureCodec)
#include "tst_picturecodec.moc"
