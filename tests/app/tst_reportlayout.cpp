// What a reader sees on every printed report: each of the eight reports, in English and in
// Spanish, filled with the widest real values (15-digit IDs, 30-character names, registration
// numbers of 15 characters, long memo and description texts, the longest Spanish captions),
// draws every text inside its cell and no text over another; IDs and dates stay on one line.
#include "DbFixtures.h"
#include "ReportLayoutCheck.h"
#include "TestSupport.h"

#include "accounts/HerdAccountReport.h"
#include "accounts/UserSiresList.h"
#include "applications/ApplicationReports.h"
#include "applications/MultiAnimalReport.h"
#include "applications/SingleAnimalReport.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"
#include "core/TarvoReport.h"
#include "submission/PackingSlipForm.h"
#include "submission/SubmissionFiles.h"
#include "tags/TagReports.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
const QString Account = QStringLiteral("MW88421");
const QString Other = QStringLiteral("WM24881");
const QDateTime Run(QDate(2026, 12, 28), QTime(23, 58, 59));
const QDateTime EarlierRun(QDate(2026, 11, 30), QTime(8, 0, 0));

// Texts that are one value each and must never be broken: IDs of up to 15 characters and dates.
bool IsUnbreakableValue(const QString &Text)
{
    // Matches only a whole text that is 6 to 15 digits, CAN followed by 12 digits, or a date of
    // the form 99/99/9999. For example, "840003001000010" and "CAN000000000200" match, but
    // "011HO01234" and "55WMW1234" do not, because they contain letters. The expression is static,
    // so it is compiled once for all rows.
    static const QRegularExpression value(QStringLiteral("^(\\d{6,15}|CAN\\d{12}|\\d\\d/\\d\\d/\\d{4})$"));
    return value.match(Text).hasMatch();
}

// Adds two account rows that share the widest values and differ in name, identification option,
// freeze or tattoo sides, and which series and group settings they use; returns false as soon as
// either row fails.
bool AddProfiles()
{
    // The widest values the columns hold: 30-character name, address and city; a long e-mail.
    const QVariantMap widest{{"FACCNAME", QString::fromUtf8("LECHERÍA DOÑA MARÍA DE LA PEÑA")},
                             {"FADDRESS", "12345 WEST COUNTY ROAD MM APT9"},
                             {"FACCCITY", "SAINT MARYS OF THE WOODS VILLE"},
                             {"FACCSTAT", "DC"},
                             {"FACCZIPC", "537031234"},
                             {"FACCPHON", "7155551234"},
                             {"FACCEMAL", "rolling.hills.family.dairy@countryside-farm-services.example"},
                             {"FCORNMBR", "840003001000010"},
                             {"FDHIACOD", "553012345678901"},
                             {"FFARMPRE", "00WMW7Z"},
                             {"FACCPREF", "ROLLINGHILLSFAMILYDAIRYPREFIX"},
                             {"FFARMLET", "RHFD"},
                             {"FNAMEOPT", 1},
                             {"FNAMEOP1", 1},
                             {"FNAMEOP2", 2},
                             {"FNAMEOP3", 3},
                             {"FREQCERT", "Y"},
                             {"FTAGLEAR", "Y"},
                             {"FTAGREAR", "Y"},
                             {"FUSDATAG", "Y"},
                             {"FOVPRTAG", "Y"},
                             {"FDATLAAP", Run}};
    // Tattoos, the account's own series and animal groups.
    QVariantMap first = widest;
    // Inserting a map overwrites the keys it shares with the copy of widest, so each profile
    // starts from the same base.
    first.insert({{"FIDOPTON", 5}, {"FTATLEAR", 1}, {"FTATREAR", 2}, {"FTAGSERS", 2}, {"FTAGASSN", 3}});
    // Freeze brands, the shared series and groups; an English name of 30 characters.
    QVariantMap second = widest;
    // FACCNAME is replaced here, so only this profile prints the English 30-character name; the
    // first keeps the Spanish one.
    second.insert({{"FACCNAME", "ROLLING HILLS FAMILY DAIRY LLC"},
                   {"FIDOPTON", 7},
                   {"FFRZLSID", 1},
                   {"FFRZRSID", 2},
                   {"FTAGSERS", 3},
                   {"FTAGASSN", 2}});
    // Rows are added under six characters, for example "MW88421" becomes "MW8842", while Keys and
    // the reports take the seven-character account. The message and submission file names use the
    // same six characters.
    return AddAccountRow(Account.left(6), 1, first) && AddAccountRow(Other.left(6), 1, second);
}

