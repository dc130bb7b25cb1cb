// The reference data delivered with the program, read through the real embedded engine from a
// fresh copy of the delivered database: the master sire list as the association's update file
// data/Sires.txt holds it, with NAAB codes, registrations, breeds and countries the rules and
// the reference tables accept; one preview picture per code the tag type screen can ask for,
// in the tag's colour and shape; the calf name lists of CorvantaFiles/; the version stamps.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "Identifiers.h"
#include "TarvoDataModule.h"
#include "TarvoLanguage.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// The rows of a query, values joined by ",".
QStringList Rows(const QString &sql)
{
    return QueryRows(sql, {}, u',');
}

int Count(const QString &sql)
{
    const QStringList rows = Rows(sql);
    return rows.size() == 1 ? rows.first().toInt() : -1;
}

QStringList SireFileLines()
{
    const QString text = QString::fromLatin1(ReadAll(TARVO_SOURCE_DIR "/data/Sires.txt"));
    QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    for (QString &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// The colour a tag colour code stands for, judged from a pixel the way a person would name it.
bool LooksLike(QChar code, const QColor &c)
{
    const int r = c.red(), g = c.green(), b = c.blue();
    switch (code.toLatin1()) {
    case 'W':
        return r > 225 && g > 225 && b > 225;
    case 'Y':
        return r > 200 && g > 170 && b < 100;
    case 'O':
        return r > 200 && g > 70 && g < 170 && b < 80;
    case 'B':
        return b > 150 && r < 100 && b > g + 40;
    case 'R':
        return r > 170 && g < 90 && b < 90;
    case 'G':
        return g > 120 && r < 110 && b < 110;
    case 'P':
        return r > 90 && b > 120 && g < 100 && r < 200;
    case 'I':
        return r > 200 && g > 100 && g < 190 && b > 140;
    }
    return false;
}

const QString ColourCodes = QStringLiteral("WYOBRGPI");

// Every picture code the tag type screen can ask for: a front is size, print format and colour
// (Button and Junior only with their one format, index 0; Large with the first four formats;
// Maxi with all five), the EID front is "EID"; a back is "B", the back code and the colour.
QStringList ScreenPictureCodes()
{
    const QString formats = QStringLiteral("MTX12"); // picture codes of the Maxi list
    QStringList codes;
    for (const QChar colour : ColourCodes) {
        for (const auto &[size, nFormats] :
             {std::pair{'M', 1}, std::pair{'J', 1}, std::pair{'L', 4}, std::pair{'X', 5}})
            for (int f = 0; f < nFormats; ++f)
                codes << QString(QLatin1Char(size)) + formats.at(f) + colour;
        codes << "BB" + QString(colour) << "BL" + QString(colour);
    }
    codes << "EID";
    return codes;
}

struct Picture {
    QString description;
    QImage image;
};

QHash<QString, Picture> ReadPictures()
{
    QHash<QString, Picture> out;
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec("Select FTAGNMBR, FTAGDESC, FTAGIMAG From TAG_PICTURES"))
        qWarning() << q.lastError().text();
    while (q.next()) {
        Picture p;
        p.description = q.value(1).toString();
        p.image.loadFromData(q.value(2).toByteArray(), "PNG");
        out.insert(q.value(0).toString().trimmed(), p);
    }
    return out;
}

// The pixels the piece covers, its bounding box, and the share of the box it fills.
struct Coverage {
    int area = 0;
    int width = 0;
    int height = 0;
    double boxFill = 0;
    bool round() const { return std::abs(width - height) <= 2 && boxFill > 0.74 && boxFill < 0.82; }
};
Coverage Measure(const QImage &image)
{
    Coverage c;
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) {
                ++c.area;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= left) {
        c.width = right - left + 1;
        c.height = bottom - top + 1;
        c.boxFill = double(c.area) / (c.width * c.height);
    }
    return c;
}

} // namespace

