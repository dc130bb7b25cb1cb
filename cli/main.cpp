// tarvoid-cli: the command-line companion of TarvoID, for checking data from a shell or a
// script against the program folder's database (the program's own for the same user:
// TARVOID_HOME, a build's program folder, else ~/.local/share/TarvoID; core/ProgramFolder.h).
//
//   tarvoid-cli id KIND VALUE...
//   tarvoid-cli rate [--account NUMBER]
//   tarvoid-cli submit --account NUMBER (--folder DIR | --internet) [--message TEXT]
//                      [--email ADDRESS]
//   tarvoid-cli backup [FILE]
//   tarvoid-cli restore FILE
//   tarvoid-cli print REPORT --pdf FILE [--account NUMBER] [--run TIME] [--pending | --submitted]
//                     [--language en|es]
//
// Exit codes: 0 answered; 1 wrong use or the database cannot be read; 2 the database is in
// use by another process (the embedded engine lets one process open the file at a time);
// 3 submitted, but files that reached the association's server whole wait there for their
// names (the server went away first): the account's next transmission gives them their names;
// 130 stopped by Ctrl+C (SIGINT) or SIGTERM: nothing of the interrupted work is kept.
// The companion shows no dialogs and keeps no activity log, except that print writes the
// sections the screens write when they print (to the program's log, when it exists).

#include "PrintReports.h"
#include "applications/import/ImportSets.h"
#include "core/DatabaseCopies.h"
#include "core/DatabaseInUse.h"
#include "core/OwnTables.h"
#include "core/ProgramFolder.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/platform/EndSignals.h"
#include "rating/ApplicationRating.h"
#include "rules/ApplicationRules.h"
#include "rules/ApplicationState.h"
#include "rules/FieldMessages.h"
#include "rules/Identifiers.h"
#include "submission/FtpWorker.h"
#include "submission/PackingSlipForm.h"
#include "submission/SubmissionRun.h"
#include "submission/Transmission.h"
#include "tools/BackupRestore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