bool AddTagSettings()
{
    // These label settings are shared by both tag types, so the two differ only in number and
    // description.
    const QVariantMap labels{{"FTAGCOUN", 1},
                             {"FTAGFRNT", 2},
                             {"FTAGCOLR", 4},
                             {"FTAGSIZE", 4},
                             {"FTAGBACK", 1},
                             {"FLB1LIN1", 0},
                             {"FLB1LIN2", 1},
                             {"FLB2LIN1", 2},
                             {"FLB2LIN2", 3},
                             {"FCUSTXT1", "ROLLING HILLS FAMILY DAIRY LLC"},
                             {"FCUSTXT2", "CALL 715-555-1234 IF FOUND"}};
    if (!AddTagType("TT0001", "YELLOW MAXI FLAG WITH BUTTON 1", labels) ||
        !AddTagType("TT0002", QString::fromUtf8("BANDERA AMARILLA GRANDE ÑANDÚ"), labels))
        return false;
    // Builds four series and four groups. Odd i belong to Account and even i have a null owner,
    // series 4 is the only inactive one, and group 4 names TT0099, which is not one of the two
    // types added above. For i = 2, the range is 200000 to 299999 and the animal IDs run from
    // 840003001200010 to 840003001299999.
    for (int i = 1; i <= 4; ++i) {
        // A null variant of type QString, so rows 2 and 4 store a null FACCNMBR instead of an
        // empty text.
        const QVariant owner = i % 2 ? QVariant(Account) : QVariant(QMetaType::fromType<QString>());
        // The animal IDs are passed as doubles. Fifteen-digit values stay exact because they are
        // below 2^53, so the stored ranges are still the widest IDs.
        if (!InsertRow("TAG_SERIES",
                       {{"FTAGNMBR", QStringLiteral("TS000%1").arg(i)},
                        {"FTAGDESC", QString::fromUtf8("SERIE DE TERNERAS AÑO 2026 N%1").arg(i)},
                        {"FACCNMBR", owner},
                        {"FSTRMGID", 100000 * i},
                        {"FENDMGID", 100000 * i + 99999},
                        {"FSTRAMID", 840003001000010.0 + 100000 * i},
                        {"FENDAMID", 840003001099999.0 + 100000 * i},
                        {"FISACTIV", i < 4 ? "Y" : "N"}}) ||
            !InsertRow("TAG_ASSIGNMENT",
                       {{"FASSNMBR", QStringLiteral("TA000%1").arg(i)},
                        {"FASSDESC", QString::fromUtf8("VAQUILLAS DE REGISTRO AÑO 26 %1").arg(i)},
                        {"FACCNMBR", owner},
                        {"FTYPNMBR", i == 4 ? "TT0099" : "TT0001"},
                        {"FSTRMGID", 100000 * i},
                        {"FENDMGID", 100000 * i + 99999},
                        {"FREGSTAT", i % 4},
                        {"FCALFSEX", i % 3},
                        {"FANBULST", i % 3},
                        {"FANDAMST", (i + 1) % 3}}))
            return false;
    }
    return true;
}

// The first sire has an empty NAAB code, so it is known only by the CAN registration that the
// applications name in FSIREREG. The second sire is added with the NAAB code that the applications
// name in FPREVSIR.
bool AddSires()
{
    // A sire known by its 15-character registration alone, one by NAAB code, long names.
    return InsertRow("USER_SIRES", {{"FREGNAAB", ""},
                                    {"FREGNUMB", "CAN000000000200"},
                                    {"FSIRCOUN", "CAN"},
                                    {"FSHONAME", "MAPLEWOOD GOLDWYN SUPREME RED"},
                                    {"FLONNAME", "MAPLEWOOD GOLDWYN SUPREME-RED1"},
                                    {"FUSENAME", QString::fromUtf8("EL TORO DE DOÑA MARÍA PEÑALOSA")},
                                    {"FTRANSFR", "N"}}) &&
           AddUserSire("011HO01234", "840003012345678", "ROLLING HILLS SUPERSIRE MAXIMU", "USA");
}

