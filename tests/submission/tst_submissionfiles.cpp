// The submission files as the association reads them: whole records, identification lines,
// tests request lines and forms compared byte for byte, the file names and the sequence that
// moves past an archived submission, the Windows-1252 text, and the records refused before
// anything is written. One copy of the delivered database holds the sires and tag types.
#include "TestSupport.h"

#include "Sires.h"
#include "SubmissionFiles.h"
#include "TagAssignment.h"
#include "TagTypes.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "rules/AccountState.h"
#include "rules/ApplicationState.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QtTest>
#include <functional>

using Vars = QVariantMap;

namespace {

// The target's own type decides the conversion, so a row may give a string, an int, a bool or a
// QDate, and each lands in the global as that global's type.
template <class T> void Assign(T &Target, const QVariant &Value)
{
    Target = Value.value<T>();
}

// Makes one Setters entry: # turns the variable as written into the key, and the lambda assigns to
// that same global. A key in a test row must therefore match a variable's name exactly.
#define VAR(v)                                                                                               \
    {                                                                                                        \
        QStringLiteral(#v), [](const QVariant &x) { Assign(v, x); }                                          \
    }

// The values a test row may set, by their names.
const QHash<QString, std::function<void(const QVariant &)>> &Setters()
{
    // Built on the first call and kept. A global left out here, such as VAccName, cannot be set
    // from a row and has to be assigned directly in a test.
    static const QHash<QString, std::function<void(const QVariant &)>> setters{
        VAR(VMngmtId),           VAR(VBarName), VAR(VUSDACod),  VAR(VAmIDCod),
        VAR(VCounCod),           VAR(VCalfSex), VAR(VSireReg),  VAR(VAcDamID),
        VAR(VDamCtry),           VAR(VDamBarn), VAR(VDamBree),  VAR(VPrevSir),
        VAR(VRecipID),           VAR(VRecCtry), VAR(VTypNmbr),  VAR(VCalfNam),
        VAR(VCalfExt),           VAR(VImpStrg), VAR(VRFIDAIN),  VAR(VRegSets),
        VAR(VAccSets),           VAR(VNamSets), VAR(VOvPTags),  VAR(VOpptSex),
        VAR(VAppRqCr),           VAR(VAPolled), VAR(VReqGent),  VAR(VReqtCVM),
        VAR(VReqBLAD),           VAR(VReqCoCo), VAR(VReqBY),    VAR(VReqHP),
        VAR(VDatIsOK),           VAR(VRegType), VAR(VCalfCol),  VAR(VNumCalv),
        VAR(VPedReqt),           VAR(VBreeTyp), VAR(VAETType),  VAR(VIDOptio),
        VAR(VLeftTat),           VAR(VRighTat), VAR(VLeftFrz),  VAR(VRighFrz),
        VAR(VGenTest),           VAR(VDatBirt), VAR(VSerDate),  VAR(VPrevDat),
        VAR(VRecDate),           VAR(VTranDat), VAR(VAspDate),  VAR(IDOption),
        VAR(OvrPrTag),           VAR(TagAssPr), VAR(HPedRqst),  VAR(VPinNmbr),
        VAR(VAdminID),           VAR(VAccCode), VAR(FLanguage), VAR(VETMultiSireFlush),
        VAR(VETMultiDonorFlush),
    };
    return setters;
}

void Apply(const Vars &V)
{
    // Applies the entries in the order the map iterates, so no entry may rely on another being set
    // first.
    for (auto it = V.cbegin(); it != V.cend(); ++it) {
        const auto setter = Setters().constFind(it.key());
        // An unknown key, such as a misspelt variable name, is reported as a failure that names
        // the key.
        QVERIFY2(setter != Setters().cend(), qPrintable("no setter for " + it.key()));
        (*setter)(it.value());
    }
}

// One herd account and a plain application of it: no sire, no dam, no tag type, no dates.
void Baseline()
{
    // Account values. The expected texts depend on them exactly: PIN 42 appears as 0042, VCorNmbr
    // 1234 as 001234, VDHIACod 123456 as 00123456, next to A12345 and PRE1 in every record.
    FLanguage = 1;
    VAccCode = "A12345";
    VAccName = "O'NEIL FARM";
    VPinNmbr = 42;
    VAdminID = 0;
    IDOption = 4;
    OvrPrTag = false;
    TagAssPr = 0;
    HPedRqst = 0;
    RegnType = 1;
    AcReqCer = false;
    VFarmLet = "SF";
    VNPrefix = "SMITH";
    VCorNmbr = "1234";
    VDHIACod = "123456";
    VFarmPre = "PRE1";

    // Application values from here on; every row's Vars change only what they name. Management ID
    // 1001 appears as 001001 in records and tests lines, but unpadded in the identification line.
    VMngmtId = "1001";
    // Emptied through pointers; a text global added to this list cannot carry a value from one row
    // into the next.
    for (QString *s : {&VBarName, &VUSDACod, &VAmIDCod, &VSireReg, &VAcDamID, &VDamCtry, &VDamBarn, &VDamBree,
                       &VPrevSir, &VRecipID, &VRecCtry, &VTypNmbr, &VCalfNam, &VCalfExt, &VRFIDAIN})
        s->clear();
    VCounCod = "USA";
    VCalfSex = "F";
    VImpStrg = "20";
    VRegSets = VAccSets = VNamSets = true;
    for (bool *b : {&VOvPTags, &VOpptSex, &VETMultiSireFlush, &VETMultiDonorFlush, &VAppRqCr, &VAPolled,
                    &VReqGent, &VReqtCVM, &VReqBLAD, &VReqCoCo, &VReqBY, &VReqHP, &VDatIsOK})
        *b = false;
    VRegType = 1;
    VCalfCol = 0;
    VNumCalv = 1;
    VPedReqt = 2;
    VBreeTyp = 0;
    VAETType = -1;
    VIDOptio = 4;
    VLeftTat = VRighTat = VLeftFrz = VRighFrz = -1;
    VGenTest = 0;
    // Null dates, so the Minimal record has empty date fields.
    for (QDate *d : {&VDatBirt, &VSerDate, &VPrevDat, &VRecDate, &VTranDat, &VAspDate})
        *d = QDate();
}

// Runs one statement through the data module and commits it at once; on failure the test reports
// the statement together with the database error text.
void Exec(const QString &Sql, const QVariantMap &Values)
{
    QSqlError error;
    if (!DmdTarvoData->execSql(Sql, Values, &error) || !DmdTarvoData->hardCommit())
        QFAIL(qPrintable(Sql + ": " + error.text()));
}

// A user sire: NAAB code (10 characters or empty), registration, country, short name.
void AddUserSire(const QString &Naab, const QString &Reg, const QString &Country, const QString &Short)
{
    // Typed null variants, so an empty NAAB code or registration is stored as NULL of the column's
    // type rather than as 0 or an empty string.
    const QVariant noText(QMetaType::fromType<QString>());
    const QVariant noInt(QMetaType::fromType<int>());
    // The NAAB code is split by position: 007HO08190 gives stud 7 from the first three characters,
    // breed HO from the next two and code 8190 from the rest. An empty code stores no stud or code
    // and breed HO.
    Exec("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
         "FTRANSFR) Values (:STUD, :BREE, :CODE, :NAAB, :REGN, :COUN, :SHOR, 'N')",
         {{"STUD", Naab.isEmpty() ? noInt : QVariant(Naab.left(3).toInt())},
          {"BREE", Naab.isEmpty() ? QVariant("HO") : QVariant(Naab.mid(3, 2))},
          {"CODE", Naab.isEmpty() ? noInt : QVariant(Naab.mid(5).toInt())},
          {"NAAB", Naab.isEmpty() ? noText : QVariant(Naab)},
          {"REGN", Reg.isEmpty() ? noText : QVariant(Reg)},
          {"COUN", Country},
          {"SHOR", Short}});
}

// A tag type: size, back, print format, colour, count index, the four label items, two texts.
void AddTagType(const QString &Code, int Size, int Back, int Format, int Colour, int Count,
                const QList<int> &Lines, const QString &Text1, const QString &Text2)
{
    // :N is bound once and used twice, so the description column gets the type code too. Lines
    // must hold at least four entries, because indexes 0 to 3 are read.
    Exec("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
         "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2, FCUSTXT1, FCUSTXT2) Values (:N, :N, :S, :B, :F, :C, :T, "
         ":L11, :L12, :L21, :L22, :X1, :X2)",
         {{"N", Code},
          {"S", Size},
          {"B", Back},
          {"F", Format},
          {"C", Colour},
          {"T", Count},
          {"L11", Lines[0]},
          {"L12", Lines[1]},
          {"L21", Lines[2]},
          {"L22", Lines[3]},
          {"X1", Text1},
          {"X2", Text2}});
}

// The expected texts write blanks as "_" where counting them matters.
QString Blanks(const char *Text)
{
    // For example "__R" becomes "  R", so the widths of fixed columns can be counted in the
    // expected text.
    return QString::fromLatin1(Text).replace(u'_', u' ');
}

// The build number of field 3: the major version's digits, then the build's.
QString Build()
{
    // The digits are joined, not added: a major of 3 and a tweak of 14 would give "314".
    return QString::number(TARVO_VERSION_MAJOR) + QString::number(TARVO_VERSION_TWEAK);
}

QByteArray Record(const char *Text)
{
    // Every {B} in an expected record is replaced, so the same expected text holds for any build.
    return QByteArray(Text).replace("{B}", Build().toLatin1());
}

QString LogText()
{
    // Closing first puts everything written so far into the file before it is read; reopening lets
    // later tests keep logging.
    TarvoLogClose();
    const QString text = QString::fromUtf8(ReadAll(VLogFile));
    TarvoLogOpenAppend();
    return text;
}

// The record Baseline alone should produce. Several rows expect it again, to show that a setting
// on its own changes nothing.
const char *const Minimal =
    "HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,,,,A,,,,,1,N,,,,,Y,,,R N0000,20    N,,,0,,,"
    "USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,";

} // namespace

// init reapplies Baseline before each test function and before each data row, so a row's values
// never reach the next; the database, its sires and tag types are set up only once.
class TestSubmissionFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init() { Baseline(); }
    void cleanupTestCase();

