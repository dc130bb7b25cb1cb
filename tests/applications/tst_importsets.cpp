// The parsers of the import layouts, on small fixture files (Windows-1252 with CR LF, LF alone,
// UTF-8 with and without a byte-order mark), and the pure rules they share: tag IDs, sires,
// dams and the CM assessment. No database: the breed and country arrays are set here.
#include "TestSupport.h"
#include "applications/import/ImportSets.h"
#include "core/TarvoLanguage.h"
#include "rules/Identifiers.h"

#include <QtTest>

namespace {

// The source-folder macro is joined to the literal at compile time, so fixtures are read from the
// checked-out tree rather than from the build folder; Name is appended as given.
QString Fixture(const QString &Name)
{
    return QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/import/") + Name;
}

// An invalid date becomes "-" instead of an empty string, so an expected value can require that no
// date was parsed, as the flexible row with a bad date does with Birth=-.
QString Date(const QDate &D)
{
    return D.isValid() ? D.toString(Qt::ISODate) : QStringLiteral("-");
}

// Flags become Y or N so they compare as text like every other value; Ears joins two of them, so
// "YY" means LeftEar and RighEar are both set.
QString B(bool V)
{
    return V ? QStringLiteral("Y") : QStringLiteral("N");
}

// One value of a record by a short name.
QString Value(const TImportRecord &R, const QString &Key)
{
    // Every key is formatted on each call. Compound keys join two fields: Tat=2/-1 is LeftTat 2
    // and RighTat -1, and Recip=987654/CAN is the recipient ID followed by its country.
    const QHash<QString, QString> v{{"Dropped", B(R.Dropped)},
                                    {"Rejected", B(R.Rejected)},
                                    {"Mngmt", R.MngmtId},
                                    {"Barn", R.BarName},
                                    {"USDA", R.USDACod},
                                    {"AmID", R.AmIDCod},
                                    {"RFID", R.RFIDAIN},
                                    {"Name", R.CalfNam},
                                    {"Country", R.CounCod},
                                    {"Sex", R.CalfSex},
                                    {"IDOpt", QString::number(R.IDOption)},
                                    {"Reg", QString::number(R.RegType)},
                                    {"Ped", QString::number(R.PedReqt)},
                                    {"Col", QString::number(R.CalfCol)},
                                    {"Calves", QString::number(R.NumCalv)},
                                    {"Oppt", B(R.OpptSex)},
                                    {"Breeding", QString::number(R.BreeTyp)},
                                    {"ET", QString::number(R.AETType)},
                                    {"Ears", B(R.LeftEar) + B(R.RighEar)},
                                    {"Tat", QString::number(R.LeftTat) + u'/' + QString::number(R.RighTat)},
                                    {"Frz", QString::number(R.LeftFrz) + u'/' + QString::number(R.RighFrz)},
                                    {"SireNaab", R.Sire.Naab},
                                    {"SireReg", R.Sire.Reg},
                                    {"SireCty", R.Sire.Country},
                                    {"PrevNaab", R.PrevSire.Naab},
                                    {"PrevReg", R.PrevSire.Reg},
                                    {"Dam", R.Dam.ID},
                                    {"DamBreed", R.Dam.Breed},
                                    {"DamCty", R.Dam.Country},
                                    {"DamBarn", R.DamBarn},
                                    {"Recip", R.RecipID + u'/' + R.RecCtry},
                                    {"Birth", Date(R.DatBirt)},
                                    {"Service", Date(R.SerDate)},
                                    {"Prev", Date(R.PrevDat)},
                                    {"Recovery", Date(R.RecDate)},
                                    {"Transfer", Date(R.TranDat)}};
    // A key missing from the table yields "<unknown key>", which no expected value holds, so a
    // misspelt key in layouts_data fails instead of matching an empty field.
    return v.value(Key, QStringLiteral("<unknown key>"));
}

// The parsed records show these values where the line gives none: the second generic row expects
// IDOpt=8, Reg=1 and Ped=2, exactly these, while the first row's IDOpt=4, Reg=0 and Ped=0 come
// from its own line.
TImportDefaults Defaults()
{
    TImportDefaults d;
    d.RegType = 1;
    d.PedReqt = 2;
    d.IDOption = 8;
    return d;
}

} // namespace