namespace {
enum ExitCode { Answered = 0, Failed = 1, DatabaseInUse = 2, FilesWaiting = 3, Interrupted = 130 };

// Ctrl+C and SIGTERM. A submission stops at its next step and undoes itself (its FTP transfer
// within a second); any other work ends at once, the engine discarding what was not committed.
std::atomic_bool InterruptRequested = false;
std::atomic_bool InterruptWaits = false; // a submission runs: it stops itself

// On the thread that takes the signals (the engine's own handlers never see them).
void OnInterrupt(int)
{
    InterruptRequested = true;
    FtpClient::AbortAll();
    if (!InterruptWaits)
        std::_Exit(Interrupted);
}

// The platform's note about a missing runtime folder (no desktop session, as under cron) is
// nothing a script needs to read; other messages pass.
QtMessageHandler PassQtMessages = nullptr;
void QuietPlatformNotes(QtMsgType Type, const QMessageLogContext &Context, const QString &Message)
{
    if (Type == QtWarningMsg && Message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (PassQtMessages)
        PassQtMessages(Type, Context, Message);
}

QTextStream &Out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &Err()
{
    static QTextStream stream(stderr);
    return stream;
}

// ---------------------------------------------------------------------------------------
// id: one line per answer: input, result, level, message (tab-separated).
// ---------------------------------------------------------------------------------------

struct Answer {
    QString result;
    int level = 0; // 0 acceptable; otherwise the rule's own code, 1 for "not valid"
    QString message;
};

// One field of the line: tabs and line breaks would break the line apart.
QString Field(QString text)
{
    for (QChar &c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

QString InvalidAmericanID()
{
    return EConvertError(QT_TRANSLATE_NOOP("Identifiers", "Invalid American ID")).text();
}

Answer CheckNaab(const QStringList &v)
{
    return {ExpandNAAB(v[0]), IsValidNAABID(v[0]) ? 0 : 1, QString()};
}

Answer CheckUsda(const QStringList &v)
{
    const int level = IsValidUSDA(v[0]);
    return {v[0], level, USDAMessage(level)};
}

Answer CheckNational(const QStringList &v)
{
    return {v[0], IsValidAmericanID(v[0]) ? 0 : 1, QString()};
}

Answer CheckIso(const QStringList &v)
{
    try {
        return {v[0], IsValidIsoCode(v[0]) ? 0 : 1, QString()};
    } catch (const EConvertError &e) {
        return {v[0], 1, e.text()};
    }
}

Answer CheckRegistration(const QStringList &v)
{
    return {v[0], IsValidRegistrationNumberForCode(v[0], v[1].toUpper()) ? 0 : 1, QString()};
}

Answer CheckManagement(const QStringList &v)
{
    const int level = ValidateMngmntID(v[0]);
    return {v[0], level, ErrMessg};
}

Answer CheckDigit(const QStringList &v)
{
    qint64 raw = 0;
    if (!TextToInt64(v[0], raw))
        return {QString(), 1, InvalidAmericanID()};
    try {
        return {QString::number(CalculateCheckDigit(raw)), 0, QString()};
    } catch (const EConvertError &e) {
        return {QString(), 1, e.text()};
    }
}

Answer CheckOffset(const QStringList &v)
{
    qint64 start = 0;
    qint64 offset = 0;
    if (!TextToInt64(v[0], start) || !TextToInt64(v[1], offset))
        return {QString(), 1, InvalidAmericanID()};
    try {
        return {QString::number(AmericanIDOffset(start, offset)), 0, QString()};
    } catch (const EConvertError &e) {
        return {QString(), 1, e.text()};
    }
}

struct Kind {
    int arity; // values taken by one answer
    Answer (*check)(const QStringList &);
    bool tables = false; // reads a reference table of the database (breeds, countries)
};

const std::map<QString, Kind> &Kinds()
{
    static const std::map<QString, Kind> kinds{
        {"naab", {1, CheckNaab, true}},           {"usda", {1, CheckUsda}},
        {"national", {1, CheckNational}},         {"iso", {1, CheckIso, true}},
        {"registration", {2, CheckRegistration}}, {"management", {1, CheckManagement}},
        {"checkdigit", {1, CheckDigit}},          {"offset", {2, CheckOffset}},
    };
    return kinds;
}

const char *IdUsage =
    "usage: tarvoid-cli id KIND VALUE...\n"
    "  naab CODE...                      expanded NAAB code and its validity\n"
    "  usda TAG...                       USDA ear tag (levels 1 and 2)\n"
    "  national ID...                    American (national) ID\n"
    "  iso ID...                         ISO (RFID) number\n"
    "  registration NUMBER COUNTRY...    sire registration number, three-letter country code\n"
    "  management ID...                  management ID\n"
    "  checkdigit NUMBER...              check digit of a number written without it\n"
    "  offset START OFFSET...            the national ID OFFSET places after START\n"
    "Prints one line per answer: input, result, level (0 acceptable), message; tab-separated.\n"
    "naab and iso read the reference tables of the program's database; the others need none.\n";

const char *RateUsage =
    "usage: tarvoid-cli rate [--account NUMBER]\n"
    "  Rates every pending application (of one eight-character account number, or all), stores\n"
    "  each status and prints one line per application: account number, management ID, status,\n"
    "  then each field level that is not 0 as ErrAppNN=LEVEL and its message; tab-separated.\n"
    "  A last line counts the applications of each status.\n";

const char *SubmitUsage =
    "usage: tarvoid-cli submit --account NUMBER (--folder DIR | --internet) [--message TEXT]\n"
    "                          [--email ADDRESS]\n"
    "  Submits the ready pending applications of one eight-character account number, with the\n"
    "  choices of the account's last submission for animals without a sire and incomplete tag\n"
    "  data, as the submission screen does: writes the files into the program's Archive folder,\n"
    "  then copies them into DIR, or with --internet transmits them to the association's FTP\n"
    "  server (TARVOID_FTP_HOST and TARVOID_FTP_PORT name another one) and checks for updates,\n"
    "  and marks the applications submitted (by internet only when the submission file reached\n"
    "  the server whole). TEXT is the message to the association; test forms come back by e-mail\n"
    "  to ADDRESS when given, else by regular mail. Prints one line per file: written, copied,\n"
    "  uploaded, waiting or not sent, and its path or name; tab-separated. A last line counts the\n"
    "  applications submitted, identification lines, tests requests, pictures and pending dams.\n"
    "  Exits 3 when files reached the server whole but wait there for their names (the server\n"
    "  went away first): the account's next transmission gives them their names.\n";

const char *ImportUsage =
    "usage: tarvoid-cli import --account NUMBER (--program NAME | --flexible LAYOUT [--delimiter C]\n"
    "                          [--date-format N]) [--delete-pending] [--overwrite | --keep] FILE\n"
    "  Imports the applications of a herd program's export FILE into one account, as the import\n"
    "  screen does. NAME is the program's name (\"PC Dart\", \"DHIPlus\", ...); LAYOUT the flexible\n"
    "  items' numbers separated by commas, C the delimiter characters, N the date format (0-7).\n"
    "  What is not given is taken from the account's last import. Prints the three counters;\n"
    "  exits non-zero when the file cannot be read or the import was not stored.\n";

const char *BackupUsage =
    "usage: tarvoid-cli backup [FILE]\n"
    "  Backs the database up into FILE (a folder takes the name TarvoDB.gdk; without FILE,\n"
    "  Data/TarvoDB.gdk of the program folder). An existing backup is replaced only by a complete\n"
    "  new one. Prints \"backed up\" and the file's path.\n";

const char *RestoreUsage =
    "usage: tarvoid-cli restore FILE\n"
    "  Restores the database from the backup FILE. The database is replaced only when the backup\n"
    "  restored completely into a database that holds the program's tables; the previous file is\n"
    "  kept as Data/TARVODB.GDB.<date>-<time>.bak (the newest three are kept). Prints \"restored\"\n"
    "  and the backup's path, then \"kept\" and the kept copy's path.\n"
    "  Both refuse (exit 2) while TarvoID holds the database; any failure leaves it unchanged (exit 1).\n";

QString Usage()
{
    return QString::fromLatin1(IdUsage) + '\n' + QString::fromLatin1(RateUsage) + '\n' +
           QString::fromLatin1(SubmitUsage) + '\n' + QString::fromLatin1(ImportUsage) + '\n' +
           QString::fromLatin1(BackupUsage) + '\n' + QString::fromLatin1(RestoreUsage) + '\n' +
           QString::fromLatin1(PrintUsage);
}

// Checks the arguments before anything is opened; nullptr after reporting a wrong use.
const Kind *IdKind(const QStringList &args)
{
    if (args.size() < 2) {
        Err() << IdUsage;
        return nullptr;
    }
    const auto it = Kinds().find(args[0]);
    if (it == Kinds().end()) {
        Err() << "tarvoid-cli: unknown kind \"" << args[0] << "\"\n" << IdUsage;
        return nullptr;
    }
    const int values = static_cast<int>(args.size()) - 1;
    if (values % it->second.arity != 0) {
        Err() << "tarvoid-cli: " << args[0] << " takes " << it->second.arity << " values per answer\n"
              << IdUsage;
        return nullptr;
    }
    return &it->second;
}

int RunId(const Kind &kind, const QStringList &values)
{
    for (qsizetype i = 0; i < values.size(); i += kind.arity) {
        QStringList one;
        for (int k = 0; k < kind.arity; ++k)
            one << values[i + k].trimmed(); // the rules take trimmed values
        const Answer answer = kind.check(one);
        Out() << Field(one.join(u' ')) << '\t' << Field(answer.result) << '\t' << answer.level << '\t'
              << Field(answer.message) << '\n';
    }
    return Answered;
}

// ---------------------------------------------------------------------------------------
// The database
// ---------------------------------------------------------------------------------------

bool HeldByAnotherProcess(const QSqlError &error)
{
    return DatabaseHeldByAnotherProcess(error);
}

// The language chosen in the program; English when none is marked.
int StoredLanguage()
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (q.exec("Select FLANGKEY From TQ_LANGUAGES Where FLANGSEL = 'Y'") && q.next())
        return q.value(0).toInt() == 2 ? 2 : 1;
    return 1;
}

int OpenDatabaseFile(TDmdTarvoData &data);

// Opens the database (the program folder's file, or a database server when one is set) and
// loads the language and the reference arrays.
int OpenDatabase(TDmdTarvoData &data)
{
    // A database server named by the program folder's settings or the environment: its
    // setting or its connection failing is an error, never a reason to open the local file.
    const TDatabaseLocation location = ReadDatabaseLocation();
    if (location.Server) {
        QSqlError error;
        if (!location.Error.isEmpty() || !data.connectTo(location, &error)) {
            Err() << "tarvoid-cli: cannot open the database "
                  << (location.Error.isEmpty() ? location.Text() + ": " + error.text().trimmed()
                                               : location.Error)
                  << '\n';
            return Failed;
        }
    } else if (const int opened = OpenDatabaseFile(data); opened != Answered)
        return opened;
    // The companion's start-up makes the program's own tables, as the program's does (an older
    // file, or one restored from an older backup, lacks them).
    EnsureOwnTables();
    ApplyLanguage(StoredLanguage());
    LoadReferenceArrays();
    // The loading reports its problems as boxes; here they go to the error output.
    bool complete = true;
    for (const DialogSeam::Shown &box : DialogSeam::shown()) {
        Err() << "tarvoid-cli: " << box.text << '\n';
        complete = complete && box.kind != DialogSeam::Kind::Error;
    }
    return complete ? Answered : Failed;
}

// A user's folder that could not be made from the installed template says why.
void SayDatabaseNotFound(const QString &File)
{
    Err() << "tarvoid-cli: TARVOID Database not found: " << File << '\n';
    if (const QString problem = ProgramFolderProblem(); !problem.isEmpty())
        Err() << "tarvoid-cli: " << problem << '\n';
}

// The program folder's database file.
int OpenDatabaseFile(TDmdTarvoData &data)
{
    const QString file = TarvoDatabaseFile();
    PutBackMissingDatabase(file); // said among the boxes the opening prints
    if (!QFileInfo::exists(file)) {
        SayDatabaseNotFound(file);
        return Failed;
    }
    QSqlError error;
    if (!data.connectTo(file, &error)) {
        if (HeldByAnotherProcess(error)) {
            Err() << "tarvoid-cli: the database " << file
                  << " is in use by another process (is TarvoID running?). Close it and try again.\n";
            return DatabaseInUse;
        }
        Err() << "tarvoid-cli: cannot open the database " << file << ": " << error.text().trimmed() << '\n';
        return Failed;
    }
    TidyDatabaseFolder(file); // the file is this process's alone now
    return Answered;
}
// ---------------------------------------------------------------------------------------
// rate
// ---------------------------------------------------------------------------------------

// The account number of "--account NUMBER"; "" for all. False after reporting a wrong use.
bool RateAccount(const QStringList &args, QString &account)
{
    if (args.isEmpty())
        return true;
    if (args.size() == 2 && args[0] == u"--account" && !args[1].trimmed().isEmpty() && args[1].size() <= 8) {
        account = args[1];
        return true;
    }
    Err() << RateUsage;
    return false;
}

int RunRate(const QString &account)
{
    static const int accountSlot = TAppRow::Slot("FACCNMBR");
    static const int mngmtSlot = TAppRow::Slot("FMNGMTID");
    const TRatingRun run = RatePendingApplications(account, [](const TAppRow &row, const TRating &rating) {
        QStringList line{row.Text(accountSlot), row.Text(mngmtSlot), CalfAppStatusWord(rating.Status)};
        FieldCase fieldCase;
        fieldCase.RegType = TRegType;
        fieldCase.ETFrozen = TETFrozn;
        for (AppField field : AllAppFields) {
            const int n = int(field);
            if (rating.Levels[size_t(n)] == 0)
                continue;
            line << QStringLiteral("ErrApp%1=%2 %3")
                        .arg(n, 2, 10, QChar(u'0'))
                        .arg(rating.Levels[size_t(n)])
                        .arg(LongHint(FieldMessage(field, rating.Results[size_t(n)], fieldCase)));
        }
        if (const QString tagTexts = TagTypeTextsMessage(TTypNmbr); !tagTexts.isEmpty())
            line << tagTexts;
        for (QString &f : line)
            f = Field(f);
        Out() << line.join(u'\t') << '\n';
    });
    QStringList totals{QStringLiteral("TOTAL %1").arg(run.Rated)};
    for (int status = 0; status < int(run.Counts.size()); ++status)
        if (status == StatusOK || status == StatusIncomplete || status == StatusNoTag ||
            run.Counts[size_t(status)] > 0)
            totals << QStringLiteral("%1 %2").arg(CalfAppStatusWord(status)).arg(run.Counts[size_t(status)]);
    Out() << totals.join(u'\t') << '\n';
    for (const auto &[shared, mngmt] : run.SharedKeys)
        Err() << "tarvoid-cli: warning: pending applications share account " << shared
              << " and management ID " << mngmt << "; each was rated on its own\n";
    for (const QString &error : run.Errors)
        Err() << "tarvoid-cli: " << error << '\n';
    return run.SelectFailed || run.Failed > 0 ? Failed : Answered;
}
// ---------------------------------------------------------------------------------------
// submit
// ---------------------------------------------------------------------------------------

// The options of "--account NUMBER (--folder DIR | --internet) [--message TEXT] [--email
// ADDRESS]", in any order. False after reporting a wrong use.
bool SubmitArguments(const QStringList &args, TSubmitOptions &options)
{
    QMap<QString, QString> values;
    bool internet = false;
    bool wrong = false;
    for (qsizetype i = 0; i < args.size() && !wrong; ++i) {
        const QString &name = args[i];
        if (name == u"--internet") {
            wrong = internet;
            internet = true;
        } else if ((name != u"--account" && name != u"--folder" && name != u"--message" &&
                    name != u"--email") ||
                   values.contains(name) || i + 1 >= args.size()) {
            wrong = true;
        } else {
            values.insert(name, args[++i]);
        }
    }
    const QString account = values.value(QStringLiteral("--account")).trimmed();
    if (wrong || account.isEmpty() || account.size() > 8 ||
        internet == !values.value(QStringLiteral("--folder")).trimmed().isEmpty()) {
        Err() << SubmitUsage;
        return false;
    }
    options.AccNmbr = account;
    options.SubType = internet ? SubTypeInternet : SubTypeCustom;
    if (!internet) {
        const QFileInfo folder(values.value(QStringLiteral("--folder")));
        if (!folder.isDir() || !folder.isWritable()) {
            Err() << "tarvoid-cli: the folder " << QDir::toNativeSeparators(folder.absoluteFilePath())
                  << " does not exist or cannot be written.\n";
            return false;
        }
        options.Folder = folder.absoluteFilePath();
    }
    options.Message = values.value(QStringLiteral("--message"));
    if (values.contains(QStringLiteral("--email"))) {
        options.TestsByEMail = true;
        options.EMail = values.value(QStringLiteral("--email")).trimmed();
        // As the submission screen takes it: at most the account's e-mail column, and valid.
        constexpr qsizetype EMailLength = 100;
        if (options.EMail.size() > EMailLength) {
            Err() << "tarvoid-cli: the e-mail address is longer than " << EMailLength << " characters.\n";
            return false;
        }
        if (!IsValidEmail(options.EMail)) {
            Err() << "tarvoid-cli: \"" << options.EMail << "\" is not a valid e-mail address.\n";
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// import
// ---------------------------------------------------------------------------------------

struct TImportOptions {
    QMap<QString, QString> Values; // --account, --program, --flexible, --delimiter, --date-format
    bool DeletePending = false, Overwrite = false, Keep = false;
    QString File;
};

bool ImportArguments(const QStringList &args, TImportOptions &o)
{
    bool wrong = false;
    static const QStringList valued{"--account", "--program", "--flexible", "--delimiter", "--date-format"};
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == u"--delete-pending")
            o.DeletePending = true;
        else if (a == u"--overwrite")
            o.Overwrite = true;
        else if (a == u"--keep")
            o.Keep = true;
        else if (valued.contains(a) && !o.Values.contains(a) && i + 1 < args.size())
            o.Values.insert(a, args[++i]);
        else if (!a.startsWith(u"--") && o.File.isEmpty())
            o.File = a;
        else
            wrong = true;
    }
    const QString account = o.Values.value("--account").trimmed();
    const bool program = o.Values.contains("--program"), flexible = o.Values.contains("--flexible");
    if (wrong || account.isEmpty() || account.size() > 8 || program == flexible || o.File.isEmpty() ||
        (o.Overwrite && o.Keep) ||
        (!flexible && (o.Values.contains("--delimiter") || o.Values.contains("--date-format")))) {
        Err() << ImportUsage;
        return false;
    }
    return true;
}

int RunImport(const TImportOptions &o)
{
    TImportSettings s;
    QSqlError error;
    const QString account = o.Values.value("--account").trimmed();
    if (!LoadImportSettings(account, s, &error)) {
        Err() << "tarvoid-cli: the import settings of " << account << " cannot be read: " << error.text()
              << '\n';
        return Failed;
    }
    if (o.Values.contains("--program")) {
        s.ImportType = 0;
        s.Program = ImportProgramIndex(o.Values.value("--program"));
        if (s.Program < 0) {
            Err() << "tarvoid-cli: unknown program \"" << o.Values.value("--program") << "\"\n";
            return Failed;
        }
    } else {
        s.ImportType = 1;
        s.Layout = ReadFlexibleList(o.Values.value("--flexible"));
        if (s.Layout.isEmpty()) {
            Err() << "tarvoid-cli: the flexible layout names no item (0 to " << (FlexItemCount - 1) << ")\n";
            return Failed;
        }
        if (o.Values.contains("--delimiter"))
            s.Delimiter = o.Values.value("--delimiter");
        if (s.Delimiter.isEmpty())
            s.Delimiter = QStringLiteral(",");
        if (o.Values.contains("--date-format")) {
            bool ok = false;
            s.DateFormat = o.Values.value("--date-format").toInt(&ok);
            if (!ok || s.DateFormat < 0 || s.DateFormat >= ImportDateFormats().size()) {
                Err() << "tarvoid-cli: the date format is a number from 0 to "
                      << (ImportDateFormats().size() - 1) << '\n';
                return Failed;
            }
        }
    }
    s.AccNmbr = account;
    s.FileName = QFileInfo(o.File).absoluteFilePath();
    if (o.DeletePending)
        s.DeletePending = true;
    if (o.Overwrite || o.Keep)
        s.KeepDuplicates = o.Keep;
    const TImportResult r = PerformImport(s);
    for (const QString &e : r.Errors)
        Err() << "tarvoid-cli: " << e << '\n';
    Out() << "Calf records succesfully imported:" << r.Imported << '\n'
          << "Sires added to User Sire list    :" << r.SiresAdded << '\n'
          << "Calf records not imported        :" << r.NotImported << '\n';
    return r.Committed ? Answered : Failed;
}

int RunSubmit(TSubmitOptions options)
{
    // The choices the screen starts with: those of the account's last submission.
    TSubmitSet set;
    QSqlError error;
    if (!ReadSubmitSet(options.AccNmbr, set, &error)) {
        Err() << "tarvoid-cli: cannot read the account's last submission: " << error.text().trimmed() << '\n';
        return Failed;
    }
    options.BasNSir = set.BasNSir;
    options.MissTag = set.MissTag;
    // The slip of the account's last run printed since (tarvoid-cli print, or the program).
    options.SlipPrt = set.SlipPrt || SlipOfLatestRunPrinted(options.AccNmbr, set.SubFile);
    options.Cancelled = [] { return InterruptRequested.load(); };
    InterruptWaits = true;
    if (InterruptRequested)
        std::_Exit(Interrupted);
    TTransmitResult sent;
    if (options.SubType == SubTypeInternet) {
        FtpSession session; // the association's server
        TTransmitUi ui;
        ui.ShowErrors = false; // printed below
        sent = TransmitSubmission(session, options, ui);
    } else {
        sent.Outcome = RunSubmission(options);
    }
    const TSubmissionOutcome &outcome = sent.Outcome;
    if (InterruptRequested && !outcome.Done) {
        Err() << "tarvoid-cli: interrupted: " << outcome.Failure << '\n';
        return Interrupted;
    }
    for (const DialogSeam::Shown &box : DialogSeam::shown())
        Err() << "tarvoid-cli: " << box.text << '\n';
    if (!sent.ErrorText.isEmpty())
        Err() << "tarvoid-cli: " << sent.ErrorText << '\n';
    else if (!outcome.Done && !outcome.Nothing)
        Err() << "tarvoid-cli: " << outcome.Failure << '\n';
    if (!outcome.Done && !outcome.Nothing)
        return Failed;
    for (const QString &path : outcome.Written)
        Out() << "written\t" << QDir::toNativeSeparators(path) << '\n';
    for (const QString &path : outcome.Copied)
        Out() << "copied\t" << QDir::toNativeSeparators(path) << '\n';
    for (const QString &name : sent.Uploaded)
        Out() << "uploaded\t" << name << '\n';
    for (const QString &name : sent.Waiting)
        Out() << "waiting\t" << name << '\n';
    for (const QString &name : sent.NotSent)
        Out() << "not sent\t" << name << '\n';
    for (const QString &reason : outcome.Held)
        Out() << "pending\t" << reason << '\n';
    if (outcome.Nothing)
        Out() << outcome.Failure << '\n';
    Out() << QStringLiteral("SUBMITTED %1\tIDENTIFIED %2\tTESTS %3\tPICTURES %4\tDAMS %5")
                 .arg(outcome.Submitted)
                 .arg(outcome.Identified)
                 .arg(outcome.Tests)
                 .arg(outcome.Pictures.size())
                 .arg(outcome.Dams)
          << '\n';
    EmptyPicturesFolder(); // they travel in the picture package
    return sent.Waiting.isEmpty() ? Answered : FilesWaiting;
}
// ---------------------------------------------------------------------------------------
// backup, restore
// ---------------------------------------------------------------------------------------

// Opens the database only to find out whether another process holds it. A database that
// cannot be opened for another reason is no obstacle to a restore (which is its cure).
int CheckNotHeld(TDmdTarvoData &data, bool mustOpen)
{
    // On a database server the tools work through the server's service manager.
    const TDatabaseLocation location = ReadDatabaseLocation();
    if (location.Server) {
        QSqlError error;
        if (!location.Error.isEmpty() || !data.connectTo(location, &error)) {
            Err() << "tarvoid-cli: cannot open the database "
                  << (location.Error.isEmpty() ? location.Text() + ": " + error.text().trimmed()
                                               : location.Error)
                  << '\n';
            return Failed;
        }
        return Answered;
    }
    const QString file = TarvoDatabaseFile();
    PutBackMissingDatabase(file);
    if (!QFileInfo::exists(file)) {
        if (!mustOpen)
            return Answered;
        SayDatabaseNotFound(file);
        return Failed;
    }
    QSqlError error;
    if (data.connectTo(file, &error))
        return Answered;
    if (HeldByAnotherProcess(error)) {
        Err() << "tarvoid-cli: the database " << file
              << " is in use by another process (is TarvoID running?). Close it and try again.\n";
        return DatabaseInUse;
    }
    if (!mustOpen)
        return Answered;
    Err() << "tarvoid-cli: cannot open the database " << file << ": " << error.text().trimmed() << '\n';
    return Failed;
}

int ReportToolRun(const TToolRun &run, const QString &done, const QString &path)
{
    for (const DialogSeam::Shown &box : DialogSeam::shown())
        Err() << "tarvoid-cli: " << box.text << '\n';
    if (!run.Ok) {
        Err() << "tarvoid-cli: " << run.ErrorLog << '\n';
        return Failed;
    }
    Out() << done << '\t' << QDir::toNativeSeparators(path) << '\n';
    if (!run.Kept.isEmpty())
        Out() << "kept\t" << QDir::toNativeSeparators(run.Kept) << '\n';
    return Answered;
}

int RunBackup(const QStringList &args)
{
    TDmdTarvoData data;
    if (const int checked = CheckNotHeld(data, true); checked != Answered)
        return checked;
    QString file = args.isEmpty() ? QDir(DefaultBackupFolder()).filePath(BackupFileName) : args[0];
    if (QFileInfo(file).isDir())
        file = QDir(file).filePath(BackupFileName);
    file = QFileInfo(file).absoluteFilePath();
    return ReportToolRun(BackupDatabase(data, file), QStringLiteral("backed up"), file);
}

int RunRestore(const QString &file)
{
    TDmdTarvoData data;
    if (const int checked = CheckNotHeld(data, false); checked != Answered)
        return checked;
    if (data.connected())
        ApplyLanguage(StoredLanguage());
    const QString path = QFileInfo(file).absoluteFilePath();
    return ReportToolRun(RestoreDatabase(data, path), QStringLiteral("restored"), path);
}
} // namespace

int main(int argc, char *argv[])
{
    BlockEndSignals(); // before any thread starts
    WatchEndSignals(OnInterrupt);
    // Reports are drawn with the fonts of a GUI application, without a window (no display).
    const bool printing = argc > 1 && qstrcmp(argv[1], "print") == 0;
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (printing)
        PassQtMessages = qInstallMessageHandler(QuietPlatformNotes);
    const std::unique_ptr<QCoreApplication> app = printing ? std::make_unique<QApplication>(argc, argv)
                                                           : std::make_unique<QCoreApplication>(argc, argv);
    Out().setEncoding(QStringConverter::Utf8);
    Err().setEncoding(QStringConverter::Utf8);

    const QStringList args = app->arguments().mid(1);
    if (!args.isEmpty() && (args[0] == u"--help" || args[0] == u"-h")) {
        Out() << Usage();
        return Answered;
    }
    const QString command = args.isEmpty() ? QString() : args[0];
    const Kind *kind = nullptr;
    QString account;
    TSubmitOptions submit;
    TImportOptions importOptions;
    TPrintOptions print;
    if (command == u"id") {
        kind = IdKind(args.mid(1));
        if (!kind)
            return Failed;
    } else if (command == u"rate") {
        if (!RateAccount(args.mid(1), account))
            return Failed;
    } else if (command == u"submit") {
        if (!SubmitArguments(args.mid(1), submit))
            return Failed;
    } else if (command == u"import") {
        if (!ImportArguments(args.mid(1), importOptions))
            return Failed;
    } else if (command == u"print") {
        if (!PrintArguments(args.mid(1), print, Err()))
            return Failed;
        InitProgramPaths();
        if (TarvoLogFileExists())
            TarvoLogOpenAppend();
        DialogSeam::setEnabled(true);
        TDmdTarvoData data;
        int result = OpenDatabase(data);
        if (result == Answered)
            result = RunPrint(print, Out(), Err());
        TarvoLogClose();
        VLogFile.clear(); // no session was opened: no closing banner
        Out().flush();
        return result;
    } else if (command == u"backup" || command == u"restore") {
        const QStringList files = args.mid(1);
        if (command == u"backup" ? files.size() > 1 : files.size() != 1) {
            Err() << (command == u"backup" ? BackupUsage : RestoreUsage);
            return Failed;
        }
        InitProgramPaths();
        VLogFile.clear();
        DialogSeam::setEnabled(true);
        const int result = command == u"backup" ? RunBackup(files) : RunRestore(files[0]);
        Out().flush();
        return result;
    } else {
        Err() << Usage();
        return Failed;
    }

    InitProgramPaths();
    VLogFile.clear();             // no activity log
    DialogSeam::setEnabled(true); // no dialogs: what they would show is printed
    // Most identifier checks need no database: without one they answer in English.
    if (kind && !ReadDatabaseLocation().Server && !QFileInfo::exists(TarvoDatabaseFile())) {
        if (kind->tables) {
            Err() << "tarvoid-cli: " << args[1] << " reads the reference tables of the database; TARVOID "
                  << "Database not found: " << TarvoDatabaseFile() << '\n';
            if (const QString problem = ProgramFolderProblem(); !problem.isEmpty())
                Err() << "tarvoid-cli: " << problem << '\n';
            return Failed;
        }
        const int result = RunId(*kind, args.mid(2));
        Out().flush();
        return result;
    }
    TDmdTarvoData data;
    if (const int opened = OpenDatabase(data); opened != Answered)
        return opened;
    const int result = kind                   ? RunId(*kind, args.mid(2))
                       : command == u"submit" ? RunSubmit(submit)
                       : command == u"import" ? RunImport(importOptions)
                                              : RunRate(account);
    Out().flush();
    return result;
}