    void encoding_data();
    void encoding();
    void encodingRoundTrip();
    void fileNames_data();
    void fileNames();
    void sequenceMovesPastArchivedSubmission();
    void idMethodCode_data();
    void idMethodCode();
    void record_data();
    void record();
    void identificationLine_data();
    void identificationLine();
    void refusedRecords_data();
    void refusedRecords();
    void testsLines_data();
    void testsLines();
    void testsForm();
    void testsFormSpanishByEMail();

private:
    // The program folder and its database for the whole run; reset in cleanupTestCase after the
    // dialog check.
    std::unique_ptr<TempProgramFolder> m_folder;
};

void TestSubmissionFiles::initTestCase()
{
    // The default locale is fixed before anything runs, so output that depends on it is the same
    // on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_folder = std::make_unique<TempProgramFolder>();
    // The database must be connected before the reference arrays load and before the inserts
    // below.
    m_folder->connect();
    TarvoLogOpenAppend();
    DialogSeam::setEnabled(true);
    LoadReferenceArrays();
    // Four sires: NAAB code with registration, NAAB code only, one the earlier-service row looks
    // up as 200HO2, and registration only with country CAN.
    AddUserSire("007HO08190", "123456", "USA", "BOLTSHORTNAME");
    AddUserSire("011HO00001", "", "USA", "NAAB ONLY");
    AddUserSire("200HO00002", "555555555", "USA", "PREV");
    AddUserSire("", "777777777", "CAN", "REGONLY");
    // Maxi, large back, two custom lines, yellow, two tags: prefix, barn name, text A, unused.
    AddTagType("TT0001", 4, 1, 4, 1, 1, {8, 2, 11, -1}, "TXT A", "TXT B");
    // Large, button back, standard print, white, one tag: barn name, sire NAAB.
    AddTagType("TT0002", 3, 0, 1, 0, 0, {2, 3, -1, -1}, "CUSTA", "CUSTB");
    // Its first custom text holds a comma, which refusedRecords expects to be refused.
    AddTagType("TT0003", 3, 0, 1, 0, 0, {11, -1, -1, -1}, "RED, WHITE", "");
}