// QtTest runs each slot once per row of its matching _data slot; the breed and country lists the
// parsers read are set once in initTestCase, before any slot runs.
class TestImportSets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all slots. The expected values rely on these entries, e.g. DamBreed=JE and
    // DamCty=CAN need JE and CAN in the lists, and BreedOfLetter must find HO and AY.
    void initTestCase()
    {
        BreedCodes = QStringList{"AN", "AY", "BS", "GU", "HH", "HO", "JE", "MO", "MS", "NR", "WW", "XX"};
        CountryCodes = QStringList{"CAN", "DEU", "MEX", "USA"};
        ClearNAABCaches();
    }

    // Each fixture line gives the records and values its layout's positions say.
    void layouts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("program"); // -1 flexible
        QTest::addColumn<int>("line");    // 1-based
        // How many records the chosen line must yield; 0 ends the row right after the count check,
        // so index and expected are then not read.
        QTest::addColumn<int>("records");
        // Which of the line's records the values are read from; the DairyPlan twin line is checked
        // twice, with 0 and 1.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected"); // Key=Value;...

        // The RFID is compared as text with its leading zero, so a parse of that field into a
        // number would fail this row.
        QTest::newRow("generic: every position, Windows-1252 PEÑA, ET with IVF, RFID with a leading zero")
            << "pcdart.hfr" << 0 << 1 << 1 << 0
            << "Dropped=N;Mngmt=12345;IDOpt=4;Barn=PEÑA;RFID=012345678901234;AmID=;Name=BELLA;Birth=2024-03-"
               "15;"
               "Col=1;Sex=F;SireNaab=007HO12345;Dam=123456789;DamBreed=HO;DamCty=USA;Breeding=2;ET=3;"
               "Service=2023-06-01;Calves=2;Oppt=Y;Recovery=2023-05-20;Transfer=2023-05-25;Recip=987654/CAN;"
               "Ped=0;Reg=0;DamBarn=MAMA";
        // SireNaab is expected empty while SireReg and SireCty are set, and IDOpt, Reg and Ped
        // equal Defaults(), because this line gives none of them.
        QTest::newRow("generic: natural service, Canadian tag, interbreed sire, USA00 replaced")
            << "pcdart.hfr" << 0 << 2 << 1 << 0
            << "Mngmt=654;Barn=84000X;AmID=123456;Country=CAN;Ears=YY;Tat=2/"
               "-1;Sex=M;SireNaab=;SireReg=123456789;"
               "SireCty=USA;Prev=2023-01-01;Service=2023-03-01;Breeding=1;Calves=1;Oppt=N;IDOpt=8;Reg=1;Ped="
               "2";
        // With records 0 the index and expected columns are never read by layouts().
        QTest::newRow("generic: a line of only commas gives nothing")
            << "pcdart.hfr" << 0 << 3 << 0 << 0 << "";
        // The line still yields one record, with Dropped=Y and Rejected=N, so a dropped line and a
        // rejected one are told apart by these flags and not by the count.
        QTest::newRow("generic: no usable management ID is dropped uncounted")
            << "pcdart.hfr" << 0 << 4 << 1 << 0 << "Dropped=Y;Rejected=N;Barn=NOID";
        QTest::newRow("generic: last six characters, Jersey dam in Canada, Herdbook by Q")
            << "pcdart.hfr" << 0 << 5 << 1 << 0
            << "Mngmt=234567;IDOpt=8;Dam=42;DamBreed=JE;DamCty=CAN;Reg=1;Frz=2/-1";
        // The same fixture line is read with program 1 here and with program 3 in the next row:
        // only this variant yields AmID 987654 and Country CAN, the other leaves AmID empty and
        // Country USA.
        QTest::newRow("305 variant: VASK dropped from position 10, LF line ends")
            << "dc305.hfr" << 1 << 1 << 1 << 0
            << "Mngmt=77;AmID=987654;Country=CAN;SireNaab=200HO00001;Breeding=0";
        QTest::newRow("generic layout keeps VASK: no ID")
            << "dc305.hfr" << 3 << 1 << 1 << 0 << "Mngmt=77;AmID=;Country=USA";
        QTest::newRow("Heifer98: sire and dam variants")
            << "heifer98.hfr" << 5 << 1 << 1 << 0
            << "Mngmt=5;SireReg=123456;SireCty=USA;Dam=42;DamCty=CAN;DamBreed=HO";
        // The byte-order mark must not stay in front of the first field, or Mngmt would not
        // compare equal to 012345; the padding zeros of the ID are kept.
        QTest::newRow("DHIPlus: padded management ID, UTF-8 byte-order mark")
            << "dhiplus.dat" << 2 << 1 << 1 << 0
            << "Mngmt=012345;Barn=DAISY;Birth=2024-04-01;Sex=M;AmID=5123456;Country=CAN;SireNaab=007HO08190;"
               "Dam=CM4321;DamBarn=MOM;Service=2023-07-01;PrevNaab=200HO01234;Breeding=1;Prev=2023-06-15";
        // Both twin records repeat the line's birth date, dam barn, dam and sire, and differ in
        // Mngmt, Sex and RFID, with Calves=2 and Oppt=Y on each.
        QTest::newRow("DairyPlan: the twin line gives two calves (first)")
            << "dairyplan.txt" << 7 << 1 << 2 << 0
            << "Mngmt=501;Sex=F;RFID=012345678901234;Calves=2;Oppt=Y;Birth=2024-03-15;DamBarn=ÑANDU;Dam="
               "HO000777;"
               "DamBreed=HO;SireNaab=007HO08190;Service=2023-06-01";
        QTest::newRow("DairyPlan: the twin line gives two calves (twin)")
            << "dairyplan.txt" << 7 << 1 << 2 << 1
            << "Mngmt=502;Sex=M;RFID=840003000000001;Calves=2;Oppt=Y;Birth=2024-03-15;DamBarn=ÑANDU;"
               "Dam=HO000777;SireNaab=007HO08190";
        QTest::newRow("DairyPlan: a management ID that is not a number is rejected")
            << "dairyplan.txt" << 7 << 2 << 1 << 0 << "Rejected=Y";
        QTest::newRow("DairyPlan: dam barn of position 10, national ID")
            << "dairyplan.txt" << 7 << 3 << 1 << 0
            << "Mngmt=503;Sex=M;AmID=123456789;DamBarn=BARN2;Birth=2024-03-17";
        // Flexible rows use program -1; the expected keys follow the order of flex.Items set in
        // layouts(): management ID, birth, sex, twin sex (Oppt), dam and its country, sire and its
        // country, national ID (AmID) and barn.
        QTest::newRow("flexible: items in their order, derived after the line")
            << "flexible.txt" << -1 << 1 << 1 << 0
            << "Mngmt=601;Birth=2024-03-05;Sex=F;Oppt=Y;Dam=CM42;DamBreed=HO;DamCty=CAN;SireReg=123456789;"
               "SireCty=CAN;AmID=123456;Barn=BARN;Rejected=N";
        QTest::newRow("flexible: a management ID out of range is rejected")
            << "flexible.txt" << -1 << 2 << 1 << 0 << "Rejected=Y";
        // A twin sex of F against a male calf gives Oppt=Y, and the unparsable date leaves Birth
        // invalid, shown as "-".
        QTest::newRow("flexible: a bad date gives none; F twin of a male is opposite")
            << "flexible.txt" << -1 << 3 << 1 << 0 << "Mngmt=602;Birth=-;Sex=M;Oppt=Y";
    }
    // Reads the whole fixture, picks one 1-based line and parses it alone, so each row checks one
    // line with nothing carried over from the others.
    void layouts()
    {
        QFETCH(QString, file);
        QFETCH(int, program);
        QFETCH(int, line);
        QFETCH(int, records);
        QFETCH(int, index);
        QFETCH(QString, expected);

        QStringList lines;
        QString error;
        // The reader's error text is the failure message, so a missing or unreadable fixture names
        // its cause.
        QVERIFY2(ReadImportLines(Fixture(file), lines, &error), qPrintable(error));
        // Guards the lines[line - 1] index below; every row numbers lines from 1, so only the
        // upper bound is checked.
        QVERIFY(line <= lines.size());
        // Built for every row; only the flexible rows expect values in this order, parsed with the
        // ';' delimiter and date format 7.
        TFlexLayout flex;
        flex.Items = {FlexMngmtId, FlexBirth,       FlexSex,      FlexTwinSex, FlexDam, FlexDamCountry,
                      FlexSireReg, FlexSireCountry, FlexNational, FlexNull,    FlexBarn};
        flex.Delimiters = QStringLiteral(";");
        flex.DateFormat = 7; // MM/DD/YYYY
        // A negative program selects the flexible layout; the number itself is passed on too.
        const QList<TImportRecord> got =
            ParseImportLine(lines[line - 1], program < 0, program, flex, Defaults());
        // The count is checked first, so got[index] below is in range for every row whose index is
        // below its records.
        QCOMPARE(got.size(), records);
        if (records == 0)
            return;
        // Pairs are split on ';' and each on its first '=', so a value may hold '=' but not ';',
        // and "AmID=" requires an empty value; SkipEmptyParts lets an expected string end in ';'.
        for (const QString &pair : expected.split(u';', Qt::SkipEmptyParts)) {
            const QString key = pair.section(u'=', 0, 0), want = pair.section(u'=', 1);
            // The message names the key with both values, so one failing key in a long expected
            // string is easy to find.
            QVERIFY2(Value(got[index], key) == want,
                     qPrintable(key + ": got '" + Value(got[index], key) + "', want '" + want + "'"));
        }
    }

    // Line ends and encodings: every fixture reads to the same lines whatever its bytes.
    void reading_data()
    {
        // Raw bytes written to a file unchanged, so the reader sees exactly these line ends and
        // encodings.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // The literal is split after the escape because a hex escape takes every following hex
        // digit, and A is one; without the split the A would be swallowed into the escaped
        // character.
        QTest::newRow("Windows-1252, CR LF") << QByteArray("1,PE\xD1"
                                                           "A\r\n2,B\r\n")
                                             << QStringList{"1,PEÑA", "2,B"};
        QTest::newRow("LF, no end on the last line") << QByteArray("1,A\n2,B") << QStringList{"1,A", "2,B"};
        // Split for the same reason after the last escape; the mark must not reach the text, as
        // the only line is expected to start with 1.
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                  "1,PE\xC3\x91"
                                                                  "A\r\n")
                                                    << QStringList{"1,PEÑA"};
        // No split is needed here since U is not a hex digit; a lone CR must also end a line,
        // giving two lines.
        QTest::newRow("UTF-8 without mark, CR alone")
            << QByteArray("1,\xC3\x91U\r2") << QStringList{"1,ÑU", "2"};
        // The blank middle line stays as an empty string in its place, so line numbers counted by
        // layouts() keep matching the file.
        QTest::newRow("empty line kept in place")
            << QByteArray("1\r\n\r\n3\r\n") << QStringList{"1", "", "3"};
    }
    // Writes each row's bytes to a new temporary file, reads them back, and then checks that
    // reading a file that does not exist fails with an error text.
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        // QTemporaryDir removes the folder and the file in it when it goes out of scope at the end
        // of the row.
        QTemporaryDir dir;
        // The file name holds an apostrophe, so the read must also succeed with such a character
        // in the path.
        const QString path = dir.filePath("it's.csv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QStringList got;
        // The error pointer is left out here; the call below passes one to read the failure text.
        QVERIFY(ReadImportLines(path, got));
        QCOMPARE(got, lines);
        QString error;
        // The same list is passed again; only the false result and a non-empty error are required,
        // not what the list then holds.
        QVERIFY(!ReadImportLines(dir.filePath("missing.csv"), got, &error));
        QVERIFY(!error.isEmpty());
    }

    // Expected AmID, USDA code and country for each raw tag value; a country of "-" means the
    // decoder must leave the country preset by tagIds() alone.
    void tagIds_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("amid");
        QTest::addColumn<QString>("usda");
        QTest::addColumn<QString>("country");
        QTest::newRow("6 digits: Canadian") << "123456"
                                            << "123456"
                                            << ""
                                            << "CAN";
        // The 40 prefix is dropped, leaving six digits, while in the next row the 46 prefix keeps
        // its 6, leaving seven; both rows give CAN.
        QTest::newRow("8 digits 40: Canadian 6") << "40123456"
                                                 << "123456"
                                                 << ""
                                                 << "CAN";
        QTest::newRow("8 digits 46: Canadian 7") << "46123456"
                                                 << "6123456"
                                                 << ""
                                                 << "CAN";
        // The input has eleven characters with leading zeros; the expected AmID is its last eight
        // digits, 12345678, which is below 50,000,000, and the country USA.
        QTest::newRow("8 digits below 50,000,000: USA") << "00012345678"
                                                        << "12345678"
                                                        << ""
                                                        << "USA";
        // 98765430 is above 50,000,000 and is kept whole as the AmID, with USA as country.
        QTest::newRow("8 digits above 50,000,000: an American ID") << "98765430"
                                                                   << "98765430"
                                                                   << ""
                                                                   << "USA";
        // A seven-digit value sets nothing: both codes stay empty and the preset "-" country is
        // kept.
        QTest::newRow("7 digits: ignored") << "1234567"
                                           << ""
                                           << ""
                                           << "-";
        // The letters are upper-cased and the value goes to USDACod, never to AmIDCod.
        QTest::newRow("USDA tag") << "12abc3456"
                                  << ""
                                  << "12ABC3456"
                                  << "USA";
    }
    void tagIds()
    {
        QFETCH(QString, value);
        QFETCH(QString, amid);
        QFETCH(QString, usda);
        QFETCH(QString, country);
        TImportRecord r;
        // Preset to "-" so the seven-digit row can show that the decoder left the country
        // untouched.
        r.CounCod = QStringLiteral("-");
        DecodeTagID(value, r);
        QCOMPARE(r.AmIDCod, amid);
        QCOMPARE(r.USDACod, usda);
        QCOMPARE(r.CounCod, country);
    }

    void sires_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("naab");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("breed");
        // Worked: 7HO12345 has the prefix 7, the breed HO and the number 12345; the NAAB code pads
        // the prefix to three digits and the number to five, giving 007HO12345.
        QTest::newRow("7HO12345 split into its parts") << "7HO12345"
                                                       << "007HO12345"
                                                       << ""
                                                       << "HO";
        // 0011H0456 becomes 011HO00456: the prefix keeps three digits, the single letter H becomes
        // HO as BreedOfLetter gives, and 0456 is padded to 00456.
        QTest::newRow("leading zeros, one-letter breed") << "0011H0456"
                                                         << "011HO00456"
                                                         << ""
                                                         << "HO";
        // Nine digits with no letter give a registration number and no breed.
        QTest::newRow("registration number") << "123456789"
                                             << ""
                                             << "123456789"
                                             << "";
        // Five digits are too few for a registration, so every part comes back empty.
        QTest::newRow("too short for a registration") << "12345"
                                                      << ""
                                                      << ""
                                                      << "";
        // UNK fills only the breed, with UNK; neither a NAAB code nor a registration is set.
        QTest::newRow("UNK is no sire") << "UNK"
                                        << ""
                                        << ""
                                        << "UNK";
    }
    void sires()
    {
        QFETCH(QString, value);
        QFETCH(QString, naab);
        QFETCH(QString, reg);
        QFETCH(QString, breed);
        const TImportSire s = ParseFlexSire(value);
        QCOMPARE(s.Naab, naab);
        QCOMPARE(s.Reg, reg);
        QCOMPARE(s.Breed, breed);
    }

    void cmAssessment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("result");
        // Levels 0 and 4 return the ID unchanged, with or without CM in front.
        QTest::newRow("0 keeps") << "CM123" << 0 << "CM123";
        QTest::newRow("4 keeps") << "123" << 4 << "123";
        // Levels 3 and 5 strip the CM prefix from these IDs.
        QTest::newRow("3 strips CM (Basic)") << "CM123" << 3 << "123";
        QTest::newRow("5 strips CM") << "CM4567" << 5 << "4567";
        // At level 5, CM with four digits keeps the digits but CM with five returns empty; at
        // level 6, three digits gain CM but seven digits return empty.
        QTest::newRow("5 drops a long ID") << "CM45678" << 5 << "";
        QTest::newRow("6 puts CM") << "123" << 6 << "CM123";
        QTest::newRow("6 drops a long ID") << "1234567" << 6 << "";
        // Levels 7 and 2 return an empty ID for these inputs.
        QTest::newRow("7 drops") << "USA123" << 7 << "";
        QTest::newRow("2 drops") << "" << 2 << "";
    }
    void cmAssessment()
    {
        QFETCH(QString, id);
        QFETCH(int, level);
        QFETCH(QString, result);
        QCOMPARE(AssessCMPrefix(id, level), result);
    }

    void breedLetters()
    {
        // "H" is a Holstein although Hereford comes first in the breed table.
        QCOMPARE(BreedOfLetter(u'h'), QStringLiteral("HO"));
        // Upper- and lower-case letters are both accepted, as the 'h' above shows; a letter with
        // no breed, Z here, gives a null QString.
        QCOMPARE(BreedOfLetter(u'A'), QStringLiteral("AY"));
        QCOMPARE(BreedOfLetter(u'N'), QStringLiteral("NR"));
        QCOMPARE(BreedOfLetter(u'Z'), QString());
        // The abstract dam with this ID is given the country USA, and an all-zero number part
        // keeps a single 0 as the ID rather than an empty one.
        QCOMPARE(ParseAbstractDam("hzzz0000777").Country, QStringLiteral("USA"));
        QCOMPARE(ParseAbstractDam("hzzz0000").ID, QStringLiteral("0"));
    }

    // The build ships a tips file in both languages for every program and the flexible layout.
    void deliveredTips()
    {
        // The flexible layout's tips name comes first, then each program's; every name must exist
        // as a non-empty .eng and .esp file.
        QStringList names{FlexibleTips};
        for (const TImportProgram &p : ImportPrograms())
            names << p.Tips;
        for (const QString &name : names)
            for (const char *ext : {".eng", ".esp"}) {
                // The path is under the program-folder macro, so the built output is checked, not
                // the source tree.
                const QString path = QStringLiteral(TARVO_PROGRAM_DIR "/CorvantaFiles/") + name + ext;
                // QFileInfo gives size 0 for a file that does not exist, so a missing file fails
                // just as an empty one does; the path is the failure message.
                QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
            }
    }

    void flexibleList()
    {
        // 0, 1 and 22 are written in their order, while 40 and -1 are left out.
        QCOMPARE(WriteFlexibleList({0, 1, 22, 40, -1}), QStringLiteral("0,1,22"));
        // Spaces around numbers are ignored, and "x", the empty entry and 99 are skipped, leaving
        // 3 and 5.
        QCOMPARE(ReadFlexibleList(" 3, x,,5 ,99"), (QList<int>{3, 5}));
        // The item list and the artic list each hold one entry per flexible item.
        QCOMPARE(FlexImportItems().size(), int(FlexItemCount));
        QCOMPARE(FlexImportArtics().size(), int(FlexItemCount));
        // The name is given in lower case and with a space, and still maps to program 0.
        QCOMPARE(ImportProgramIndex("pc dart"), 0);
        // value() returns a default program for an index out of range, so a list with fewer than
        // ten programs fails on Origin instead of crashing.
        QCOMPARE(ImportPrograms().value(9).Origin, QStringLiteral("30"));
        QCOMPARE(ImportPrograms().value(8).Origin, QStringLiteral("30"));
    }
};

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestImportSets)
#include "tst_importsets.moc"