// The applications: 60 of the first account (pending, many pages of overview), a submitted run
// of 40 with every column at its widest, and an earlier run.
bool AddApplications()
{
    // Every application starts from these values. The calf name is 48 characters plus the
    // 7-character extension, and the barn names are 30 characters.
    const QVariantMap widest{{"FBARNAME", "MAPLE RIDGE BARN NUMBER TWELVE"},
                             {"FDATBIRT", QDate(2026, 12, 28)},
                             {"FAMIDCOD", "840003001000010"},
                             {"FUSDACOD", "55WMW1234"},
                             {"FSIREREG", "CAN000000000200"},
                             {"FPREVSIR", "011HO01234"},
                             {"FNUMCALV", 2},
                             {"FOPPTSEX", "Y"},
                             {"FDAMCTRY", "USA"},
                             {"FACDAMID", "840003009999998"},
                             {"FDAMBARN", "GRANDMOTHER BESSIE OF THE HILL"},
                             {"FBREETYP", 2},
                             {"FSERDATE", QDate(2025, 12, 28)},
                             {"FPREVDAT", QDate(2025, 11, 28)},
                             {"FAETTYPE", 1},
                             {"FETFROZN", "Y"},
                             {"FRECDATE", QDate(2025, 12, 20)},
                             {"FTRANDAT", QDate(2025, 12, 27)},
                             {"FRECIPID", "840003009999997"},
                             {"FRECCTRY", "USA"},
                             {"FCALFNAM", "ROLLING-HILLS GOLDWYN BELLISSIMA SUPREME REDMARK"},
                             {"FCALFEXT", "-RED-TW"},
                             {"FTYPNMBR", "TT0001"},
                             {"FIDOPTIO", 5},
                             {"FLEFTTAT", 1},
                             {"FRIGHTAT", 2},
                             {"FLEFTEAR", "Y"},
                             {"FRIGHEAR", "Y"},
                             {"FREQCERT", "Y"},
                             {"FREQGENT", "Y"},
                             {"FPEDREQT", 1},
                             {"FATTTYPE", "P"},
                             {"FAPPISOK", 2}};
    // Pending applications 999901 to 999960. FAPPISOK and FBREETYP cycle through 1, 2, 3 and 0,
    // and FIDOPTIO alternates 5 and 7. Every third application (20 of them, from i = 3 to i = 60)
    // has an empty FAMIDCOD and an RFID instead.
    for (int i = 1; i <= 60; ++i) {
        QVariantMap v = widest;
        v.insert("FAPPISOK", i % 4);
        v.insert("FBREETYP", i % 4);
        v.insert("FIDOPTIO", i % 2 ? 5 : 7);
        v.insert("FLEFTFRZ", 1);
        v.insert("FRIGHFRZ", 2);
        if (i % 3 == 0)
            v.insert({{"FAMIDCOD", ""}, {"FRFIDAIN", "982000123456789"}});
        if (!AddApplication(999900 + i, Account, v))
            return false;
    }
    // Submitted applications 999801 to 999840, all stamped with Run. FAPPISOK is 0 for odd i and 3
    // for even i, and FREGTYPE cycles through 1, 2 and 0. Every fifth application (8 of them)
    // names the missing type TT0099 and FATTTYPE "S".
    for (int i = 1; i <= 40; ++i) {
        QVariantMap v = widest;
        v.insert({{"FACCHIST", "Y"}, {"FDATSUBM", Run}, {"FAPPISOK", i % 2 ? 0 : 3}, {"FREGTYPE", i % 3}});
        if (i % 5 == 0)
            v.insert({{"FTYPNMBR", "TT0099"}, {"FATTTYPE", "S"}});
        if (!AddApplication(999800 + i, Account, v))
            return false;
    }
    // 999701 holds only the history flag and the earlier submission time. 999702 is the one
    // application of the second profile and is used in the details report.
    return AddApplication(999701, Account, {{"FACCHIST", "Y"}, {"FDATSUBM", EarlierRun}}) &&
           AddApplication(999702, Other, widest);
}