void TestSubmissionFiles::cleanupTestCase()
{
    QVERIFY(DialogSeam::shown().isEmpty()); // no database error along the way
    DialogSeam::setEnabled(false);
    m_folder.reset();
}

// ---------------------------------------------------------------------------------------

void TestSubmissionFiles::encoding_data()
{
    // Each row pairs a string with the bytes EncodeWindows1252 must give. A character outside the
    // code page becomes one '?', and so does a surrogate pair or a lone surrogate, as the last
    // three rows show.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii and latin-1") << QString("PE\u00D1A \u00FF\u00A0")
                                       << QByteArray("PE\xD1"
                                                     "A \xFF\xA0");
    QTest::newRow("windows-1252 block")
        << QString("\u20AC\u201A\u0192\u2122\u0178\u2018\u2019\u201C\u201D\u0160")
        << QByteArray("\x80\x82\x83\x99\x9F\x91\x92\x93\x94\x8A");
    QTest::newRow("free places keep their byte")
        << QString("\u0081\u008D\u008F\u0090\u009D") << QByteArray("\x81\x8D\x8F\x90\x9D");
    QTest::newRow("not in the code page") << QString("\u0080\u03A9\u4E2D") << QByteArray("???");
    QTest::newRow("surrogate pair is one character") << QString("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" << QByteArray("?x");
}

void TestSubmissionFiles::encoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeWindows1252(text), bytes);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Text followed by CR LF, and with no argument just CR LF, hence the two line ends expected.
    QVERIFY(WriteAnsiLine(buffer, text));
    QVERIFY(WriteAnsiLine(buffer));
    QCOMPARE(buffer.data(), bytes + "\r\n\r\n");
}

void TestSubmissionFiles::encodingRoundTrip()
{
    // All 256 byte values in ascending order.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = DecodeWindows1252(all);
    // One character for every byte, so the decoder drops none and merges none.
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0xE9), QChar(0xE9));
    // Encoding the decoded text gives back all 256 bytes, including those the code page leaves
    // free.
    QCOMPARE(EncodeWindows1252(text), all);
}

// ---------------------------------------------------------------------------------------

void TestSubmissionFiles::fileNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<QStringList>("names"); // submission, identification, message, tests, pictures
    // The sequence is zero-padded to three digits: 7 gives A12345.007 and A12345(007).zip.
    QTest::newRow("seven") << "A12345" << 7
                           << QStringList{"A12345.007", "A12345id.007", "A12345rm.007", "A12345hf.007",
                                          "A12345(007).zip"};
    // Trailing blanks of the code are dropped before the names are made: "B001  " gives B001.123.
    QTest::newRow("three digits, blanks dropped")
        << "B001  " << 123
        << QStringList{"B001.123", "B001id.123", "B001rm.123", "B001hf.123", "B001(123).zip"};
    // 1000 takes four digits and all of them are kept.
    QTest::newRow("past 999 nothing is cut")
        << "A12345" << 1000
        << QStringList{"A12345.1000", "A12345id.1000", "A12345rm.1000", "A12345hf.1000", "A12345(1000).zip"};
}

void TestSubmissionFiles::fileNames()
{
    QFETCH(QString, code);
    QFETCH(int, sequence);
    QFETCH(QStringList, names);
    const TSubmissionFileNames n = SubmissionFileNames(code, sequence);
    // SubmissionFileNames keeps the sequence it was given.
    QCOMPARE(n.Sequence, sequence);
    QCOMPARE((QStringList{n.SubFile, n.AmdFile, n.ReaFile, n.TstFile, n.ZipFile}), names);
}