class TestRefData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        LoadReferenceArrays();
        QVERIFY(!BreedCodes.isEmpty());
    }
    void cleanupTestCase() { m_folder.reset(); }

    // The table holds the file, every line and every value, no more and no less.
    void siresAreTheDeliveredFile()
    {
        QStringList lines = SireFileLines();
        QVERIFY2(lines.size() >= 2500, qPrintable(QString::number(lines.size())));
        const QStringList rows = Rows("Select FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, "
                                      "FSHONAME, FLONNAME, FUSENAME From MASTER_SIRES Order By FREGNAAB");
        QCOMPARE(rows.size(), lines.size());
        std::sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
            return a.section(',', 3, 3) < b.section(',', 3, 3);
        });
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i), lines.at(i));
        // Names with the characters that quoting would trip over arrive intact.
        for (const QString mark : {"'", "&"}) {
            QSqlQuery q = DmdTarvoData->newQuery();
            q.prepare("Select Count(*) From MASTER_SIRES Where FLONNAME Containing :FMARK");
            q.bindValue(":FMARK", mark);
            QVERIFY(q.exec() && q.next());
            QVERIFY2(q.value(0).toInt() > 0, qPrintable(mark));
        }
    }

    void sireCodesAgreeWithTheirParts()
    {
        QSqlQuery q = DmdTarvoData->newQuery();
        QVERIFY(q.exec("Select FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB From MASTER_SIRES"));
        int rows = 0;
        while (q.next()) {
            ++rows;
            const QString naab = q.value(3).toString().trimmed();
            const QString built = QString("%1%2%3")
                                      .arg(q.value(0).toInt(), 3, 10, QChar('0'))
                                      .arg(q.value(1).toString().trimmed())
                                      .arg(q.value(2).toInt(), 5, 10, QChar('0'));
            QCOMPARE(naab, built);
            QVERIFY2(IsValidNAABID(naab), qPrintable(naab));
            QVERIFY2(ExpandNAAB(naab) == naab, qPrintable(naab));
        }
        QVERIFY(rows > 0);
        QCOMPARE(Count("Select Count(Distinct FREGNAAB) From MASTER_SIRES"), rows);
        // Studs across the NAAB range, the common breeds, and mostly Holsteins.
        QVERIFY(Count("Select Count(Distinct FSTUDCOD) From MASTER_SIRES") >= 15);
        QVERIFY(Count("Select Count(*) From MASTER_SIRES Where FSTUDCOD > 199") > 0);
        for (const char *breed : {"HO", "JE", "BS", "AY", "GU", "MS", "WW"})
            QVERIFY2(Count(QString("Select Count(*) From MASTER_SIRES Where FBREECOD = '%1'").arg(breed)) >=
                         20,
                     breed);
        QVERIFY(Count("Select Count(*) From MASTER_SIRES Where FBREECOD = 'HO'") * 2 > rows);
    }

    void sireBreedsAndCountriesAreKnown()
    {
        QCOMPARE(Rows("Select Distinct S.FBREECOD From MASTER_SIRES S Where Not Exists "
                      "(Select 1 From BREEDS B Where B.FBREECOD = S.FBREECOD)"),
                 QStringList());
        QCOMPARE(Rows("Select Distinct S.FSIRCOUN From MASTER_SIRES S Where Not Exists "
                      "(Select 1 From COUNTRIES C Where C.FCOUNCOD = S.FSIRCOUN)"),
                 QStringList());
        QVERIFY(Count("Select Count(Distinct FSIRCOUN) From MASTER_SIRES") >= 8);
        QVERIFY(Count("Select Count(*) From MASTER_SIRES Where FSIRCOUN = 'USA'") * 2 >
                Count("Select Count(*) From MASTER_SIRES"));
    }

    // US sires carry an association number, a national ID with its check digit, or the
    // 12-digit part of an 840 RFID number; others a foreign ID. Every one is what the sire
    // editor accepts for its country, and the names fit the rules of the sire fields.
    void sireRegistrationsAndNames()
    {
        QSqlQuery q = DmdTarvoData->newQuery();
        QVERIFY(
            q.exec("Select FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, FLONNAME, FUSENAME From MASTER_SIRES"));
        QSet<QString> kinds;
        while (q.next()) {
            const QString naab = q.value(0).toString().trimmed();
            const QString reg = q.value(1).toString().trimmed();
            const QString country = q.value(2).toString().trimmed();
            const QString why = naab + ' ' + reg + ' ' + country;
            QVERIFY2(!reg.isEmpty() && reg.front() != '0', qPrintable(why));
            if (country == "USA") {
                QString kind;
                if (IsValidCorvantaID(reg) && reg.size() >= 6)
                    kind = "association";
                else if (reg.size() == 9 && IsValidAmericanID(reg) && NeedsCheckDigit(reg.toLongLong()))
                    kind = "national";
                else if (reg.size() == 10 && IsValidIsoCode(QString("840") + reg.rightJustified(12, '0')))
                    kind = "rfid";
                QVERIFY2(!kind.isEmpty(), qPrintable(why));
                kinds << kind;
            } else {
                QVERIFY2(IsValidForeignID(reg), qPrintable(why));
            }
            QVERIFY2(reg.size() == 10 || IsValidRegistrationNumberForCode(reg, country), qPrintable(why));

            const QString shortName = q.value(3).toString(), longName = q.value(4).toString(),
                          useName = q.value(5).toString();
            QVERIFY2(!shortName.isEmpty() && shortName.size() <= 20 && !shortName.contains('#'),
                     qPrintable(why));
            QVERIFY2(!useName.isEmpty() && useName.size() <= 20, qPrintable(why));
            QVERIFY2(!longName.isEmpty() && longName.size() <= 30, qPrintable(why));
            for (const QString &name : {shortName, longName, useName})
                QVERIFY2(name == name.toUpper() && name == name.trimmed(), qPrintable(why + ' ' + name));
            // The short and use names become parts of calf names: no apostrophe, no BULL.
            for (const QString &name : {shortName, useName})
                QVERIFY2(!name.contains('\'') && !name.contains("BULL"), qPrintable(why + ' ' + name));
        }
        QCOMPARE(kinds, (QSet<QString>{"association", "national", "rfid"}));
    }

    // Some bulls are marketed under several NAAB codes: one registration, the same bull.
    void sireUnderSeveralNaabCodes()
    {
        const QStringList shared =
            Rows("Select FREGNUMB From MASTER_SIRES Group By FREGNUMB Having Count(*) > 1");
        QVERIFY2(shared.size() >= 20, qPrintable(QString::number(shared.size())));
        QVERIFY(Count("Select Count(*) From (Select FREGNUMB From MASTER_SIRES Group By FREGNUMB "
                      "Having Count(*) > 2)") > 0);
        // The same breed, country and names under each code, never the same stud twice.
        QCOMPARE(Rows("Select FREGNUMB From MASTER_SIRES Group By FREGNUMB Having "
                      "Count(Distinct FBREECOD) > 1 Or Count(Distinct FSIRCOUN) > 1 Or Count(Distinct "
                      "FSHONAME) > 1 "
                      "Or Count(Distinct FLONNAME) > 1 Or Count(Distinct FSTUDCOD) < Count(*)"),
                 QStringList());
        // A registration found once through the chooser's query lists all its codes.
        QSqlQuery q = DmdTarvoData->newQuery();
        q.prepare("Select FREGNAAB From MASTER_SIRES Where FREGNUMB = :FREGNUMB Order by FREGNAAB");
        q.bindValue(":FREGNUMB", shared.first());
        QVERIFY(q.exec());
        int codes = 0;
        while (q.next())
            ++codes;
        QVERIFY(codes >= 2);
    }

    void everyPictureTheScreenAsksFor_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QChar>("colour");
        for (const QString &code : ScreenPictureCodes())
            QTest::newRow(qPrintable(code)) << code << (code == "EID" ? QChar('W') : code.at(2));
    }
    void everyPictureTheScreenAsksFor()
    {
        QFETCH(QString, code);
        QFETCH(QChar, colour);
        static const QHash<QString, Picture> pictures = ReadPictures();
        QVERIFY2(pictures.contains(code), qPrintable(code));
        const Picture &p = pictures.value(code);
        QVERIFY(!p.description.trimmed().isEmpty());
        QVERIFY(!p.image.isNull());
        const QColor middle = p.image.pixelColor(p.image.width() / 2, p.image.height() / 2);
        QCOMPARE(middle.alpha(), 255);
        QVERIFY2(LooksLike(colour, middle), qPrintable(middle.name()));
        // The background around the piece is transparent.
        QCOMPARE(p.image.pixelColor(0, p.image.height() - 1).alpha(), 0);
    }

    // Nothing beyond those codes, each picture its own, and the two lists of the screen (fronts
    // by their second letter, backs by back code and colour) find what they should.
    void picturesAsTheScreenListsThem()
    {
        const QStringList expected = ScreenPictureCodes();
        QStringList stored = Rows("Select FTAGNMBR From TAG_PICTURES");
        std::sort(stored.begin(), stored.end());
        QStringList sorted = expected;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(stored, sorted);
        QSet<QByteArray> images;
        QSqlQuery q = DmdTarvoData->newQuery();
        QVERIFY(q.exec("Select FTAGIMAG From TAG_PICTURES"));
        while (q.next())
            images.insert(q.value(0).toByteArray());
        QCOMPARE(images.size(), expected.size());
        QCOMPARE(Count("Select Count(*) From TAG_PICTURES Where Char_Length(FTAGDESC) > 30"), 0);

        QCOMPARE(
            Count(
                "Select Count(*) From TAG_PICTURES Where SubString(FTAGNMBR From 2 For 1) Not In ('B', 'L')"),
            8 + 8 + 1 + 32 + 40);
        for (const QChar colour : ColourCodes) {
            q.prepare(
                "Select FTAGNMBR From TAG_PICTURES Where SubString(FTAGNMBR From 2 For 1) In ('B', 'L') "
                "And SubString(FTAGNMBR From 3 For 1) = :FCOLOR Order By FTAGNMBR");
            q.bindValue(":FCOLOR", QString(colour));
            QVERIFY(q.exec());
            QStringList backs;
            while (q.next())
                backs << q.value(0).toString().trimmed();
            QCOMPARE(backs, (QStringList{"BB" + QString(colour), "BL" + QString(colour)}));
        }
    }

    // Round buttons, and panels that grow from Junior to Large to Maxi.
    void pictureShapes()
    {
        const QHash<QString, Picture> pictures = ReadPictures();
        for (const QChar colour : ColourCodes) {
            const auto area = [&](const QString &code) {
                return Measure(pictures.value(code + colour).image);
            };
            const Coverage button = area("MM"), junior = area("JM"), large = area("LT"), maxi = area("XT"),
                           buttonBack = area("BB"), largeBack = area("BL");
            QVERIFY(button.round());
            QVERIFY(buttonBack.round());
            // Panels hang from a neck: taller than wide; the large back is a wide flat piece.
            for (const Coverage &panel : {junior, large, maxi})
                QVERIFY2(panel.height > panel.width * 1.1,
                         qPrintable(QString("%1x%2").arg(panel.width).arg(panel.height)));
            QVERIFY(largeBack.width > largeBack.height && largeBack.boxFill > 0.9);
            QVERIFY(button.area < junior.area);
            QVERIFY(junior.area < large.area);
            QVERIFY(large.area < maxi.area);
            QVERIFY(buttonBack.area < largeBack.area);
            // All print formats of one size share its outline.
            for (const QString format : {"M", "X", "1"})
                QCOMPARE(area("L" + format).area, large.area);
        }
        QVERIFY(Measure(pictures.value("EID").image).round());
    }

    void nameLists_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("boys") << "boynames.txt";
        QTest::newRow("girls") << "girlnames.txt";
    }
    void nameLists()
    {
        QFETCH(QString, file);
        const QByteArray delivered = ReadAll(TARVO_PROGRAM_DIR "/CorvantaFiles/" + file);
        QCOMPARE(delivered, ReadAll(TARVO_SOURCE_DIR "/data/names/" + file));
        QVERIFY(delivered.endsWith('\n'));
        const QStringList names = QString::fromLatin1(delivered).split('\n');
        QSet<QString> seen;
        static const QRegularExpression plain("^[A-Z][a-z]{1,11}$");
        for (qsizetype i = 0; i < names.size() - 1; ++i) {
            const QString &name = names.at(i);
            QVERIFY2(plain.match(name).hasMatch(), qPrintable(QString("line %1: '%2'").arg(i + 1).arg(name)));
            QVERIFY2(!name.toUpper().contains("BULL"), qPrintable(name));
            QVERIFY2(!seen.contains(name.toUpper()), qPrintable(name)); // the reader upper-cases
            seen.insert(name.toUpper());
        }
        QVERIFY2(seen.size() >= 250, qPrintable(QString::number(seen.size())));
    }

    // A stamp of 0 never asks the association for newer tables.
    void versionStampsAskForUpdates()
    {
        const QStringList row =
            Rows("Select FSIRESMT, FBREEDMT, FCOUNTMT, FHLPDCMT From UPDATES_CTL Where FUPDTKEY = 1");
        QCOMPARE(row.size(), 1);
        for (const QString &stamp : row.first().split(','))
            QVERIFY2(stamp.toInt() > 0, qPrintable(row.first()));
    }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

QTEST_GUILESS_MAIN(TestRefData)
#include "tst_refdata.moc"
