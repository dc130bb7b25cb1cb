// The submission run through the real embedded database on a fresh copy: whole files compared
// byte for byte, the marking of applications, dams and pictures with one time stamp, HERD_ACCOUNT
// and SUBMIT, the selection by the two include boxes, the sequence moving past an archived
// submission, runs that fail part way (nothing marked, no stray file), the counts and review
// text, the screen driven through its main path, and tarvoid-cli writing the same files.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "Accounts.h"
#include "SubmissionFiles.h"
#include "SubmissionRun.h"
#include "SubmitApplicationsForm.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "rating/ApplicationRating.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QtTest>
#include <zip.h>

namespace {

const QString Account = QStringLiteral("A123451");
// The processing time given to every run through Options. Marks, dam dates and the HERD_ACCOUNT
// last-submission column are compared against this exact value, seconds included, while the tests
// form and picture dates use only its day.
const QDateTime ProcDate(QDate(2024, 4, 5), QTime(10, 30, 15));

// Runs one statement with named bindings and commits at once, so the rows are visible to later
// queries, to RunSubmission and, after a disconnect, to the tarvoid-cli process. On failure QFAIL
// returns from Exec itself with the SQL and the driver's error text; the test is then marked
// failed.
void Exec(const QString &Sql, const QVariantMap &Values = {})
{
    QSqlError error;
    if (!DmdTarvoData->execSql(Sql, Values, &error) || !DmdTarvoData->hardCommit())
        QFAIL(qPrintable(Sql + ": " + error.text()));
}

// The herd account A12345, profile 1: tag ID, no custom tags (unless TagAssn), pedigrees received.
void AddAccount(int Pin = 42, int TagAssn = 0)
{
    // Starts from THerdAccount::NewProfile and overrides only the fields the expected files and
    // forms read. The PIN of 42 appears as 0042 in field 4 of every record, and a PIN of 10000 is
    // what the LongPin case uses.
    THerdAccount a = THerdAccount::NewProfile();
    a.AccCode = "A12345";
    a.AccSeqt = 1;
    a.AccNmbr = Account;
    a.AccName = "O'NEIL FARM";
    a.PinNmbr = QString::number(Pin);
    a.EMail = "o.neil@example.com";
    a.CorNmbr = "1234";
    a.DHIACod = "123456";
    a.FarmPre = "PRE1";
    a.PedRqst = 0;
    a.IDOption = 4;
    a.TagAssn = TagAssn;
    // A tag type is named only when TagAssn is 1; lookupsGiveTheSameRecords passes 1, so TT0002
    // becomes the account's type there.
    a.TypNmbr = TagAssn == 1 ? "TT0002" : QString();
    // InsertAccountStatement returns the SQL together with its bound values; Exec runs and commits
    // them as one step.
    const TAccountStatement s = InsertAccountStatement(a);
    Exec(s.Sql, s.Values);
}

// A pending application: a Herdbook heifer entered by hand, complete, nothing else given.
void AddPending(int MngmtId, const QVariantMap &Changes = {})
{
    // Changes replace the default column values of the pending row; a false return means the row
    // was not stored, and the test fails at this point.
    if (!::AddApplication(MngmtId, Account, Changes))
        QFAIL("application not stored");
}

// Values with Changes over them.
QVariantMap With(QVariantMap Values, const QVariantMap &Changes)
{
    // QVariantMap::insert with a map replaces keys already present, so Changes wins on every
    // shared column. In failingRun, for example, the FCALFNAM of Changes is kept over the base
    // map.
    Values.insert(Changes);
    return Values;
}

// Each dam starts with FDAMSUBM 'N'; a run sets it to 'Y' and fills FDAMDATE only when the dam's
// own application is sent.
void AddDam(int MngmtId)
{
    Exec("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:M, :A, 'N')",
         {{"M", MngmtId}, {"A", Account}});
}

// A stored picture: the kind byte, then the picture's own bytes.
void AddPicture(int MngmtId, const QString &Slot, const QString &File, char Kind, const QByteArray &Data,
                const QDate &Sent = QDate())
{
    // The keys match the bind names of the Insert below. FATTIMAG stores the kind byte followed by
    // the data, so kind 3 with "ONE" stores four bytes. An invalid Sent becomes a typed null
    // QDate, the state the runs here treat as not yet submitted.
    QVariantMap v{{"N", Slot},
                  {"A", Account},
                  {"M", MngmtId},
                  {"T", "P"},
                  {"F", File},
                  {"I", QByteArray(1, Kind) + Data},
                  {"D", Sent.isValid() ? QVariant(Sent) : QVariant(QMetaType::fromType<QDate>())}};
    Exec("Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE, FATTFILE, FATTIMAG, FATTDATE) "
         "Values (:N, :A, :M, :T, :F, :I, :D)",
         v);
}

// The applications of the main fixture:
//   1001 the plain heifer (a pending dam);
//   1002 national ID, dam (its barn name PEÑA: one byte in Windows-1252), natural service,
//        genotype and 77k tests; its sketch went before;
//   1003 incomplete Herdbook application with a picture: never sent here;
//   1004 incomplete tag data;
//   1005 photos of both sides (a pending dam).
void AddFixture()
{
    AddAccount();
    AddPending(1001);
    AddDam(1001);
    // The national ID makes 1002 the only identified application, FREQGENT and FGENTEST give its
    // line on the tests form, and attachment type S points at the sketch added next.
    AddPending(1002, {{"FAMIDCOD", "123456789"},
                      {"FACDAMID", "55555"},
                      {"FDAMCTRY", "USA"},
                      {"FDAMBARN", QString::fromUtf8("PEÑA")},
                      {"FBARNAME", "BESS"},
                      {"FDATBIRT", QDate(2024, 3, 1)},
                      {"FBREETYP", 1},
                      {"FSERDATE", QDate(2023, 6, 1)},
                      {"FREQGENT", "Y"},
                      {"FGENTEST", 2},
                      {"FATTTYPE", "S"}});
    // The Sent date marks this sketch as already submitted, so it is not packed again and
    // wholeFiles expects its FATTDATE unchanged after the run.
    AddPicture(1002, "1", "A12345-1002(1).bmp", 0, "OLDSKETCH", QDate(2024, 1, 2));
    // FAPPISOK 1 keeps 1003 out of every run of the fixture, so its picture, its dam and its
    // FREQBY request all stay pending.
    AddPending(1003, {{"FAPPISOK", 1}, {"FATTTYPE", "S"}, {"FREQBY", "Y"}});
    AddPicture(1003, "1", "A12345-1003(1).gif", 4, "GIF89a-NOT-SENT");
    AddDam(1003);
    // FAPPISOK 3 is the incomplete-tag-data state, which is sent only when the MissTag box is set,
    // as screenMainPath shows by counting 1004.
    AddPending(1004, {{"FAPPISOK", 3}});
    AddPending(1005, {{"FATTTYPE", "P"}});
    AddDam(1005);
    // The explicit length of 13 keeps the two trailing bytes; the char pointer constructor alone
    // would stop at the zero byte.
    AddPicture(1005, "1", "A12345-1005(1).jpg", 3, QByteArray("\xFF\xD8JPEG-LEFT\x00\x01", 13));
    AddPicture(1005, "2", "A12345-1005(2).png", 5, "\x89PNG-RIGHT");
}

// The build number of field 3: the major version's digits, then the build's.
QByteArray Record(const char *Text)
{
    // Replaces "{B}" with the decimal text of TARVO_VERSION_MAJOR followed by that of
    // TARVO_VERSION_TWEAK. The two are joined as text, not added, so a major of 3 with a tweak of
    // 12 would give "312".
    return QByteArray(Text).replace(
        "{B}", (QString::number(TARVO_VERSION_MAJOR) + QString::number(TARVO_VERSION_TWEAK)).toLatin1());
}

QByteArray Blanks(const char *Text)
{
    // Lets the fixed-width tests line be written with visible underscores; each '_' becomes
    // exactly one space, so column widths can be counted in the source.
    return QByteArray(Text).replace('_', ' ');
}

// Expected record of a plain heifer. Field 5 is the management ID padded to six digits, and each
// record ends with CRLF. These constants are raw bytes and pass through Record before any
// comparison.
const char *const Plain1001 =
    "HO,5,{B},A12345,0042,001001,,,,,,,,,,B,F,,,,A,,,,,1,N,,,,,Y,,,R N0000,20    N,,,0,,,"
    "USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,\r\n";
// The string is split right after \xD1, because a following "A" would otherwise be read as another
// hex digit of the same escape. The dam's ID is padded after the HOUSA prefix to a fixed width.
const char *const Dam1002 = "HO,5,{B},A12345,0042,001002,BESS,,,,,,123456789,,20240301,B,F,,,HOUSA       "
                            "55555,N,20230601,,,,1,N,,,,,Y,,,"
                            "R N0000,20    N,PE\xD1"
                            "A,,0,,,USA,001234,00123456,PRE1,N,YNNNNN,77k,,,,,\r\n";
// Identical to Plain1001 apart from the management ID: attached photos do not change the
// submission record.
const char *const Plain1005 =
    "HO,5,{B},A12345,0042,001005,,,,,,,,,,B,F,,,,A,,,,,1,N,,,,,Y,,,R N0000,20    N,,,0,,,"
    "USA,001234,00123456,PRE1,N,NNNNNN,No,,,,,\r\n";

QByteArray TestsLine1002()
{
    // The one tests row holds the padded management ID, a tab, the padded national ID and R, then
    // one five-wide column per test with X under the requested ones. For 1002 these are GT and
    // 77K, matching FREQGENT and FGENTEST, and a blank line ends the row.
    return Blanks("001002\t______123456789____R___"
                  "____X"
                  "_____"
                  "_____"
                  "_____"
                  "_____"
                  "_____"
                  "__________X\r\n\r\n");
}

QByteArray TestsFormEnglish()
{
    // 83 dashes frame the column header; the English and Spanish forms share this width and the
    // same tests row.
    const QByteArray dashes(83, '-');
    // The English row has byEMail false, so the form says regular mail. The request date is
    // ProcDate's day in month-first order, from the United States default locale set in
    // initTestCase.
    return "Corvanta Cattle Breeders Association\r\n" + QByteArray(30, '=') +
           "\r\n\r\n"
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
           dashes + "\r\nMGMT.ID\t      ANIMAL ID    TYPE    GT   CV   BL   CC   BY   HP   9K   77K\r\n" +
           dashes + "\r\n\r\n" + TestsLine1002();
}

QByteArray TestsFormSpanish()
{
    // The Spanish form uses single Windows-1252 bytes for its accented letters. Its delivery line
    // carries the e-mail address because the Spanish row asks for delivery by e-mail.
    const QByteArray dashes(83, '-');
    return "Corvanta Cattle Breeders Association\r\n" + QByteArray(30, '=') +
           "\r\n\r\n"
           "\t\t\tFORMULARIO DE SOLICITUD DE PRUEBAS\r\n"
           "\t\t\t----------------------------------\r\n"
           "\r\n"
           "Para           : A12345 - O'NEIL FARM\r\n"
           "Solicitud hecha: 04/05/2024\r\n"
           "\r\n"
           "Por Favor enviar Formularios de Pruebas para las siguientes Aplicaciones:\r\n"
           "\r\n"
           "Los Formularios de Pruebas se recibir\xE1n por E-Mail en \xE9sta direcci\xF3n: "
           "o.neil@example.com\r\n"
           "\r\n" +
           dashes + "\r\nID ADMT.\t      ID ANIMAL    TIPO    GT   CV   BL   CC   BY   HP   9K   77K\r\n" +
           dashes + "\r\n\r\n" + TestsLine1002();
}

// Every entry of a zip archive with its bytes.
QMap<QString, QByteArray> ZipEntries(const QString &Path)
{
    QMap<QString, QByteArray> entries;
    int error = 0;
    // ZIP_CHECKCONS makes libzip run its consistency checks on opening. A file that fails to open
    // yields an empty map, with the error code discarded, so the caller's key comparison fails.
    zip_t *zip = zip_open(QFile::encodeName(Path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip)
        return entries;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_index(zip, zip_uint64_t(i), 0, &st);
        // The buffer is sized from the entry's stat. An entry that cannot be opened keeps that
        // many zero bytes, so the comparison fails on content instead of on a missing key.
        QByteArray data(qsizetype(st.size), '\0');
        zip_file_t *f = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (f) {
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
        // A QMap keyed by entry name returns keys() sorted, which is the order the expected name
        // lists are written in.
        entries.insert(QString::fromUtf8(st.name), data);
    }
    zip_close(zip);
    return entries;
}

QStringList Files(const QString &Folder)
{
    // Directories are listed too, so the blocking directories of failingRun and a stray
    // destination folder show up in the before and after lists. Names come sorted, without dot
    // entries and without a path, so callers add the folder themselves.
    return QDir(Folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The applications as management ID -> submission time stamp (null while pending) and the
// submitted flag.
QMap<int, QPair<QDateTime, QString>> Marks()
{
    QMap<int, QPair<QDateTime, QString>> marks;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.exec("Select FMNGMTID, FDATSUBM, FACCHIST From APPLICATIONS Order By FMNGMTID");
    // A null FDATSUBM becomes an invalid QDateTime, so a pending row compares equal to
    // QDateTime(). FACCHIST is trimmed because fixed-width text comes back padded.
    while (q.next())
        marks.insert(q.value(0).toInt(), {q.value(1).isNull() ? QDateTime() : q.value(1).toDateTime(),
                                          q.value(2).toString().trimmed()});
    return marks;
}

// Returns the first column of every row. A failing query only logs a warning and returns an empty
// list, which then shows up as a mismatch in the caller's QCOMPARE.
QVariantList Column(const QString &Sql)
{
    QVariantList values;
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec(Sql))
        qWarning() << q.lastError().text();
    // Text comes back trimmed (one-character columns arrive padded in UTF8).
    while (q.next())
        values << (q.value(0).typeId() == QMetaType::QString ? QVariant(q.value(0).toString().trimmed())
                                                             : q.value(0));
    return values;
}

QString LogText()
{
    // Closing first makes everything written so far reach VLogFile before it is read. Reopening
    // for append lets later writes of the same case land in the same file.
    TarvoLogClose();
    const QString text = QString::fromUtf8(ReadAll(VLogFile));
    TarvoLogOpenAppend();
    return text;
}

// The process-wide state every case starts from.
void Reset()
{
    // Language 1 is the one the English expectations use; wholeFiles sets 2 for its Spanish row,
    // and this restores 1 for the next case.
    FLanguage = 1;
    // PActNmbr is the account the screen opens on; clearing it means only the screen cases that
    // set it see an account.
    PActNmbr.clear();
    // Empties what DialogSeam has recorded, so the counts of DialogSeam::shown() start from zero
    // in each case.
    DialogSeam::clear();
}

} // namespace

// Each slot is one Qt Test case, and init and cleanup run around every one. Each case therefore
// starts on its own program folder, database copy and output directory.
class TestSubmissionRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void wholeFiles_data();
    void wholeFiles();
    void selection_data();
    void selection();
    void sequenceAndSecondSubmission();
    void savedIntoTheArchiveItself();
    void unknownPictureKindsStayUnsent();
    void failingRun_data();
    void failingRun();
    void unwritableRecordStaysPending_data();
    void unwritableRecordStaysPending();
    void lookupsGiveTheSameRecords();
    void countsAndReview();
    void screenMainPath();
    void screenRefusals();
    void cliWritesTheScreensFiles();
    void twinRowsKeepTheirOwnStatus();

private:
    // Builds the options most cases share: this account, the custom folder way, the given
    // destination and ProcDate.
    TSubmitOptions Options(const QString &Folder) const;
    // The temporary program folder holding the database copy, the archive folder and the pictures
    // folder of the current case.
    std::unique_ptr<TempProgramFolder> m_folder;
    // The destination folder a custom run copies its files into; it is replaced for every case.
    std::unique_ptr<QTemporaryDir> m_out;
};

void TestSubmissionRun::initTestCase()
{
    // Dates in forms and notes follow this default locale. cleanup sets it again because
    // cliWritesTheScreensFiles switches to the system locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Dialogs go through DialogSeam instead of opening on screen, so the screen cases can read
    // what was shown and queue the next folder choice.
    DialogSeam::setEnabled(true);
}

void TestSubmissionRun::init()
{
    // Reset comes first, so a case never inherits the language, account or dialog record of the
    // one before it.
    Reset();
    // A new TempProgramFolder per case gives a fresh database copy and a new archive, so every
    // case's file names start again at sequence 001.
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    // The log is opened for appending before any run writes to it; LogText and cleanup close it
    // again.
    TarvoLogOpenAppend();
    LoadReferenceArrays();
    m_out = std::make_unique<QTemporaryDir>();
}

void TestSubmissionRun::cleanup()
{
    // The log is closed before the temporary folders go, and m_out is released before m_folder,
    // the reverse of init.
    TarvoLogClose();
    m_out.reset();
    m_folder.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TSubmitOptions TestSubmissionRun::Options(const QString &Folder) const
{
    TSubmitOptions o;
    o.AccNmbr = Account;
    // SubTypeCustom copies the files into Folder; the SUBMIT row stores this way as 2, as
    // wholeFiles and screenMainPath check.
    o.SubType = SubTypeCustom;
    o.Folder = Folder;
    o.ProcDate = ProcDate;
    return o;
}

// ---------------------------------------------------------------------------------------

void TestSubmissionRun::wholeFiles_data()
{
    // One row per interface language: its delivery choice, the typed message and the exact bytes
    // expected in the submission, tests and message files.
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("byEMail");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("submission");
    QTest::addColumn<QByteArray>("tests");
    QTest::addColumn<QByteArray>("messageFile");

    // Both rows share the three records. The Spanish one differs only in the one-letter field just
    // before "R N0000", changed by the replace below.
    const QByteArray english = Record(Plain1001) + Record(Dam1002) + Record(Plain1005);
    // The message's LF line ends become CRLF, its trailing empty lines are dropped, and the ñ is
    // written as one byte. A line of 35 '=' then separates it from the notes naming the zip and
    // the tests delivery.
    QTest::newRow("English, regular mail, a message")
        << 1 << false << QString("Please call O'Neil,\nPe\u00F1a farm\n\n") << english << TestsFormEnglish()
        << QByteArray(
               "Please call O'Neil,\r\n"
               "Pe\xF1"
               "a farm\r\n" +
               QByteArray(35, '=') +
               "\r\n"
               "ATTENTION!\r\n"
               "Sketch/Photos files were detected. A compressed (ZIP) File: A12345(001).zip containing "
               "those files will be enclosed.\r\n"
               "Additionally, some Tests were requested.\r\n"
               "Test Forms will be received through the \r\n"
               "registered address at Corvanta Association.\r\n");
    // With no message, the message file holds only the notes, with no separator line in front of
    // them.
    QTest::newRow("Spanish, e-mail, no message")
        << 2 << true << QString() << QByteArray(english).replace(",Y,,,R N0000,", ",S,,,R N0000,")
        << TestsFormSpanish()
        << QByteArray("\xA1"
                      "ATENCI\xD3N!\r\n"
                      "Archivos c/Esquemas/Fotos se detectaron. El Archivo Comprimido (ZIP): A12345(001).zip "
                      "conteniendo dichos archivos ser\xE1 inclu\xED"
                      "do.\r\n"
                      "Adicionalmente, se solicitaron Pruebas.\r\n"
                      "Los Formularios de Pruebas se recibir\xE1n a trav\xE9s del siguiente \r\n"
                      "Correo Electr\xF3nico: o.neil@example.com\r\n");
}

void TestSubmissionRun::wholeFiles()
{
    QFETCH(int, language);
    QFETCH(bool, byEMail);
    QFETCH(QString, message);
    QFETCH(QByteArray, submission);
    QFETCH(QByteArray, tests);
    QFETCH(QByteArray, messageFile);
    AddFixture();
    // Set after the fixture and before the run, the language selects the text of the tests form,
    // of the notes and of the one record field.
    FLanguage = language;

    TSubmitOptions o = Options(m_out->path());
    o.Message = message;
    o.TestsByEMail = byEMail;
    o.EMail = byEMail ? "o.neil@example.com" : QString();
    QList<int> progress;
    // The callback collects every progress value the run reports, in order.
    o.Progress = [&progress](int p) { progress << p; };
    const TSubmissionOutcome r = RunSubmission(o);
    QVERIFY2(r.Done, qPrintable(r.EnglishFailure));
    // The run reports three steps, 33, 66 and 100; a run with a different number of stages would
    // change this list.
    QCOMPARE(progress, (QList<int>{33, 66, 100}));

    // The files, named with the first sequence.
    const QString archive = ArchiveFolder();
    // Five names with sequence 001: the submission file, the id, hf and rm files, and the zip with
    // the sequence in brackets. The archive path ends in a separator, so names are appended
    // directly.
    QCOMPARE(Files(archive),
             (QStringList{"A12345(001).zip", "A12345.001", "A12345hf.001", "A12345id.001", "A12345rm.001"}));
    QCOMPARE(ReadAll(archive + "A12345.001"), submission);
    // The identification line holds the unpadded management ID, the national ID, two empty fields,
    // the dam's country and ID, the dam's barn name as its Windows-1252 byte, and R.
    QCOMPARE(ReadAll(archive + "A12345id.001"), QByteArray("1002,123456789,,,USA,55555,PE\xD1"
                                                           "A,R\r\n"));
    QCOMPARE(ReadAll(archive + "A12345hf.001"), tests);
    QCOMPARE(ReadAll(archive + "A12345rm.001"), messageFile);
    // Only 1005's two pictures are packed: 1002's sketch is already dated and 1003 is not sent.
    const QMap<QString, QByteArray> zip = ZipEntries(archive + "A12345(001).zip");
    QCOMPARE(zip.keys(), (QStringList{"A12345-1005(1).jpg", "A12345-1005(2).png"}));
    QCOMPARE(zip.value("A12345-1005(1).jpg"), QByteArray("\xFF\xD8JPEG-LEFT\x00\x01", 13));
    QCOMPARE(zip.value("A12345-1005(2).png"), QByteArray("\x89PNG-RIGHT"));
    QCOMPARE(r.Pictures, (QStringList{"A12345-1005(1).jpg", "A12345-1005(2).png"}));

    // The folder gets what the association receives; the identification file stays archived.
    QCOMPARE(Files(m_out->path()),
             (QStringList{"A12345(001).zip", "A12345.001", "A12345hf.001", "A12345rm.001"}));
    // Each copy in the destination must equal its archived original byte for byte.
    for (const QString &name : Files(m_out->path()))
        QCOMPARE(ReadAll(m_out->filePath(name)), ReadAll(archive + name));
    // Three applications are sent (1001, 1002, 1005), one has an ID (1002) and one has tests
    // (1002). Two dams go, those of 1001 and 1005, while 1003's dam waits with its application.
    QCOMPARE((QList<int>{r.Submitted, r.Identified, r.Tests, r.Dams}), (QList<int>{3, 1, 1, 2}));

    // One time stamp on every application, dam and picture of the run; the rest stay pending.
    const auto marks = Marks();
    for (int id : {1001, 1002, 1005})
        QCOMPARE(marks.value(id), qMakePair(ProcDate, QString("Y")));
    for (int id : {1003, 1004})
        QCOMPARE(marks.value(id), qMakePair(QDateTime(), QString("N")));
    // Concatenating each row into one string lets the order and the flag be checked in one list.
    QCOMPARE(Column("Select FMNGMTID || ':' || FDAMSUBM From PENDING_DAMS Order By FMNGMTID"),
             (QVariantList{"1001:Y", "1003:N", "1005:Y"}));
    QCOMPARE(Column("Select FDAMDATE From PENDING_DAMS Where FDAMSUBM = 'Y'"),
             (QVariantList{ProcDate, ProcDate}));
    // The cast to VarChar(10) gives the date as ISO text, and Coalesce shows a null date as "-".
    // 1002 keeps its earlier date, 1003 stays null, and both of 1005's pictures get ProcDate's
    // day.
    QCOMPARE(
        Column("Select FMNGMTID || '(' || FATTNMBR || ') ' || Coalesce(Cast(FATTDATE As VarChar(10)), '-') "
               "From SKETCH_PHOTOS Order By FMNGMTID, FATTNMBR"),
        (QVariantList{"1002(1) 2024-01-02", "1003(1) -", "1005(1) 2024-04-05", "1005(2) 2024-04-05"}));
    // After the first submission the account's counter is 1, and FDATLAAP holds the run's full
    // time stamp.
    QCOMPARE(Column("Select FSUBCOUN From HERD_ACCOUNT"), QVariantList{1});
    QCOMPARE(Column("Select FDATLAAP From HERD_ACCOUNT"), QVariantList{ProcDate});

    // The account's submission row.
    QSqlQuery q = DmdTarvoData->newQuery();
    // One SUBMIT row is expected for the account; the q.next() at the end proves there is no
    // second row.
    QVERIFY(q.exec("Select * From SUBMIT"));
    QVERIFY(q.next());
    const QSqlRecord s = q.record();
    QCOMPARE(s.value("FACCNMBR").toString().trimmed(), Account);
    QCOMPARE(s.value("FACCCODE").toString().trimmed(), QString("A12345"));
    QCOMPARE(s.value("FSEQUENT").toInt(), 1);
    QCOMPARE(s.value("FSUBMDAT").toDate(), ProcDate.date());
    // FSUBTYPE 2 is the custom folder way; all four flags are N on this first row, both include
    // boxes being clear.
    QCOMPARE(s.value("FSUBTYPE").toInt(), 2);
    QCOMPARE(Column("Select FCHKUPDS || FBASNSIR || FMISSTAG || FSLIPPRT From SUBMIT"), QVariantList{"NNNN"});
    QCOMPARE(s.value("FSUBFILE").toString(), QString("A12345.001"));
    QCOMPARE(s.value("FREAFILE").toString(), QString("A12345rm.001"));
    QCOMPARE(s.value("FAMDFILE").toString(), QString("A12345(001).zip"));
    // FREADTXT is the message file decoded from Windows-1252, with its final CRLF cut and then
    // kept to its first 250 characters; r.ReadTxt carries the same text.
    const QString text = DecodeWindows1252(messageFile).chopped(2).left(250);
    QCOMPARE(s.value("FREADTXT").toString(), text);
    QCOMPARE(r.ReadTxt, text);
    QVERIFY(!q.next());

    // The log: the pictures added and the tests form.
    const QString log = LogText();
    // The log uses CRLF line ends and lists each added picture on its own line.
    QVERIFY(
        log.contains("  The following Files were added: \r\nA12345-1005(1).jpg\r\nA12345-1005(2).png\r\n"));
    QVERIFY(
        log.contains("Requested Tests Form has been created.\r\nTests for: 001002RFID:National ID:123456789"
                     "-Genotype:True,CVM:False,Color Coat:False,BY:False,HP:False,Genomics:77k\r\n"));
    // The exported pictures stay in PicturesFolder after a run; in screenMainPath the screen's
    // Exit is what empties it.
    QCOMPARE(Files(PicturesFolder()), (QStringList{"A12345-1005(1).jpg", "A12345-1005(2).png"}));
    // The sentence names the submission, message and zip files but neither the tests nor the
    // identification file, which has its own sentence below.
    QCOMPARE(ArchivedCopiesSentence(r, true),
             "Archived copies from A12345.001, A12345rm.001 and A12345(001).zip are stored in folder " +
                 QDir::toNativeSeparators(archive));
    QCOMPARE(IdentificationSentence(r, true),
             QString("File A12345id.001 contains Reg/National IDs for the submitted animals."));
}

// ---------------------------------------------------------------------------------------

void TestSubmissionRun::selection_data()
{
    QTest::addColumn<bool>("basNSir");
    QTest::addColumn<bool>("missTag");
    QTest::addColumn<QList<int>>("sent");
    // 1 complete; 2 Basic without sire; 3 Cattle ID with sire UNK; 4 Herdbook without sire;
    // 5 Basic with a sire but incomplete otherwise; 6 incomplete tag data; 7 Basic complete.
    QTest::newRow("both clear: complete only") << false << false << QList<int>{1, 7};
    QTest::newRow("without a sire: Basic and Cattle ID only") << true << false << QList<int>{1, 2, 3, 7};
    QTest::newRow("incomplete tag data") << false << true << QList<int>{1, 6, 7};
    QTest::newRow("both") << true << true << QList<int>{1, 2, 3, 6, 7};
}

void TestSubmissionRun::selection()
{
    QFETCH(bool, basNSir);
    QFETCH(bool, missTag);
    QFETCH(QList<int>, sent);
    AddAccount();
    AddPending(1);
    AddPending(2, {{"FREGTYPE", 0}, {"FAPPISOK", 1}});
    AddPending(3, {{"FREGTYPE", 2}, {"FAPPISOK", 1}, {"FSIREREG", "UNK"}});
    AddPending(4, {{"FREGTYPE", 1}, {"FAPPISOK", 1}});
    AddPending(5, {{"FREGTYPE", 0}, {"FAPPISOK", 1}, {"FSIREREG", "7HO8190"}});
    AddPending(6, {{"FAPPISOK", 3}});
    AddPending(7, {{"FREGTYPE", 0}});

    TSubmitCounts counts;
    // Counting alone, before any run, must agree with how many the run then sends for the same two
    // boxes.
    LoadAppsToSubmit(Account, basNSir, missTag, counts);
    QCOMPARE(counts.TotApps(basNSir, missTag), int(sent.size()));

    TSubmitOptions o = Options(m_out->path());
    o.BasNSir = basNSir;
    o.MissTag = missTag;
    const TSubmissionOutcome r = RunSubmission(o);
    QVERIFY2(r.Done, qPrintable(r.EnglishFailure));
    QCOMPARE(r.Submitted, int(sent.size()));
    QList<int> marked;
    const auto marks = Marks();
    // Marks is a QMap, so the marked IDs come out ascending and compare directly with sent.
    for (auto it = marks.cbegin(); it != marks.cend(); ++it)
        if (it.value().second == "Y")
            marked << it.key();
    QCOMPARE(marked, sent);
    // The records come in ascending management ID.
    QList<int> written;
    // Splitting on LF leaves the CR on each line, but field 5 still parses because it is not the
    // last field of the record.
    for (const QByteArray &line : ReadAll(ArchiveFolder() + "A12345.001").split('\n'))
        if (!line.isEmpty())
            written << line.split(',').at(5).toInt();
    QCOMPARE(written, sent);
    // SUBMIT stores the two boxes as Y or N, BasNSir first, then MissTag.
    QCOMPARE(Column("Select FBASNSIR || FMISSTAG From SUBMIT"),
             QVariantList{QString(basNSir ? "Y" : "N") + (missTag ? "Y" : "N")});
}

// ---------------------------------------------------------------------------------------

void TestSubmissionRun::sequenceAndSecondSubmission()
{
    AddAccount();
    AddPending(1001);
    // A submission file of the next number is already archived: all five names move past it.
    QFile old(ArchiveFolder() + "A12345.001");
    // The old file holds content of its own, so the check after the run proves it was neither
    // overwritten nor removed.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("OLD\r\n");
    old.close();

    TSubmitOptions o = Options(m_out->path());
    TSubmissionOutcome r = RunSubmission(o);
    QVERIFY2(r.Done, qPrintable(r.EnglishFailure));
    QCOMPARE(r.Names.Sequence, 2);
    QCOMPARE(Files(ArchiveFolder()), (QStringList{"A12345.001", "A12345.002", "A12345id.002"}));
    QCOMPARE(ReadAll(ArchiveFolder() + "A12345.001"), QByteArray("OLD\r\n"));
    // The identification file is written even when no animal has an ID, and it stays in the
    // archive.
    QCOMPARE(ReadAll(ArchiveFolder() + "A12345id.002"), QByteArray()); // no animal with an ID
    // Only the submission file is copied: with no message, tests or pictures there are no rm, hf
    // or zip files.
    QCOMPARE(Files(m_out->path()), QStringList{"A12345.002"});         // no message, tests or pictures
    QVERIFY(IdentificationSentence(r).isEmpty());
    QCOMPARE(ArchivedCopiesSentence(r, true), "Archived copy from A12345.002 is stored in folder " +
                                                  QDir::toNativeSeparators(ArchiveFolder()));

    // Nothing pending: nothing written, nothing recorded.
    const TSubmissionOutcome none = RunSubmission(o);
    // When there is nothing to send, Done is clear and Nothing is set. The text names the account
    // code, not the account number.
    QVERIFY(!none.Done);
    QVERIFY(none.Nothing);
    QCOMPARE(none.EnglishFailure, QString("There are no applications of account A12345 to submit."));
    // Still the same three files: a run with nothing to send writes nothing.
    QCOMPARE(Files(ArchiveFolder()).size(), 3);

    // The second submission updates the account's one SUBMIT row, the internet way.
    AddPending(1002, {{"FRFIDAIN", "840003123456789"}});
    o.SubType = SubTypeInternet;
    // The internet way without a folder copies nothing, so Copied stays empty while the archive
    // still gets every file.
    o.Folder.clear();
    o.Message = "Second";
    // One day later, so the marks show which run sent which application.
    o.ProcDate = ProcDate.addDays(1);
    r = RunSubmission(o);
    QVERIFY2(r.Done, qPrintable(r.EnglishFailure));
    QCOMPARE(r.Names.Sequence, 3);
    QVERIFY(r.Copied.isEmpty());
    QCOMPARE(ReadAll(ArchiveFolder() + "A12345id.003"), QByteArray("1002,840003123456789,,,,,,R\r\n"));
    QCOMPARE(ReadAll(ArchiveFolder() + "A12345rm.003"), QByteArray("Second\r\n"));
    QCOMPARE(Column("Select Count(*) From SUBMIT"), QVariantList{1});
    // FCHKUPDS becomes Y once the row already exists. FAMDFILE is null because no picture went
    // with this run.
    QCOMPARE(Column("Select FSEQUENT || ' ' || FSUBTYPE || ' ' || FCHKUPDS || ' ' || FSUBFILE || ' ' || "
                    "FREAFILE || ' ' || FREADTXT || ' ' || Coalesce(FAMDFILE, '-') From SUBMIT"),
             QVariantList{"3 1 Y A12345.003 A12345rm.003 Second -"});
    // FSUBCOUN follows the sequence, 3, although only two runs of this account sent anything.
    QCOMPARE(Column("Select FSUBCOUN From HERD_ACCOUNT"), QVariantList{3});
    QCOMPARE(Marks().value(1001).first, ProcDate);
    QCOMPARE(Marks().value(1002).first, ProcDate.addDays(1));

    TSubmitSet set;
    // Reading the row back: NewRecd is false because the row exists, and Sequent and SubType are
    // those of the last run.
    QVERIFY(ReadSubmitSet(Account, set));
    QVERIFY(!set.NewRecd);
    QCOMPARE(set.Sequent, 3);
    QCOMPARE(set.SubType, SubTypeInternet);
}

// Choosing the archive folder as the destination keeps the files as they are.
void TestSubmissionRun::savedIntoTheArchiveItself()
{
    AddAccount();
    AddPending(1001);
    // The destination is the archive folder itself, so source and target of each copy are the same
    // path. The file must still hold its one record afterwards.
    const TSubmissionOutcome r = RunSubmission(Options(ArchiveFolder()));
    QVERIFY2(r.Done, qPrintable(r.EnglishFailure));
    QCOMPARE(ReadAll(ArchiveFolder() + "A12345.001"), Record(Plain1001));
    QCOMPARE(Marks().value(1001).second, QString("Y"));
}

// A stored picture whose kind byte the program cannot read (a metafile, an unknown kind) is
// neither exported nor marked sent; the readable ones beside it are.
void TestSubmissionRun::unknownPictureKindsStayUnsent()
{
    AddAccount();
    AddPending(1001, {{"FATTTYPE", "P"}});
    // Kind 2 and kind 9 are the unreadable ones; kind 5 is read as a picture and is the one
    // expected to be sent.
    AddPicture(1001, "1", "A12345-1001(1).emf", 2, "EMF-DATA");
    AddPicture(1001, "2", "A12345-1001(2).png", 5, "\x89PNG-RIGHT");
    AddPending(1002, {{"FATTTYPE", "S"}});
    AddPicture(1002, "1", "A12345-1002(1).xyz", 9, "UNKNOWN");
    const TSubmissionOutcome r = RunSubmission(Options(m_out->path()));
    QVERIFY2(r.Done, qPrintable(r.EnglishFailure));
    // The unreadable pictures are left out of Pictures, out of the zip and out of the date marks,
    // while the readable one beside them is sent.
    QCOMPARE(r.Pictures, QStringList{"A12345-1001(2).png"});
    QCOMPARE(ZipEntries(ArchiveFolder() + "A12345(001).zip").keys(), QStringList{"A12345-1001(2).png"});
    // The readable picture gets ProcDate's day in yyyy-MM-dd form; the other two keep a null date.
    QCOMPARE(
        Column("Select FMNGMTID || '(' || FATTNMBR || ') ' || Coalesce(Cast(FATTDATE As VarChar(10)), '-') "
               "From SKETCH_PHOTOS Order By FMNGMTID, FATTNMBR"),
        (QVariantList{"1001(1) -", "1001(2) " + ProcDate.date().toString("yyyy-MM-dd"), "1002(1) -"}));
}

// ---------------------------------------------------------------------------------------

enum Obstacle {
    // Each value names one way to make a run fail; failingRun_data pairs it with the expected
    // start of the failure text.
    BadRecord,
    LongPin,
    BlockedIdFile,
    BlockedPackage,
    BlockedCopy,
    MissingFolder,
    RefusedRecord,
    FullDisk
};

void TestSubmissionRun::failingRun_data()
{
    // The reason may hold %1 for the native archive path and %2 for the destination; failingRun
    // fills both in before comparing.
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<QString>("reason");
    // Every record fails to format, so nothing is left to send and the whole run fails, naming
    // each application on its own line.
    QTest::newRow("no record can be formatted")
        << int(BadRecord)
        << "The submission record of application 1001 cannot be written: Calf name \"SMITH, BOLT\" holds a "
           "comma or a line break.\nThe submission record of application 1002 cannot be written: Calf name "
           "\"SMITH, BOLT\" holds a comma or a line break.\nThe submission record of application 1005 cannot "
           "be written: Calf name \"SMITH, BOLT\" holds a comma or a line break.";
    // A five-digit PIN breaks the record of 1001. Only the start of the text is compared, so lines
    // for the other applications may follow.
    QTest::newRow("a PIN of five digits")
        << int(LongPin)
        << "The submission record of application 1001 cannot be written: the PIN 10000 does not fit in four "
           "digits (Too many characters in number).";
    // A directory under the id file's name stops that write. The system's reason after the colon
    // is not compared.
    QTest::newRow("the identification file cannot be written")
        << int(BlockedIdFile) << "The file " + QString("%1A12345id.001") + " could not be written: ";
    // A full disk is named as such (the system says only "Unknown error").
    QTest::newRow("the disk is full") << int(FullDisk)
                                      << "The file " + QString("%1A12345.001") +
                                             " could not be written: the disk is full. Free some space "
                                             "and try again.";
    // A directory under the zip's name keeps the picture package from being created.
    QTest::newRow("the picture package cannot be made")
        << int(BlockedPackage)
        << "The picture package " + QString("%1A12345(001).zip") + " could not be created: ";
    // A directory under the tests file's name in the destination blocks that copy.
    QTest::newRow("a file in the folder cannot be replaced")
        << int(BlockedCopy) << "The submission files could not be copied to %2.";
    // A destination that does not exist makes the copy step fail.
    QTest::newRow("the folder is gone")
        << int(MissingFolder) << "The submission files could not be copied to %2.";
    // The refused insert into SUBMIT gives this text, and its final line break comes before the
    // cancellation line.
    QTest::newRow("the database refuses the record of the submission")
        << int(RefusedRecord) << "Errors trying to Open SUBMIT TABLE for Updating Submision Information.\n";
}

void TestSubmissionRun::failingRun()
{
    QFETCH(int, obstacle);
    QFETCH(QString, reason);
    // Only LongPin gets the five-digit PIN; every other obstacle uses 42.
    AddAccount(obstacle == LongPin ? 10000 : 42);
    // Only BadRecord gets the comma; every other obstacle gets the same name without it, so its
    // records format.
    const QVariantMap name{{"FCALFNAM", obstacle == BadRecord ? "SMITH, BOLT" : "SMITH BOLT"}};
    AddPending(1001, name);
    AddDam(1001);
    // 1002 gets a national ID and an HP request, so the id and tests files are part of every run
    // here.
    AddPending(1002, With({{"FAMIDCOD", "123456789"}, {"FREQHP", "Y"}}, name));
    AddPending(1005, {{"FATTTYPE", "P"}, {"FCALFNAM", obstacle == BadRecord ? "SMITH, BOLT" : "SMITH BOLT"}});
    // One picture, so every run also tries to build the zip.
    AddPicture(1005, "1", "A12345-1005(1).jpg", 3, "JPEG");

    // MissingFolder swaps the destination for a path inside m_out. A folder created there would
    // still show up in the listing of m_out, because directories are listed too.
    QString folder = m_out->path();
    QStringList archiveBefore, folderBefore;
    switch (obstacle) {
    case BlockedIdFile:
        QVERIFY(QDir(ArchiveFolder()).mkdir("A12345id.001"));
        break;
    case BlockedPackage:
        QVERIFY(QDir(ArchiveFolder()).mkdir("A12345(001).zip"));
        break;
    case FullDisk:
        // The submission file lands on a device that is always full.
        QVERIFY(QFile::link("/dev/full", ArchiveFolder() + PendingName("A12345.001")));
        break;
    case BlockedCopy:
        QVERIFY(QDir(folder).mkdir("A12345hf.001"));
        break;
    case MissingFolder:
        folder = m_out->filePath("gone");
        break;
    case RefusedRecord:
        // The exception and trigger make the database reject any insert into SUBMIT. The account
        // has no SUBMIT row yet, so the run has to insert one and is refused.
        Exec("Create Exception E_NO_SUBMIT 'The submission record is refused'");
        Exec("Create Trigger T_NO_SUBMIT For SUBMIT Before Insert As Begin Exception E_NO_SUBMIT; End");
        break;
    default:
        break;
    }
    // The listings are taken after the obstacles are made, so a blocking directory counts as
    // already present.
    archiveBefore = Files(ArchiveFolder());
    archiveBefore.removeAll(PendingName("A12345.001")); // the run's own name: it goes with the run
    folderBefore = Files(m_out->path());

    TSubmitOptions o = Options(folder);
    o.Message = "Hello";
    const TSubmissionOutcome r = RunSubmission(o);
    QVERIFY(!r.Done);
    QVERIFY(!r.Nothing);
    // The placeholders become native paths, so the expected text matches the run's own on any
    // platform.
    const QString expected = QString(reason)
                                 .replace("%1", QDir::toNativeSeparators(ArchiveFolder()))
                                 .replace("%2", QDir::toNativeSeparators(folder));
    QVERIFY2(r.EnglishFailure.startsWith(expected), qPrintable(r.EnglishFailure));
    // Every failing run ends with the same cancellation sentence, after a line break.
    QVERIFY(
        r.EnglishFailure.endsWith("\nThe submission was cancelled: no application was marked as submitted."));
    // With FLanguage 1 the shown text and the English text are one and the same.
    QCOMPARE(r.Failure, r.EnglishFailure); // English interface
    // Only the first line of the failure is looked for in the log.
    QVERIFY(LogText().contains(r.EnglishFailure.section(u'\n', 0, 0)));

    // Nothing marked, nothing recorded, no file of the run left anywhere.
    for (const auto &mark : Marks())
        QCOMPARE(mark, qMakePair(QDateTime(), QString("N")));
    QCOMPARE(Column("Select FDAMSUBM From PENDING_DAMS"), QVariantList{"N"});
    QCOMPARE(Column("Select Count(*) From SKETCH_PHOTOS Where FATTDATE Is Not Null"), QVariantList{0});
    QCOMPARE(Column("Select Coalesce(FSUBCOUN, 0) From HERD_ACCOUNT"), QVariantList{0});
    QCOMPARE(Column("Select Count(*) From HERD_ACCOUNT Where FDATLAAP Is Not Null"), QVariantList{0});
    QCOMPARE(Column("Select Count(*) From SUBMIT"), QVariantList{0});
    QCOMPARE(Files(ArchiveFolder()), archiveBefore);
    QCOMPARE(Files(m_out->path()), folderBefore);
    QCOMPARE(Files(PicturesFolder()), QStringList());
}

// An application whose record cannot be written stays pending with its dam and pictures, named
// with its reason; the others of the selection are written and marked.
void TestSubmissionRun::unwritableRecordStaysPending_data()
{
    QTest::addColumn<bool>("basNSir");
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<QString>("reason");
    // Only 1003 carries the change, and the text names it by its management ID.
    QTest::newRow("a comma in the calf name")
        << false << QVariantMap{{"FCALFNAM", "SMITH, BOLT"}}
        << "The submission record of application 1003 cannot be written: Calf name \"SMITH, BOLT\" holds a "
           "comma or a line break.";
    // With BasNSir set, 1003 is selected as a Basic application without a sire and then fails on
    // its barn name.
    QTest::newRow("Basic without a sire, a comma in the barn name")
        << true
        << QVariantMap{{"FREGTYPE", 0}, {"FAPPISOK", 1}, {"FSIREREG", "UNK"}, {"FBARNAME", "SMITH, JR"}}
        << "The submission record of application 1003 cannot be written: Barn name \"SMITH, JR\" holds a "
           "comma or a line break.";
}

void TestSubmissionRun::unwritableRecordStaysPending()
{
    QFETCH(bool, basNSir);
    QFETCH(QVariantMap, changes);
    QFETCH(QString, reason);
    AddAccount();
    AddPending(1001);
    AddDam(1001);
    AddPending(1002, {{"FAMIDCOD", "123456789"}});
    // With lays the row's own changes over its national ID and photo type.
    AddPending(1003, With({{"FAMIDCOD", "123456790"}, {"FATTTYPE", "P"}}, changes));
    AddDam(1003);
    AddPicture(1003, "1", "A12345-1003(1).jpg", 3, "JPEG");

    TSubmitOptions o = Options(m_out->path());
    o.BasNSir = basNSir;
    const TSubmissionOutcome r = RunSubmission(o);
    // A held application does not fail the run: Done is set, and 1001 and 1002 are sent.
    QVERIFY2(r.Done, qPrintable(r.EnglishFailure));
    QCOMPARE(r.Submitted, 2);
    // Under the English interface, Held and EnglishHeld carry the same text.
    QCOMPARE(r.Held, QStringList{reason});
    QCOMPARE(r.EnglishHeld, QStringList{reason});
    QVERIFY(LogText().contains(reason));
    const auto marks = Marks();
    QCOMPARE(marks.value(1001).second, QString("Y"));
    QCOMPARE(marks.value(1002).second, QString("Y"));
    QCOMPARE(marks.value(1003), qMakePair(QDateTime(), QString("N")));
    // Ordered by management ID: 1001's dam is sent, while 1003's stays pending.
    QCOMPARE(Column("Select FDAMSUBM From PENDING_DAMS Order By FMNGMTID"), (QVariantList{"Y", "N"}));
    QCOMPARE(Column("Select Count(*) From SKETCH_PHOTOS Where FATTDATE Is Not Null"), QVariantList{0});
    // Nothing is dated and no zip is made, since the held 1003 owned the only picture.
    QVERIFY(!r.PictureFile);
    QList<int> written;
    for (const QByteArray &line : ReadAll(ArchiveFolder() + "A12345.001").split('\n'))
        if (!line.isEmpty())
            written << line.split(',').at(5).toInt();
    QCOMPARE(written, (QList<int>{1001, 1002}));
    // Only 1002 is identified; 1003's national ID is left out of the id file along with its
    // record.
    QCOMPARE(r.Identified, 1);
    QVERIFY(!ReadAll(ArchiveFolder() + "A12345id.001").contains("1003"));
}

// ---------------------------------------------------------------------------------------

// A run reads each sire and tag type once: the records and identification lines are those the
// look-ups give record by record, whatever came before.
void TestSubmissionRun::lookupsGiveTheSameRecords()
{
    // TagAssn 1 gives the account the tag type TT0002.
    AddAccount(42, 1);
    // A full sire row with stud code, NAAB code, registration number and country; applications 1
    // and 3 name it as 7HO8190.
    Exec("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
         "FTRANSFR) "
         "Values (7, 'HO', 8190, '007HO08190', '123456', 'USA', 'BOLTSHORTNAME', 'N')");
    // A NAAB-only sire without a registration number, so the identification line of application 2
    // gets no sire fields.
    Exec("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FSIRCOUN, FSHONAME, FTRANSFR) "
         "Values (11, 'HO', 1, '011HO00001', 'CAN', 'NAAB ONLY', 'N')");
    // A registration-only sire, reached through FPREVSIR on applications 3 and 5.
    Exec("Insert Into USER_SIRES (FBREECOD, FREGNUMB, FSIRCOUN, FSHONAME, FTRANSFR) "
         "Values ('HO', '777777777', 'CAN', 'REGONLY', 'N')");
    // The shared column list; the two tag types differ in size, layout and custom texts.
    const QString tagType =
        "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, "
        "FTAGCOUN, FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2, FCUSTXT1, FCUSTXT2) Values ";
    Exec(tagType + "('TT0001', 'MAXI', 4, 1, 4, 1, 1, 8, 2, 11, -1, 'TXT A', 'TXT B')");
    Exec(tagType + "('TT0002', 'LARGE', 3, 0, 1, 0, 0, 2, 3, -1, -1, 'CUSTA', 'CUSTB')");
    AddPending(
        1,
        {{"FSIREREG", "7HO8190"}, {"FTYPNMBR", "TT0002"}, {"FAMIDCOD", "111111111"}, {"FBARNAME", "BESS"}});
    AddPending(2, {{"FSIREREG", "11HO1"}, {"FTYPNMBR", "TT0001"}, {"FAMIDCOD", "222222222"}});
    AddPending(3, {{"FSIREREG", "7HO8190"},
                   {"FTYPNMBR", "TT0002"},
                   {"FRFIDAIN", "840003123456789"},
                   {"FBREETYP", 1},
                   {"FPREVSIR", "777777777"},
                   {"FPREVDAT", QDate(2023, 6, 1)}});
    AddPending(4, {{"FTYPNMBR", "TT0001"}, {"FAMIDCOD", "444444444"}});
    AddPending(5, {{"FSIREREG", "UNK"}, {"FPREVSIR", "777777777"}, {"FBREETYP", 1}});

    // Each record built on its own, the look-ups asked every time.
    LoadSomeAccountValues(Account);
    QByteArray records, lines;
    QSqlQuery q = DmdTarvoData->newQuery();
    QVERIFY(q.exec("Select * From APPLICATIONS Order By FMNGMTID"));
    while (q.next()) {
        // ResetAppFields clears the fields of the previous row so none carries over;
        // LoadFromFields then fills them from this row.
        ResetAppFields();
        LoadFromFields(q.record());
        // Encoded to Windows-1252 and ended with CRLF, each record takes the form the run writes.
        records += EncodeWindows1252(GetExportRecordString()) + "\r\n";
        // Application 5 has no ID, so it gets no identification line.
        if (HasIdentification())
            lines += EncodeWindows1252(CreateAmIDLine()) + "\r\n";
    }
    // Outside a run the look-up cache is inactive, so every record above asked the database
    // itself.
    QVERIFY(!TExportLookups::Active());
    // Not a vacuous comparison: tags are ordered and the sires resolved.
    QVERIFY(records.contains(",HSBL07CW,"));
    QVERIFY(records.contains("BOLTSHORTN"));
    QCOMPARE(lines, QByteArray("1,111111111,USA,123456,,,,R\r\n"
                               "2,222222222,,,,,,R\r\n"
                               "3,840003123456789,USA,123456,,,,R\r\n"
                               "4,444444444,,,,,,R\r\n"));

    // The run, which reads each sire and tag type once, must write the same bytes as the
    // record-by-record build.
    const TSubmissionOutcome r = RunSubmission(Options(m_out->path()));
    QVERIFY2(r.Done, qPrintable(r.EnglishFailure));
    QCOMPARE(ReadAll(ArchiveFolder() + "A12345.001"), records);
    QCOMPARE(ReadAll(ArchiveFolder() + "A12345id.001"), lines);
}

void TestSubmissionRun::countsAndReview()
{
    AddAccount();
    AddPending(1, {{"FREQBY", "Y"}});
    AddPending(2, {{"FAPPISOK", 3}, {"FGENTEST", 1}});
    AddPending(3, {{"FREGTYPE", 0}, {"FAPPISOK", 1}});
    AddPending(4, {{"FREGTYPE", 0}, {"FAPPISOK", 3}});
    AddPending(5, {{"FREGTYPE", 2}});
    AddPending(6, {{"FREGTYPE", 2}, {"FAPPISOK", 1}, {"FSIREREG", "7HO8190"}}); // incomplete otherwise
    // FDATSUBM set with FACCHIST Y marks application 7 as sent before, so it is not counted as
    // pending.
    AddPending(7, {{"FDATSUBM", ProcDate}, {"FACCHIST", "Y"}});                 // sent before
    AddPicture(1, "1", "A12345-1(1).jpg", 3, "ONE");
    AddPicture(1, "2", "A12345-1(2).jpg", 3, "TWO");
    AddPicture(5, "1", "A12345-5(1).jpg", 3, "FIVE");
    // An already dated picture, so application 7 adds nothing to AppsPics.
    AddPicture(7, "1", "A12345-7(1).jpg", 3, "SENT", ProcDate.date());

    LoadSomeAccountValues(Account);
    TSubmitCounts c;
    LoadAppsToSubmit(Account, false, false, c);
    // Of the six pending, 1 is a complete registry application and 2 a registry one with
    // incomplete tags. 3 is Basic without a sire, 4 Basic with incomplete tags, 5 a complete
    // Cattle ID, and 6 falls in none of these counts.
    QCOMPARE((QList<int>{c.RegTotal, c.RegComplete, c.RegNoTags, c.BasicComplete, c.BasicNoSires,
                         c.BasicNoTags, c.CIDComplete, c.CIDNoSires, c.CIDNoTags}),
             (QList<int>{6, 1, 1, 0, 1, 1, 1, 0, 0}));
    QCOMPARE(c.AppsPics(), 2); // two pictures of application 1 count once
    QCOMPARE(c.WantTsts, 1);   // application 2 asks for a test but is not sent without its box
    // With both boxes clear, 1 and 5 go. With both set, 2, 3 and 4 join them, five in all, while 6
    // never does.
    QCOMPARE(c.TotApps(false, false), 2);
    QCOMPARE(c.TotApps(true, true), 5);
    // Counting again with MissTag set brings in application 2's test request, so WantTsts becomes
    // 2.
    CountTestsRequested(Account, false, true, c);
    QCOMPARE(c.WantTsts, 2);

    // With BasNSir clear and MissTag set, the 4 to send are two registry applications, one Basic
    // with incomplete tags and one Cattle ID. The Basic without a sire is listed but not added.
    const QString review = SubmitReviewText(c, false, true);
    QCOMPARE(review, QString("Billing Account: A12345 - O'NEIL FARM\n"
                             "\n"
                             "Pending applications:\n"
                             "      6 Total Pending Applications\n"
                             "\n"
                             "          1 Completed Registry Applications\n"
                             "          1 Registry Applications with Incomplete Tag Data\n"
                             "      2 Total Registry Applications\n"
                             "          0 Completed Basic ID Applications\n"
                             "          1 Basic ID Applications without Sire Information\n"
                             "          1 Basic ID Applications with Incomplete Tag Data\n"
                             "      2 Total Basic ID Applications\n"
                             "          1 Completed Cattle ID Applications\n"
                             "          0 Cattle ID Applications without Sire Information\n"
                             "          0 Cattle ID Applications with Incomplete Tag Data\n"
                             "      1 Total Cattle ID Applications\n" +
                             QString(65, '-') +
                             "\n"
                             "      4 Total Applications to Submit\n"
                             "      2 Applications WITH Sketch/Photos Attached. <==\n"
                             "\n"
                             "Genetic Tests were requested for 2 Applications.\n" +
                             QString(60, '=')));
    // Building the counts and the summary text opens no dialog.
    QVERIFY(DialogSeam::shown().isEmpty());
}

// ---------------------------------------------------------------------------------------

void TestSubmissionRun::screenMainPath()
{
    AddFixture();
    // A SUBMIT row from an earlier internet submission at sequence 6, so the screen takes sequence
    // 7 and the internet way.
    Exec(
        "Insert Into SUBMIT (FACCNMBR, FACCCODE, FSEQUENT, FSUBTYPE, FCHKUPDS, FBASNSIR, FMISSTAG, FSUBFILE) "
        "Values (:A, 'A12345', 6, 1, 'N', 'N', 'N', 'A12345.006')",
        {{"A", Account}});
    // The screen opens on the account in PActNmbr.
    PActNmbr = Account;
    QStringList opened;
    // The hook stands in for opening a text file and records the path. The lambda holds opened by
    // reference, so the hook is cleared again at the end of this case.
    TFrmSubmitApps::OpenTextFile = [&opened](const QString &Path) {
        opened << Path;
        return true;
    };
    auto screen = std::make_unique<TFrmSubmitApps>();
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    auto *review = screen->findChild<QPlainTextEdit *>("memReview");
    auto *message = screen->findChild<QPlainTextEdit *>("memMessage");
    auto *notes = screen->findChild<QPlainTextEdit *>("memNotes");
    auto *save = screen->findChild<QPushButton *>("btnCustomLocation");
    auto *transmit = screen->findChild<QPushButton *>("btnTransmit");
    auto *email = screen->findChild<QLineEdit *>("edtEMail");
    auto *tests = screen->findChild<QWidget *>("gbxTestForms");
    auto *missTag = screen->findChild<QCheckBox *>("ckbMissTag");

    // The account's last submission: sequence 6 by internet; three applications ready.
    QCOMPARE(screen->AccNmbr(), Account);
    QCOMPARE(screen->FileNames().SubFile, QString("A12345.007"));
    QCOMPARE(screen->SubType(), SubTypeInternet);
    // Three ready: 1001, 1002 and 1005.
    QVERIFY(review->toPlainText().contains("      3 Total Applications to Submit\n"));
    QVERIFY(transmit->isVisible());
    QVERIFY(!transmit->isEnabled()); // the internet transfer comes with the FTP exchange
    QVERIFY(!save->isVisible());
    QVERIFY(tests->isVisible());
    // Before any choice, the notes name the zip with sequence 007 and regular-mail delivery of the
    // test forms.
    QCOMPARE(
        notes->toPlainText(),
        QString("ATTENTION!\nSketch/Photos files were detected. A compressed (ZIP) File: A12345(007).zip "
                "containing those files will be enclosed.\nAdditionally, some Tests were requested.\n"
                "Test Forms will be received through the \nregistered address at Corvanta Association."));

    // Including incomplete tag data counts application 1004 too.
    QTest::mouseClick(missTag, Qt::LeftButton, {}, QPoint(5, missTag->height() / 2));
    // The click lands 5 pixels from the left edge at mid-height, where the check indicator sits.
    // It sets the box, so 1004 is counted too.
    QVERIFY(missTag->isChecked());
    QCOMPARE(screen->VTotApps(), 4);
    // A second click clears the box, and the count returns to 3.
    QTest::mouseClick(missTag, Qt::LeftButton, {}, QPoint(5, missTag->height() / 2));
    QCOMPARE(screen->VTotApps(), 3);

    // Save to a folder; test forms by e-mail, the address checked before the button is enabled.
    auto *custom = screen->findChild<QRadioButton *>("rbtCustomLocation");
    // Picking the folder way hides the transmit button and shows the enabled save button.
    QTest::mouseClick(custom, Qt::LeftButton, {}, QPoint(5, custom->height() / 2));
    QCOMPARE(screen->SubType(), SubTypeCustom);
    QVERIFY(save->isVisible() && save->isEnabled());
    QVERIFY(!transmit->isVisible());
    auto *byEMail = screen->findChild<QRadioButton *>("rbtEMail");
    // Choosing e-mail delivery fills the field with the account's stored address.
    QTest::mouseClick(byEMail, Qt::LeftButton, {}, QPoint(5, byEMail->height() / 2));
    QCOMPARE(email->text(), QString("o.neil@example.com"));
    QVERIFY(save->isEnabled());
    email->clear();
    // An incomplete address disables saving, paints the field base (255, 150, 150) and sets the
    // warning tooltip; completing it restores both.
    QTest::keyClicks(email, "o.neil@");
    QVERIFY(!save->isEnabled());
    QCOMPARE(email->palette().color(QPalette::Base), QColor(255, 150, 150));
    QCOMPARE(email->toolTip(), QString("This e-mail address is not Valid. Please review."));
    QTest::keyClicks(email, "example.com");
    QVERIFY(save->isEnabled());
    QCOMPARE(email->toolTip(), QString("e-mail address associated with this account."));
    // The notes now name e-mail delivery with the typed address.
    QVERIFY(notes->toPlainText().endsWith("Test Forms will be received through the following \n"
                                          "Electronic Mail: o.neil@example.com"));
    QTest::keyClicks(message, "Call me");

    // A cancelled folder choice submits nothing.
    QTest::mouseClick(save, Qt::LeftButton);
    // No file name is queued, so the chooser returns empty text: one dialog, nothing written and
    // no result page.
    QCOMPARE(DialogSeam::shown().size(), 1);
    QCOMPARE(DialogSeam::shown().last().text, QString());
    QCOMPARE(Files(ArchiveFolder()), QStringList());
    QVERIFY(!screen->ResultShown());

    DialogSeam::clear();
    // The next chooser returns m_out, so this click runs the submission.
    DialogSeam::setNextFileName(m_out->path());
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY2(screen->ResultShown(), qPrintable(screen->LastOutcome().EnglishFailure));
    QCOMPARE(DialogSeam::shown().size(), 1); // the folder chooser only: no error box
    QCOMPARE(DialogSeam::shown().first().caption, QString("Select Destination for Submit Files"));
    QCOMPARE(Files(m_out->path()),
             (QStringList{"A12345(007).zip", "A12345.007", "A12345hf.007", "A12345rm.007"}));
    QVERIFY(
        ReadAll(ArchiveFolder() + "A12345rm.007").startsWith("Call me\r\n" + QByteArray(35, '=') + "\r\n"));
    QVERIFY(
        ReadAll(ArchiveFolder() + "A12345hf.007").contains("E-Mail to this address: o.neil@example.com\r\n"));
    // "72Y" means sequence 7, type 2 because the folder way was chosen, and FCHKUPDS Y because the
    // row already existed.
    QCOMPARE(Column("Select FSEQUENT || FSUBTYPE || FCHKUPDS From SUBMIT"), QVariantList{"72Y"});

    // The result page.
    const QString archive = QDir::toNativeSeparators(ArchiveFolder());
    QCOMPARE(screen->findChild<QLabel *>("lblArchived")->text(),
             "Archived copies from A12345.007, A12345rm.007 and A12345(007).zip are stored in folder " +
                 archive);
    QCOMPARE(screen->findChild<QLabel *>("lblIdentFile")->text(),
             QString("File A12345id.007 contains Reg/National IDs for the submitted animals."));
    // The upload confirmation stays hidden for a folder save.
    QVERIFY(!screen->findChild<QLabel *>("lblConfirmUpload")->isVisible());
    auto *display = screen->findChild<QPushButton *>("btnDisplayTests");
    QVERIFY(display->isVisible());
    // The button opens the archived tests form through the hook.
    QTest::mouseClick(display, Qt::LeftButton);
    QCOMPARE(opened, QStringList{ArchiveFolder() + "A12345hf.007"});
    // After a run the save button stays disabled.
    QVERIFY(!save->isEnabled());
    QCOMPARE(Files(PicturesFolder()).size(), 2);

    // Exit empties the pictures folder and closes the log section.
    QTest::mouseClick(screen->findChild<QPushButton *>("btnExit"), Qt::LeftButton);
    // Exit closes the screen.
    QVERIFY(!screen->isVisible());
    // On Exit the exported pictures are removed from PicturesFolder.
    QCOMPARE(Files(PicturesFolder()), QStringList());
    const QString log = LogText();
    // The log section opens with 100 dashes, the title and 26 dashes.
    QVERIFY(log.contains(QString(100, '-') + "\r\nSUBMIT APPLICATIONS ACCESS\r\n" + QString(26, '-') +
                         "\r\nAccess to Submit Applications Initiated on: "));
    QVERIFY(log.contains("Requested Tests Form has been created.\r\nTests for: 001002"));
    QVERIFY(log.contains(
        "Archived copies from A12345.007, A12345rm.007 and A12345(007).zip are stored in folder " + archive +
        "\r\nFile A12345id.007 contains Reg/National IDs for the submitted animals.\r\n"));
    QVERIFY(log.contains("Access to Submit Applications Terminated on: "));
    // The hook captured a local by reference, so it is cleared before the list goes out of scope.
    TFrmSubmitApps::OpenTextFile = nullptr;
}

// An account with nothing pending cannot be submitted; a folder that is not there is refused
// before anything runs; a failing run tells why and leaves the screen as it was.
void TestSubmissionRun::screenRefusals()
{
    AddAccount();
    PActNmbr = Account;
    {
        TFrmSubmitApps screen;
        screen.show();
        // No pending application, so the count is zero and every action stays off.
        QCOMPARE(screen.VTotApps(), 0);
        QVERIFY(screen.findChild<QPlainTextEdit *>("memReview")
                    ->toPlainText()
                    .contains("      0 Total Pending Applications"));
        QVERIFY(!screen.findChild<QPushButton *>("btnTransmit")->isEnabled());
        screen.findChild<QRadioButton *>("rbtCustomLocation")->click();
        QVERIFY(!screen.findChild<QPushButton *>("btnCustomLocation")->isEnabled());
        QVERIFY(!screen.findChild<QWidget *>("gbxTestForms")->isVisible());
        QVERIFY(!screen.findChild<QWidget *>("memNotes")->isVisible());
        screen.close();
    }

    AddPending(1001);
    // The comma in 1002's barn name keeps its record from being written.
    AddPending(1002, {{"FBARNAME", "BE,SS"}});
    TFrmSubmitApps screen;
    screen.show();
    screen.findChild<QRadioButton *>("rbtCustomLocation")->click();
    auto *save = screen.findChild<QPushButton *>("btnCustomLocation");
    QVERIFY(save->isEnabled());

    // The chooser returns a path that does not exist: an error box follows, and nothing runs.
    DialogSeam::setNextFileName(m_out->filePath("no-disk"));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(DialogSeam::shown().size(), 2);
    QCOMPARE(DialogSeam::shown().last().kind, DialogSeam::Kind::Error);
    QCOMPARE(DialogSeam::shown().last().text,
             "Either there is NO Disk in drive " + QDir::toNativeSeparators(m_out->filePath("no-disk")) +
                 "\nOr the Disk Inserted is NOT FORMATTED!\n"
                 "Please insert a formatted disk in the drive, or choose another folder.");

    // The application whose record cannot be written stays pending and is named; the other goes.
    DialogSeam::clear();
    DialogSeam::setNextFileName(m_out->path());
    // 1001 goes and 1002 is held. The result page appears, and the error box names the held
    // application without the cancellation line.
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(screen.ResultShown());
    QCOMPARE(DialogSeam::shown().size(), 2);
    QCOMPARE(DialogSeam::shown().last().kind, DialogSeam::Kind::Error);
    QCOMPARE(
        DialogSeam::shown().last().text,
        QString("The submission record of application 1002 cannot be written: Barn name \"BE,SS\" holds a "
                "comma or a line break."));
    // Only the submission file is written: there is no message, no tests and no picture.
    QCOMPARE(Files(m_out->path()), QStringList{"A12345.001"});
    QCOMPARE(Marks().value(1001).second, QString("Y"));
    QCOMPARE(Marks().value(1002).second, QString("N"));
    screen.close();

    // With nothing else to send the run is cancelled and says why.
    TFrmSubmitApps again;
    again.show();
    again.findChild<QRadioButton *>("rbtCustomLocation")->click();
    DialogSeam::clear();
    DialogSeam::setNextFileName(m_out->path());
    QTest::mouseClick(again.findChild<QPushButton *>("btnCustomLocation"), Qt::LeftButton);
    QVERIFY(!again.ResultShown());
    QCOMPARE(DialogSeam::shown().last().kind, DialogSeam::Kind::Error);
    QCOMPARE(
        DialogSeam::shown().last().text,
        QString("The submission record of application 1002 cannot be written: Barn name \"BE,SS\" holds a "
                "comma or a line break.\n"
                "The submission was cancelled: no application was marked as submitted."));
    QCOMPARE(Files(m_out->path()), QStringList{"A12345.001"});
    // 1002 is still pending, so the count stays at 1.
    QCOMPARE(again.VTotApps(), 1);
    again.close();
}

// ---------------------------------------------------------------------------------------

void TestSubmissionRun::cliWritesTheScreensFiles()
{
    // Both sides read the date of the tests form in the locale the companion starts with.
    QLocale::setDefault(QLocale::system());

    // The screen, on one copy of the data.
    AddFixture();
    // The screen opens on this account for the first half.
    PActNmbr = Account;
    {
        TFrmSubmitApps screen;
        screen.show();
        screen.findChild<QRadioButton *>("rbtCustomLocation")->click();
        QTest::keyClicks(screen.findChild<QPlainTextEdit *>("memMessage"), "From the herd office");
        DialogSeam::setNextFileName(m_out->path());
        QTest::mouseClick(screen.findChild<QPushButton *>("btnCustomLocation"), Qt::LeftButton);
        QVERIFY2(screen.ResultShown(), qPrintable(screen.LastOutcome().EnglishFailure));
        screen.close();
    }
    // The screen's archive files are kept by name before m_folder is replaced and its folder is
    // gone.
    QMap<QString, QByteArray> fromScreen;
    for (const QString &name : Files(ArchiveFolder()))
        fromScreen.insert(name, ReadAll(ArchiveFolder() + name));
    const QStringList screenFolder = Files(m_out->path());

    // The companion, on another copy of the same data.
    m_folder = std::make_unique<TempProgramFolder>();
    // The companion works on a second fresh copy holding the same fixture.
    m_folder->connect();
    AddFixture();
    // The test's own connection is closed before the companion opens the database, and is reopened
    // afterwards through m_folder->connect.
    DmdTarvoData->disconnect();
    QTemporaryDir out;
    QProcess p;
    // Each companion start gets up to 120 seconds to finish.
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
            {"submit", "--account", Account, "--folder", out.path(), "--message", "From the herd office"});
    QVERIFY(p.waitForFinished(120000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(err, QString());
    QCOMPARE(p.exitCode(), 0);
    const QString archive = QDir::toNativeSeparators(ArchiveFolder());
    // The destination appears as an absolute native path ending in a separator.
    const QString folder = QDir::toNativeSeparators(QDir(out.path()).absolutePath() + "/");
    // One "written" line per archive file in the order the run writes them, then one "copied" line
    // per destination file, then the totals; the id file is never copied.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
             "written\t" + archive + "A12345.001\n" + "written\t" + archive + "A12345id.001\n" + "written\t" +
                 archive + "A12345hf.001\n" + "written\t" + archive + "A12345(001).zip\n" + "written\t" +
                 archive + "A12345rm.001\n" + "copied\t" + folder + "A12345.001\n" + "copied\t" + folder +
                 "A12345rm.001\n" + "copied\t" + folder + "A12345hf.001\n" + "copied\t" + folder +
                 "A12345(001).zip\n" + "SUBMITTED 3\tIDENTIFIED 1\tTESTS 1\tPICTURES 2\tDAMS 2\n");

    QCOMPARE(Files(ArchiveFolder()), fromScreen.keys());
    for (auto it = fromScreen.cbegin(); it != fromScreen.cend(); ++it) {
        // Zips are compared by entry names and contents, because the files themselves can differ
        // in the entry times they store; every other file is compared byte for byte.
        if (it.key().endsWith(".zip"))
            QCOMPARE(ZipEntries(ArchiveFolder() + it.key()), ZipEntries(m_out->path() + "/" + it.key()));
        else
            QCOMPARE(ReadAll(ArchiveFolder() + it.key()), it.value());
    }
    // The companion copies the same names the screen copied.
    QCOMPARE(Files(out.path()), screenFolder);
    // Unlike the screen, the companion leaves no exported picture behind.
    QCOMPARE(Files(PicturesFolder()), QStringList()); // the companion leaves no exported picture

    // The companion marked the applications like the screen.
    QVERIFY(m_folder->connect());
    const auto marks = Marks();
    QCOMPARE(marks.value(1001).second, QString("Y"));
    QCOMPARE(marks.value(1003).second, QString("N"));

    // Nothing left to submit, and a wrong use.
    DmdTarvoData->disconnect();
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
            {"submit", "--account", Account, "--folder", out.path()});
    QVERIFY(p.waitForFinished(120000));
    // Nothing to submit is not an error for the companion: it exits with 0, prints the message and
    // then zero totals.
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
             QString("There are no applications of account A12345 to submit.\n"
                     "SUBMITTED 0\tIDENTIFIED 0\tTESTS 0\tPICTURES 0\tDAMS 0\n"));
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
            {"submit", "--account", Account, "--folder", out.filePath("missing")});
    QVERIFY(p.waitForFinished(120000));
    // A missing destination folder makes the companion exit with 1.
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains("does not exist or cannot be written"));
    // An address longer than the screen's field (and the account's column) is refused.
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
            {"submit", "--account", Account, "--folder", out.path(), "--email",
             QString(100 * 1024, u'a') + "@example.com"});
    QVERIFY(p.waitForFinished(120000));
    // The overlong address produces exactly one error line and exit code 1.
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QString("tarvoid-cli: the e-mail address is longer than 100 characters.\n"));
}