void TestSubmissionFiles::sequenceMovesPastArchivedSubmission()
{
    // The archive is the Archive subfolder of the program folder, returned with a trailing slash.
    QCOMPARE(ArchiveFolder(), m_folder->path() + "Archive/");
    QDir archive(ArchiveFolder());
    // Empty files are enough; the names under which they are archived are what count here.
    for (const char *name : {"A12345.007", "A12345.008", "B54321.009"}) {
        QFile f(archive.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A12345 already has 007 and 008 archived, so 7 moves on to 9. B54321.009 does not stop it,
    // because its account code differs.
    const TSubmissionFileNames n = NameSubmissionFiles("A12345", 7);
    QCOMPARE(n.Sequence, 9);
    QCOMPARE((QStringList{n.SubFile, n.AmdFile, n.ReaFile, n.TstFile, n.ZipFile}),
             (QStringList{"A12345.009", "A12345id.009", "A12345rm.009", "A12345hf.009", "A12345(009).zip"}));
    // Nothing archived under the number: it stays.
    QCOMPARE(NameSubmissionFiles("A12345", 10).Sequence, 10);
    QCOMPARE(NameSubmissionFiles("A12345", 6).Sequence, 6);
    // Another folder.
    QTemporaryDir other;
    // The third argument names the folder to look in; an empty temporary folder leaves 7 as it is.
    QCOMPARE(NameSubmissionFiles("A12345", 7, other.path()).Sequence, 7);
    // The archive is emptied again so that later tests find no leftovers.
    for (const char *name : {"A12345.007", "A12345.008", "B54321.009"})
        QVERIFY(archive.remove(name));
}

// ---------------------------------------------------------------------------------------

void TestSubmissionFiles::idMethodCode_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<QString>("code");
    // Tag order changes the code only for some options: 0 gives 1 unordered and 31 ordered, and 3
    // ordered gives 34, while 4 ordered still gives 5 and 12 ordered gives 13.
    QTest::newRow("sketches both sides") << 0 << false << "1";
    QTest::newRow("sketches both sides, tags ordered") << 0 << true << "31";
    QTest::newRow("photograph one side, tags ordered") << 3 << true << "34";
    QTest::newRow("tag ID") << 4 << true << "5";
    QTest::newRow("radio frequency") << 6 << false << "7";
    QTest::newRow("tag and photo") << 8 << false << "13";
    QTest::newRow("tag and photo as GetIDOption gives it") << 12 << true << "13";
    // An unknown option such as 9 and the value -1 both give 0.
    QTest::newRow("unknown") << 9 << false << "0";
    QTest::newRow("none") << -1 << true << "0";
}

void TestSubmissionFiles::idMethodCode()
{
    QFETCH(int, option);
    QFETCH(bool, ordered);
    QFETCH(QString, code);
    QCOMPARE(IDMethodCode(option, ordered), code);
}

// ---------------------------------------------------------------------------------------

void TestSubmissionFiles::record_data()
{
    // vars are applied on top of Baseline; record holds the exact bytes expected after
    // Windows-1252 encoding, with {B} already replaced.
    QTest::addColumn<Vars>("vars");
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("minimal: no sire, dam, tag type or dates") << Vars{} << Record(Minimal);

    // Photographs of both sides for a Herdbook calf whose tags the system orders.
    const Vars photo{{"IDOption", 1},         {"OvrPrTag", true},
                     {"TagAssPr", 1},         {"VTypNmbr", "TT0002"},
                     {"VBarName", "BESS"},    {"VCalfNam", "SMITH BOLT "},
                     {"VCalfExt", "BESS"},    {"VDatBirt", QDate(2024, 3, 5)},
                     {"VSireReg", "7HO8190"}, {"VAppRqCr", true},
                     {"VCalfCol", 1},         {"VCalfSex", "M"}};
    // Option 1 with tags ordered gives 32 in the second field. The sire's short name BOLTSHORTNAME
    // is cut to ten characters, BOLTSHORTN, and the calf name and its extension are joined into
    // one field.
    QTest::newRow("photographs, tags ordered")
        << photo
        << Record(
               "HO,32,{B},A12345,0042,001001,BESS,HSBL07CW,,,,,,SMITH BOLT BESS,20240305,R,M,HOUSA      "
               "123456,"
               "007HO08190,,A,,,,,1,N,,,,,Y,,,R N0000,20BANNY,,BOLTSHORTN,1,CUSTA,CUSTB,USA,001234,00123456,"
               "PRE1,N,NNNNNN,No,,,,,");
    // Only OvrPrTag changes: the second field falls from 32 to 2, and the tag code, the BANNY
    // field, the count and both custom texts become blank, 0 or gone.
    Vars photoNoOrder = photo;
    photoNoOrder["OvrPrTag"] = false;
    QTest::newRow("photographs, no tag order: the tag type is not written")
        << photoNoOrder
        << Record("HO,2,{B},A12345,0042,001001,BESS,,,,,,,SMITH BOLT BESS,20240305,R,M,HOUSA      123456,"
                  "007HO08190,,A,,,,,1,N,,,,,Y,,,R N0000,20    Y,,BOLTSHORTN,0,,,USA,001234,00123456,"
                  "PRE1,N,NNNNNN,No,,,,,");
    // OvrPrTag is false here as in the row above, yet the tag fields are filled; the two rows
    // differ in IDOption, 1 there and 4 from Baseline here. The count field reads 2 where Minimal
    // has 0.
    QTest::newRow("prefix on a custom line, two tags")
        << Vars{{"TagAssPr", 1}, {"VTypNmbr", "TT0001"}}
        << Record("HO,5,{B},A12345,0042,001001,,HSLX12CY,,,,,,,,B,F,,,,A,,,,,1,N,,,,,Y,,,R N0000,20HB1NN,,,2,"
                  "TXT A,SMITH,USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");
    // TagAssPr without a tag type leaves the record equal to Minimal.
    QTest::newRow("tags ordered without a tag type") << Vars{{"TagAssPr", 1}} << Record(Minimal);
    // Option 8 changes only the second field, to 13.
    QTest::newRow("tag and photo")
        << Vars{{"IDOption", 8}}
        << Record("HO,13,{B},A12345,0042,001001,,,,,,,,,,B,F,,,,A,,,,,1,N,,,,,Y,,,R N0000,20    N,,,0,,,"
                  "USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");
    // With VAccSets false the application's own VIDOptio counts: 5 gives 6, and the farm letters
    // and management ID fill two fields near the front.
    QTest::newRow("own ID option: tattoos")
        << Vars{{"VAccSets", false}, {"VIDOptio", 5}, {"VLeftTat", 1}, {"VRighTat", 2}, {"VLeftFrz", 1}}
        << Record("HO,6,{B},A12345,0042,001001,,,,,SF,1001,,,,B,F,,,,A,,,,,1,N,,,,,Y,,,R N0000,20    N,,,0,,,"
                  "USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");
    // Option 7 gives 8, and this time the management ID and farm letters come much later in the
    // record, in the other order.
    QTest::newRow("own ID option: freeze brands")
        << Vars{{"VAccSets", false}, {"VIDOptio", 7}, {"VLeftFrz", 2},
                {"VRighFrz", 1},     {"VLeftTat", 1}, {"VRighTat", 0}}
        << Record("HO,8,{B},A12345,0042,001001,,,,,,,,,,B,F,,,,A,,,,,1,N,,,,,Y,1001,SF,R N0000,20    N,,,0,,,"
                  "USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");

    // The dam field is breed, country, then the ID right-aligned in twelve places: JE, CAN, three
    // blanks, 123456789. The barn name keeps ten characters, DAISYMAEXY of DAISYMAEXYZ.
    QTest::newRow("dam with breed and country, long dam barn name")
        << Vars{{"VAcDamID", "123456789"},
                {"VDamCtry", "CAN"},
                {"VDamBree", "JE"},
                {"VDamBarn", "DAISYMAEXYZ"}}
        << Record("HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,,,JECAN   123456789,A,,,,,1,N,,,,,Y,,,R N0000,"
                  "20    N,DAISYMAEXY,,0,,,USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");
    // A 15-digit ID comes right after the breed, HO here, without the country that was set.
    QTest::newRow("15-digit dam: no country")
        << Vars{{"VAcDamID", "840003123456789"}, {"VDamCtry", "CAN"}}
        << Record("HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,,,HO840003123456789,A,,,,,1,N,,,,,Y,,,R N0000,"
                  "20    N,,,0,,,USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");

    // Dates come out as yyyyMMdd and the method field reads T. The recipient is written like the
    // dam: HOUSA, then 987654321 right-aligned in twelve places.
    QTest::newRow("embryo transfer")
        << Vars{{"VBreeTyp", 2},
                {"VAETType", 1},
                {"VSerDate", QDate(2023, 4, 24)},
                {"VRecDate", QDate(2023, 5, 1)},
                {"VTranDat", QDate(2023, 5, 8)},
                {"VAspDate", QDate(2023, 4, 20)},
                {"VRecipID", "987654321"},
                {"VNumCalv", 2},
                {"VOpptSex", true},
                {"VETMultiSireFlush", true}}
        << Record(
               "HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,,,,T,20230424,,,,2,Y,S,20230501,20230508,"
               "HOUSA   987654321,Y,,,R N0000,20    N,,,0,,,USA,001234,00123456,PRE1,N,NNNNNN,No,N,20230420,"
               "Y,N,");
    // Type 3 also gives T; only the received date is written, and the donor-flush setting shows as
    // Y near the end.
    QTest::newRow("in vitro, no ET type")
        << Vars{{"VBreeTyp", 3}, {"VRecDate", QDate(2023, 5, 1)}, {"VETMultiDonorFlush", true}}
        << Record(
               "HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,,,,T,,,,,1,N,,20230501,,,Y,,,R N0000,20    N,,,0,,,"
               "USA,001234,00123456,PRE1,N,NNNNNN,No,Y,,N,Y,");
    // 200HO2 is written in full, as the stored sire 200HO00002. With no service date set, the
    // earlier date 20230601 fills both date fields, and VNumCalv 0 leaves the calf count empty.
    QTest::newRow("natural service after an earlier service")
        << Vars{{"VBreeTyp", 1}, {"VPrevDat", QDate(2023, 6, 1)}, {"VPrevSir", "200HO2"}, {"VNumCalv", 0}}
        << Record("HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,,,,N,,20230601,200HO00002,20230601,,N,,,,,Y,,,"
                  "R N0000,20    N,,,0,,,USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");
    // Here the service date 20230620 and the earlier date 20230601 stay apart, and the
    // registration-only sire is written by its registration.
    QTest::newRow("AI with an earlier service by a registered sire")
        << Vars{{"VPrevDat", QDate(2023, 6, 1)}, {"VPrevSir", "777777777"}, {"VSerDate", QDate(2023, 6, 20)}}
        << Record("HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,,,,A,20230620,,777777777,20230601,1,N,,,,,Y,,,"
                  "R N0000,20    N,,,0,,,USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");

    // 11HO1 matches the NAAB-only sire, which is written as 011HO00001 with its short name and no
    // registration.
    QTest::newRow("sire with a NAAB code only")
        << Vars{{"VSireReg", "11HO1"}}
        << Record("HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,,011HO00001,,A,,,,,1,N,,,,,Y,,,R N0000,20    N,,"
                  "NAAB ONLY,0,,,USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");
    // UNK is written as given, in a field of its own.
    QTest::newRow("sire unknown")
        << Vars{{"VSireReg", "UNK"}}
        << Record("HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,UNK,,,A,,,,,1,N,,,,,Y,,,R N0000,20    N,,,0,,,"
                  "USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");
    // A sire in neither list leaves every sire field empty, as in Minimal.
    QTest::newRow("sire in neither list") << Vars{{"VSireReg", "999HO99999"}} << Record(Minimal);

    // With FLanguage 2 the pedigree field reads S where Minimal has Y; VDatIsOK with admin ID 12
    // gives RVN0012 instead of R N0000.
    QTest::newRow("Spanish: pedigrees requested as S, registration checked")
        << Vars{{"FLanguage", 2}, {"VDatIsOK", true}, {"VAdminID", 12}}
        << Record("HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,,,,A,,,,,1,N,,,,,S,,,RVN0012,20    N,,,0,,,"
                  "USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");
    // 9999 is the largest PIN that fits four digits; refusedRecords expects 10000 to be refused.
    // VPedReqt 1 gives C, and VRegType 0 gives B.
    QTest::newRow("Spanish: own pedigree choice, coupons, Basic")
        << Vars{{"FLanguage", 2}, {"VRegSets", false}, {"VPedReqt", 1}, {"VRegType", 0}, {"VPinNmbr", 9999}}
        << Record("HO,5,{B},A12345,9999,001001,,,,,,,,,,B,F,,,,A,,,,,1,N,,,,,C,,,B N0000,20    N,,,0,,,"
                  "USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,");
    // The RFID loses its surrounding blanks, VImpStrg is copied as given, 2 instead of 20, and the
    // requested tests appear as YNNYNY with VGenTest 2 as 77k.
    QTest::newRow("identifiers, tests and genomics")
        << Vars{{"VRFIDAIN", " 840003123456789 "},
                {"VAmIDCod", "123456789"},
                {"VUSDACod", "12ABC3456"},
                {"VReqGent", true},
                {"VReqCoCo", true},
                {"VReqHP", true},
                {"VGenTest", 2},
                {"VAPolled", true},
                {"VImpStrg", "2"},
                {"VMngmtId", "123456"}}
        << Record(
               "HO,5,{B},A12345,0042,123456,,,840003123456789,12ABC3456,,,123456789,,,B,F,,,,A,,,,,1,N,,,,,"
               "Y,,,R N0000,2    N,,,0,,,USA,001234,00123456,PRE1,Y,YNNYNY,77k,,,,,");
}

void TestSubmissionFiles::record()
{
    QFETCH(Vars, vars);
    QFETCH(QByteArray, record);
    Apply(vars);
    TExportFault fault;
    const QString text = GetExportRecordString(&fault);
    QVERIFY2(!fault.isFault(), qPrintable(fault.englishText()));
    // The comma count must equal ExportRecordFields, so a field added or lost fails here before
    // the byte comparison.
    QCOMPARE(text.count(u','), ExportRecordFields);
    QCOMPARE(EncodeWindows1252(text), record);
}

// ---------------------------------------------------------------------------------------

void TestSubmissionFiles::identificationLine_data()
{
    QTest::addColumn<Vars>("vars");
    QTest::addColumn<bool>("has");
    QTest::addColumn<QString>("line");
    // With both set, the national ID is used rather than the RFID; the sire's country and
    // registration follow, then the dam's country, ID and barn name, and the registration letter
    // R.
    QTest::newRow("national ID, registered sire")
        << Vars{{"VAmIDCod", "123456789"}, {"VRFIDAIN", "840003123456789"}, {"VSireReg", "7HO8190"},
                {"VDamCtry", "USA"},       {"VAcDamID", "55555"},           {"VDamBarn", "DAISY"}}
        << true << "1001,123456789,USA,123456,USA,55555,DAISY,R";
    // With only an RFID it takes the ID place; the sire has no registration, so its places stay
    // empty, and VRegType 0 gives B.
    QTest::newRow("RFID only, sire without registration")
        << Vars{{"VRFIDAIN", "840003123456789"}, {"VSireReg", "11HO1"}, {"VRegType", 0}} << true
        << "1001,840003123456789,,,,,,B";
    QTest::newRow("no sire after an application with one")
        << Vars{{"VAmIDCod", "123456789"}, {"VDamCtry", "CAN"}, {"VAcDamID", "123"}, {"VRegType", 2}} << true
        << "1001,123456789,,,CAN,123,,C";
    // Without a national ID or an RFID there is no line at all, even with a sire.
    QTest::newRow("neither national ID nor RFID") << Vars{{"VSireReg", "7HO8190"}} << false << "";
}

void TestSubmissionFiles::identificationLine()
{
    QFETCH(Vars, vars);
    QFETCH(bool, has);
    QFETCH(QString, line);
    // The application before had a registered sire.
    VSireReg = "7HO8190";
    // A record built with the registered sire runs first; the third row expects that sire not to
    // carry over into the next application's line.
    QVERIFY(!GetExportRecordString().isEmpty());
    Baseline();
    Apply(vars);
    // The line is checked after the record has been built from the current values.
    QVERIFY(!GetExportRecordString().isEmpty());
    QCOMPARE(HasIdentification(), has);
    if (has)
        QCOMPARE(CreateAmIDLine(), line);
}

// ---------------------------------------------------------------------------------------

void TestSubmissionFiles::refusedRecords_data()
{
    QTest::addColumn<Vars>("vars");
    QTest::addColumn<bool>("recordRefused"); // else only the identification line
    QTest::addColumn<QString>("message");
    // Record faults begin with this text and name the management ID of the application.
    const QString record = "The submission record of application 1001 cannot be written: ";
    QTest::newRow("comma in the calf name")
        << Vars{{"VCalfNam", "SMITH, BOLT"}} << true
        << record + "Calf name \"SMITH, BOLT\" holds a comma or a line break.";
    QTest::newRow("line break in the barn name")
        << Vars{{"VBarName", "BE\r\nSS"}} << true
        << record + "Barn name \"BE\r\nSS\" holds a comma or a line break.";
    QTest::newRow("comma in a custom text of the tag type")
        << Vars{{"TagAssPr", 1}, {"VTypNmbr", "TT0003"}} << true
        << record + "Custom text A \"RED, WHITE\" holds a comma or a line break.";
    // 10000 and -1 both lie outside four digits and are refused with the same wording.
    QTest::newRow("PIN of five digits")
        << Vars{{"VPinNmbr", 10000}} << true
        << record + "the PIN 10000 does not fit in four digits (Too many characters in number).";
    QTest::newRow("negative PIN")
        << Vars{{"VPinNmbr", -1}} << true
        << record + "the PIN -1 does not fit in four digits (Too many characters in number).";
    QTest::newRow("administrator ID of five digits")
        << Vars{{"VAdminID", 12345}} << true
        << record + "the administrator ID 12345 does not fit in four digits (Too many characters in number).";
    // The record keeps only ten characters, ABCDEFGHIJ, which leaves the comma out, so only the
    // identification line refuses the name.
    QTest::newRow("comma in the dam barn name beyond what the record keeps")
        << Vars{{"VDamBarn", "ABCDEFGHIJ,K"}, {"VAmIDCod", "123456789"}} << false
        << "The identification line of application 1001 cannot be written: Dam barn name \"ABCDEFGHIJ,K\" "
           "holds "
           "a comma or a line break.";
}

void TestSubmissionFiles::refusedRecords()
{
    QFETCH(Vars, vars);
    QFETCH(bool, recordRefused);
    QFETCH(QString, message);
    Apply(vars);
    // CheckExportRecord must report the fault the builders would meet, with the same text.
    const TExportFault fault = CheckExportRecord();
    QVERIFY(fault.isFault());
    QCOMPARE(fault.englishText(), message);
    QCOMPARE(fault.text(), message); // English interface

    TExportFault recordFault;
    const QString text = GetExportRecordString(&recordFault);
    // A refused record comes back empty with its fault set; otherwise only CreateAmIDLine fails,
    // returning an empty line and the fault.
    QCOMPARE(recordFault.isFault(), recordRefused);
    QCOMPARE(text.isEmpty(), recordRefused);
    if (!recordRefused) {
        TExportFault lineFault;
        QVERIFY(CreateAmIDLine(&lineFault).isEmpty());
        QCOMPARE(lineFault.englishText(), message);
    }
    // The next application, without the fault, passes.
    Baseline();
    QVERIFY(!CheckExportRecord().isFault());
}

// ---------------------------------------------------------------------------------------

void TestSubmissionFiles::testsLines_data()
{
    QTest::addColumn<Vars>("vars");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<QString>("line");
    // Chunks: ID, registration type, GT, CV, BL, CC, BY, HP, genomic.
    QTest::newRow("77k only, national ID right-aligned")
        << Vars{{"VGenTest", 2}, {"VAmIDCod", "123456789"}} << true
        << Blanks("001001\t______123456789"
                  "____R___"
                  "_____"
                  "_____"
                  "_____"
                  "_____"
                  "_____"
                  "_____"
                  "__________X");
    // The RFID fills all fifteen places, and it is written instead of the three-digit national ID
    // 123; with VGenTest 1 the last chunk is the 9k one.
    QTest::newRow("RFID unpadded, three tests and 9k") << Vars{{"VRFIDAIN", "840003123456789"},
                                                               {"VAmIDCod", "123"},
                                                               {"VRegType", 2},
                                                               {"VReqGent", true},
                                                               {"VReqBLAD", true},
                                                               {"VReqBY", true},
                                                               {"VGenTest", 1}}
                                                       << true
                                                       << Blanks("001001\t840003123456789"
                                                                 "____C___"
                                                                 "____X"
                                                                 "_____"
                                                                 "____X"
                                                                 "_____"
                                                                 "____X"
                                                                 "_____"
                                                                 "____X");
    // Neither ID leaves fifteen blanks, management ID 77 becomes 000077, and with no genomic test
    // the line ends after the HP chunk.
    QTest::newRow("neither ID, no genomic test")
        << Vars{{"VRegType", 0}, {"VReqtCVM", true}, {"VReqHP", true}, {"VMngmtId", "77"}} << true
        << Blanks("000077\t_______________"
                  "____B___"
                  "_____"
                  "____X"
                  "_____"
                  "_____"
                  "_____"
                  "____X");
    QTest::newRow("coat colour only") << Vars{{"VReqCoCo", true}} << true
                                      << Blanks("001001\t_______________"
                                                "____R___"
                                                "_____"
                                                "_____"
                                                "_____"
                                                "____X"
                                                "_____"
                                                "_____");
    // Nothing requested: HasRequestedTests is false, and no line is compared.
    QTest::newRow("no test asked") << Vars{} << false << QString();
}

void TestSubmissionFiles::testsLines()
{
    QFETCH(Vars, vars);
    QFETCH(bool, requested);
    QFETCH(QString, line);
    Apply(vars);
    QCOMPARE(HasRequestedTests(), requested);
    if (requested)
        QCOMPARE(GetRequestedTestsString(), line);
}

void TestSubmissionFiles::testsForm()
{
    // An older file of the same name in the archive; since the result is compared in full, its
    // 5000 bytes must not survive.
    QFile file(ArchiveFolder() + "A12345hf.007");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, 'x')); // an older form of the same name
    file.close();

    QString error;
    // TestsRequestNote opens the file itself, writes the header for the given date and leaves the
    // file open for WriteRequestedTests.
    QVERIFY(TestsRequestNote(file, false, QString(), &error, QDate(2024, 4, 5)));
    QVERIFY(file.isOpen());
    // First application: RFID, genotype and BY, with the 9k test.
    VRFIDAIN = "840003123456789";
    VReqGent = true;
    VReqBY = true;
    VGenTest = 1;
    QVERIFY(WriteRequestedTests(file));
    // Baseline clears the flags of the first application, so the second asks only for 77k under
    // its own management ID 1002.
    Baseline();
    VMngmtId = "1002";
    VAmIDCod = "123456789";
    VGenTest = 2;
    QVERIFY(WriteRequestedTests(file));
    file.close();

    // 83 dashes above and below the column heads.
    const QByteArray dashes(83, '-');
    const QByteArray expected =
        "Corvanta Cattle Breeders Association\r\n" + QByteArray(30, '=') +
        "\r\n"
        "\r\n"
        "\t\t\t\tREQUEST TESTS FORM\r\n"
        "\t\t\t\t------------------\r\n"
        "\r\n"
        "From        : A12345 - O'NEIL FARM\r\n"
        "Requested on: 04/05/2024\r\n"
        "\r\n"
        "Please send Test Forms for the following Applications:\r\n"
        "\r\n"
        "Test Forms will be received via REGULAR MAIL to my registered address.\r\n"
        "\r\n" +
        dashes +
        "\r\n"
        "MGMT.ID\t      ANIMAL ID    TYPE    GT   CV   BL   CC   BY   HP   9K   77K\r\n" +
        dashes +
        "\r\n"
        "\r\n" +
        Blanks("001001\t840003123456789"
               "____R___"
               "____X"
               "_____"
               "_____"
               "_____"
               "____X"
               "_____"
               "____X")
            .toLatin1() +
        "\r\n\r\n" +
        Blanks("001002\t______123456789"
               "____R___"
               "_____"
               "_____"
               "_____"
               "_____"
               "_____"
               "_____"
               "__________X")
            .toLatin1() +
        "\r\n\r\n";
    // Every line ends in CR LF, and each tests line is followed by an empty one.
    QCOMPARE(ReadAll(file.fileName()), expected);

    // Besides the form, the creation and each application's tests are logged as plain text lines.
    const QString log = LogText();
    QVERIFY(log.contains("Requested Tests Form has been created.\r\n"));
    QVERIFY(log.contains("Tests for: 001001RFID:840003123456789National ID:-Genotype:True,CVM:False,"
                         "Color Coat:False,BY:True,HP:False,Genomics:9k\r\n"));
    QVERIFY(log.contains("Tests for: 001002RFID:National ID:123456789-Genotype:False,CVM:False,"
                         "Color Coat:False,BY:False,HP:False,Genomics:77k\r\n"));
    QVERIFY(file.remove());
}