// Reads the management IDs of one account in ascending order and builds keys from them. Submitted
// keys select FACCHIST 'Y' and carry Run, and the others select 'N' with a null time. Because the
// filter is on the flag alone, Keys(Account, true) also returns 999701, giving 41 keys from 999701
// to 999840, all with Run.
QList<TAppKey> Keys(const QString &Acc, bool Submitted)
{
    QList<TAppKey> keys;
    for (const QString &row : QueryRows("Select FMNGMTID From APPLICATIONS Where FACCNMBR = :A And "
                                        "FACCHIST = :H Order By FMNGMTID",
                                        {{"A", Acc}, {"H", Submitted ? "Y" : "N"}}))
        keys.append({Acc, row.toInt(), Submitted ? Run : QDateTime()});
    return keys;
}

// The message of the run: Windows-1252 text, a long sentence, a web address without a blank.
QString WriteMessageFile(const QString &Folder)
{
    // The name uses the six-character account, like the submission file. An empty return tells
    // initTestCase that the file could not be opened.
    const QString path = Folder + QStringLiteral("/MW8842.TXT");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    const QString text = QString::fromUtf8(
        "Llamar mañana a la oficina de registro antes de las diez: faltan las fotos de dos terneras "
        "mellizas y la señora Peña quiere confirmar el pedido de etiquetas amarillas con su nombre.\r\n"
        "Fotos en https://www.rollinghillsfamilydairy.example/terneras/2026/diciembre/mellizas\r\n"
        "840003001000010 840003001000011 840003001000012 840003001000013 840003001000014\r\n");
    // The text is stored as Windows-1252 bytes with CR LF line ends, so the report has to decode
    // the accented letters from that encoding.
    f.write(EncodeWindows1252(text));
    return path;
}

using TMake = std::function<TReport(const QString &MessageFile)>;

// The reports by name: each of the eight report classes, the profile and the overview twice.
const QMap<QString, TMake> &Reports()
{
    // Built once, on first use. QMap orders its keys alphabetically, so the data rows and PDFs
    // follow that order, not the order written here. Only the packing slip uses the message path.
    static const QMap<QString, TMake> reports{
        {"profile, own series and groups",
         [](const QString &) { return TFrmHerdAccountReport(Account).Report(); }},
        {"profile, shared series and groups",
         [](const QString &) { return TFrmHerdAccountReport(Other).Report(); }},
        {"user sires", [](const QString &) { return TFrmUserSiresList().Report(); }},
        {"overview, pending",
         [](const QString &) { return TFrmMultiAnimalReport(Keys(Account, false), false).Report(); }},
        {"overview, submitted",
         [](const QString &) { return TFrmMultiAnimalReport(Keys(Account, true), true).Report(); }},
        {"details",
         [](const QString &) {
             // The first four pending applications of Account plus the one of Other, so a single
             // details report spans two accounts.
             QList<TAppKey> keys = Keys(Account, false).mid(0, 4);
             keys.append(Keys(Other, false));
             return TFrmSingleAnimalReport(keys, false).Report();
         }},
        {"tag types", [](const QString &) { return TFrmTagTypesReport().Report(); }},
        {"tag series", [](const QString &) { return TFrmTagSeriesReport().Report(); }},
        {"animal groups", [](const QString &) { return TFrmTagAssignmentsReport().Report(); }},
        {"packing slip",
         [](const QString &message) {
             TPackingSlipRun run;
             run.AccNmbr = Account;
             run.ProcDate = Run;
             // The submission file is named with the six-character account inside ArchiveFolder().
             run.SubFile = ArchiveFolder() + QStringLiteral("MW8842.001");
             run.MessageFile = message;
             run.MissTag = true;
             run.RegNoTags = 12;
             return TFrmPackingSlip(run).Report();
         }},
    };
    return reports;
}
} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The temporary folder for the PDFs must be valid first, because the message file is written
    // there too. The program folder must be connected before the reference arrays and rows are
    // loaded.
    void initTestCase()
    {
        QVERIFY(m_pdfs.isValid());
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        DialogSeam::setEnabled(true);
        LoadReferenceArrays();
        // Each fixture stops the whole test case on failure, so no report row runs on partial
        // data.
        QVERIFY(AddProfiles());
        QVERIFY(AddTagSettings());
        QVERIFY(AddSires());
        QVERIFY(AddApplications());
        m_message = WriteMessageFile(m_pdfs.path());
        QVERIFY(!m_message.isEmpty());
    }
    void cleanupTestCase()
    {
        // Each data row changes the language, so English is restored before the program folder is
        // released.
        ApplyLanguage(1);
        FLanguage = 1;
        m_folder.reset();
        DialogSeam::setEnabled(false);
    }

    void drawnInArialWidths();
    void everyTextInItsCell_data();
    void everyTextInItsCell();