// Two pending rows that share an (account, management ID) pair, as an older file or a restored
// backup may hold them: one ready, one whose barn name breaks the record apart. Rating stores
// each row's own status and warns about the pair; the submission sends only the ready one.
void TestSubmissionRun::twinRowsKeepTheirOwnStatus()
{
    AddAccount();
    Exec("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
         "FTRANSFR) "
         "Values (7, 'HO', 8190, '007HO08190', '123456', 'USA', 'JOE', 'N')");
    // The birth date lies ten days before the day the test runs, not on a fixed date.
    const QVariantMap ready{{"FDATBIRT", QDate::currentDate().addDays(-10)},
                            {"FSIREREG", "7HO8190"},
                            {"FACDAMID", "UNK"},
                            {"FDAMCTRY", "USA"},
                            {"FAMIDCOD", "123456788"},
                            {"FNAMSETS", "N"},
                            {"FCALFNAM", "ACME BELLA"}};
    QVariantMap twin = ready;
    // This copy is stored as FAPPISOK 1 although ready, and the comma copy below as 0; rating must
    // reverse both.
    twin.insert({{"FBARNAME", "SALLY"}, {"FAPPISOK", 1}});
    AddPending(2001, twin);
    // insert replaces the keys from the first copy, so this second row differs only in barn name
    // and status.
    twin.insert({{"FBARNAME", "SAL,LY"}, {"FAPPISOK", 0}});
    AddPending(2001, twin);
    twin = ready;
    twin.insert("FAPPISOK", 1);
    AddPending(2002, twin);
    DmdTarvoData->disconnect();

    QProcess p;
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"), {"rate", "--account", Account});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // One line per stored row, so the twins give two lines with 2001, then 2002, then the totals.
    QCOMPARE(lines.size(), 4); // one line per application, then the totals
    QVERIFY2(lines[0].startsWith("A123451\t2001\t") && lines[1].startsWith("A123451\t2001\t"),
             qPrintable(lines.join('\n')));
    QVERIFY2(lines[2].startsWith("A123451\t2002\tOK"), qPrintable(lines.join('\n')));
    // TOTAL 3 counts the twins as two applications, one OK and one incomplete.
    QCOMPARE(lines[3], QString("TOTAL 3\tOK 2\tINCOMPLETE 1\tNO TAG 0"));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QString("tarvoid-cli: warning: pending applications share account A123451 and management ID "
                     "2001; each was rated on its own\n"));

    QVERIFY(m_folder->connect());
    // Order By 1 sorts on the joined text, and ',' sorts before 'L', so SAL,LY comes first; each
    // row now holds its own status.
    QCOMPARE(Column("Select FBARNAME || ' ' || FAPPISOK From APPLICATIONS Where FMNGMTID = 2001 Order By 1"),
             (QVariantList{"SAL,LY 1", "SALLY 0"}));
    DmdTarvoData->disconnect();

    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
            {"submit", "--account", Account, "--folder", m_out->path()});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    const QByteArray sent = ReadAll(m_out->path() + "/A12345.001");
    // Two records are sent, SALLY's and 2002's, and the comma twin is not among them.
    QCOMPARE(sent.count("\r\n"), 2);
    QVERIFY2(sent.contains(",002001,SALLY,") && sent.contains(",002002,"), sent.constData());
    QVERIFY(!sent.contains("SAL,LY"));

    QVERIFY(m_folder->connect());
    // Only SALLY is marked sent; the comma twin stays pending with its status unchanged.
    QCOMPARE(
        Column("Select FBARNAME || ' ' || FACCHIST || ' ' || FAPPISOK From APPLICATIONS Where FMNGMTID = "
               "2001 Order By 1"),
        (QVariantList{"SAL,LY N 1", "SALLY Y 0"}));
}

QTEST_MAIN(TestSubmissionRun)
#include "tst_submissionrun.moc"