void TestSubmissionFiles::testsFormSpanishByEMail()
{
    FLanguage = 2;
    // A non-ASCII letter in the account name, expected as its single Windows-1252 byte in the
    // header.
    VAccName = "PE\u00D1A";
    const QByteArray dashes(83, '-');
    const QByteArray expected =
        "Corvanta Cattle Breeders Association\r\n" + QByteArray(30, '=') +
        "\r\n"
        "\r\n"
        "\t\t\tFORMULARIO DE SOLICITUD DE PRUEBAS\r\n"
        "\t\t\t----------------------------------\r\n"
        "\r\n"
        "Para           : A12345 - PE\xD1"
        "A\r\n"
        "Solicitud hecha: 04/05/2024\r\n"
        "\r\n"
        "Por Favor enviar Formularios de Pruebas para las siguientes Aplicaciones:\r\n"
        "\r\n"
        "Los Formularios de Pruebas se recibir\xE1n por E-Mail en \xE9sta direcci\xF3n: "
        "o.neil@example.com\r\n"
        "\r\n" +
        dashes +
        "\r\n"
        "ID ADMT.\t      ID ANIMAL    TIPO    GT   CV   BL   CC   BY   HP   9K   77K\r\n" +
        dashes + "\r\n\r\n";
    // By e-mail the header names the address; by regular mail it names the registered address
    // instead.
    QCOMPARE(TestsRequestHeader(true, "o.neil@example.com", QDate(2024, 4, 5)), expected);
    QVERIFY(TestsRequestHeader(false, QString(), QDate(2024, 4, 5))
                .contains("Los Formularios de Pruebas se recibir\xE1n por CORREO REGULAR en mi direcci\xF3n "
                          "registrada.\r\n"));

    // A folder that cannot take the file: refused with the reason.
    QFile file(m_folder->path() + "NoSuchFolder/A12345hf.007");
    QString error;
    QVERIFY(!TestsRequestNote(file, false, QString(), &error, QDate(2024, 4, 5)));
    QVERIFY(!error.isEmpty());
    // On failure the file stays closed, so no lines can be written into it.
    QVERIFY(!file.isOpen());
}

// Nothing here needs widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSubmissionFiles)
#include "tst_submissionfiles.moc"