private:
    // Owns the program folder for the whole run. Resetting it in cleanupTestCase releases the
    // database that every row draws from.
    std::unique_ptr<TempProgramFolder> m_folder;
    // Holds the written PDFs and the message file, and is removed with the test object unless
    // TARVO_REPORT_PDFS names another folder.
    QTemporaryDir m_pdfs;
    QString m_message;
};

// Makes two rows for each of the ten reports, language 1 for English and 2 for Spanish, for 20
// rows in total.
void TestReportLayout::everyTextInItsCell_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("report");
    for (const QString &name : Reports().keys()) {
        QTest::addRow("%s, English", qPrintable(name)) << 1 << name;
        QTest::addRow("%s, Spanish", qPrintable(name)) << 2 << name;
    }
}

void TestReportLayout::everyTextInItsCell()
{
    QFETCH(int, language);
    QFETCH(QString, report);
    // Both the global language and the applied texts are set before the country names are reloaded
    // and before the report is built, so captions and names come out in the row's language.
    FLanguage = language;
    ApplyLanguage(language);
    LoadCountryNames();
    TReport drawn = Reports().value(report)(m_message);
    // TARVO_REPORT_PDFS=DIR keeps the pages for a look by eye.
    const QString kept = qEnvironmentVariable("TARVO_REPORT_PDFS");
    // Turns the data tag into a file name. For example, "overview, pending, Spanish" becomes
    // "overview-pending-Spanish.pdf", with ", " replaced first and the remaining blanks
    // afterwards.
    const QString name = QString::fromLatin1(QTest::currentDataTag())
                             .replace(QStringLiteral(", "), QStringLiteral("-"))
                             .replace(QLatin1Char(' '), QLatin1Char('-')) +
                         QStringLiteral(".pdf");
    QVERIFY(drawn.WritePdf(kept.isEmpty() ? m_pdfs.filePath(name) : QDir(kept).filePath(name)));
    QVERIFY(!drawn.PageLayout().isEmpty());
    const QStringList faults = ReportLayoutFaults(drawn);
    // The failure message gives the total count and at most the first eight faults, each on its
    // own indented line.
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: ").arg(faults.size()) +
                                          faults.mid(0, 8).join(QStringLiteral("\n  "))));
    // IDs and dates are never broken over lines.
    int values = 0;
    // An ID or date passes only if it was drawn on one line at no less than ReportFloorPoints, so
    // shrinking below the floor does not count as fitting.
    for (const QList<TReportText> &page : drawn.PageLayout())
        for (const TReportText &t : page) {
            if (IsUnbreakableValue(t.Text)) {
                ++values;
                QVERIFY2(t.Lines == 1 && t.Font.pointSizeF() >= ReportFloorPoints, qPrintable(t.Text));
            }
        }
    // At least one such value must be drawn, except in the tag types and animal groups reports,
    // which may have none.
    QVERIFY(values > 0 || report == QStringLiteral("tag types") || report == QStringLiteral("animal groups"));
    // Building and writing the report must not have raised any dialog.
    QVERIFY(DialogSeam::shown().isEmpty());
}

void TestReportLayout::drawnInArialWidths()
{
    // Arial itself, or Liberation Sans with Arial's widths; never a wider substitute.
    const QString family = ReportFontFamily();
    // The family that the report uses must be Arial or Liberation Sans.
    QVERIFY2(family == QStringLiteral("Arial") || family == QStringLiteral("Liberation Sans"),
             qPrintable(family));
    // QFontInfo reports the family that was actually matched, so comparing it for regular and bold
    // checks that neither weight was replaced by another family.
    for (const bool bold : {false, true}) {
        QFont font(family);
        font.setBold(bold);
        QCOMPARE(QFontInfo(font).family(), family);
    }
}

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
