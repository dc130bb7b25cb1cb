/*
 * Implements the print command. PrintArguments parses and checks the options into TPrintOptions.
 * RunPrint expects the database to be open already: it applies an optional language, checks that
 * any given account exists, then picks one report class. Every branch ends in Write, which writes
 * nothing when reading the report raised an error box; otherwise it writes the PDF and prints its
 * path and page count. DialogSeam's list of shown boxes is shared state: RunPrint clears it before
 * a report is built, and ShowedErrors empties it.
 */
#include "PrintReports.h"

#include "accounts/Accounts.h"
#include "accounts/HerdAccountReport.h"
#include "accounts/UserSiresList.h"
#include "applications/ApplicationReports.h"
#include "applications/MultiAnimalReport.h"
#include "applications/SingleAnimalReport.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"
#include "core/TarvoReport.h"
#include "submission/PackingSlipForm.h"
#include "tags/TagReports.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

// Sent to Err whenever PrintArguments rejects the arguments; main also appends it to the full
// usage.
const char *PrintUsage =
    "usage: tarvoid-cli print REPORT --pdf FILE [--account NUMBER] [--run 'MM/DD/YYYY HH:MM:SS']\n"
    "                         [--pending | --submitted] [--language en|es]\n"
    "  Writes a report of the program to the PDF file FILE as its screen prints it, in the\n"
    "  program's language or the one given. REPORT is one of:\n"
    "    packing-slip      a submission run of the account NUMBER: the run submitted at the time\n"
    "                      given, else the latest; printing the latest run's slip is recorded by\n"
    "                      the account's next submission, as on the Submit screen\n"
    "    overview          the pending (default) or submitted applications, one line each, of\n"
    "                      the account NUMBER or of every account\n"
    "    details           the same applications, one registration form each\n"
    "    profile           the herd account profile NUMBER\n"
    "    sires             the user sire list\n"
    "    tag-types, tag-series, tag-assignments\n"
    "                      the overviews of the tag settings\n"
    "  FILE appears only when whole. Prints \"written\", the file's path and its number of pages;\n"
    "  exits 1 when nothing was written (an unknown account, no such run, nothing to print).\n";

namespace {
// The names PrintArguments accepts. RunPrint's final branch takes any name not matched before it
// as tag-assignments, so a new name here needs its own branch there.
const QStringList Reports{"packing-slip", "overview",  "details",    "profile",
                          "sires",        "tag-types", "tag-series", "tag-assignments"};
// Used both to parse --run and to list an account's runs in errors, so a listed run can be passed
// back unchanged as --run.
const QString RunFormat = QStringLiteral("MM/dd/yyyy HH:mm:ss");

// The boxes a report showed while it read its rows (database failures); true when one was an
// error, and then nothing is written.
bool ShowedErrors(QTextStream &Err)
{
    bool error = false;
    // Every box is echoed, warnings included; only an Error kind makes the result true.
    for (const DialogSeam::Shown &box : DialogSeam::shown()) {
        Err << "tarvoid-cli: " << box.text << '\n';
        error = error || box.kind == DialogSeam::Kind::Error;
    }
    // Cleared so a later check does not report these boxes again.
    DialogSeam::clear();
    return error;
}

// Writes a report built by one of the report classes.
template <class Report> int Write(Report &Built, const QString &File, QTextStream &Out, QTextStream &Err)
{
    // Checked before writing, so a report whose rows failed to read leaves no file behind.
    if (ShowedErrors(Err))
        return 1;
    QString error;
    if (!Built.WritePdf(File, &error)) {
        Err << "tarvoid-cli: " << error << '\n';
        return 1;
    }
    // The page count is the size of the built report's page layout.
    Out << "written\t" << QDir::toNativeSeparators(File) << '\t' << Built.Report().PageLayout().size()
        << " page(s)\n";
    return 0;
}

int PrintSlip(const TPrintOptions &o, const QString &File, QTextStream &Out, QTextStream &Err)
{
    QList<QDateTime> times;
    QSqlError error;
    if (!ReadSubmissionTimes(o.Account, times, &error)) {
        Err << "tarvoid-cli: the submission runs cannot be read: " << error.text().trimmed() << '\n';
        return 1;
    }
    if (times.isEmpty()) {
        Err << "tarvoid-cli: the account " << o.Account << " has no submitted applications to print.\n";
        return 1;
    }
    // The code treats the first time read as the latest run: it is the default when --run is
    // absent, and it decides latest below.
    const QDateTime time = o.Run.isValid() ? o.Run : times.first();
    // The match is exact to the second; an unknown run fails with every run of the account listed.
    if (!times.contains(time)) {
        QStringList runs;
        for (const QDateTime &t : std::as_const(times))
            runs << t.toString(RunFormat);
        Err << "tarvoid-cli: the account " << o.Account << " has no run submitted on "
            << time.toString(RunFormat) << "; its runs: " << runs.join(QStringLiteral(", ")) << '\n';
        return 1;
    }
    const bool latest = time == times.first();
    TPackingSlipRun run;
    if (!ReadPackingSlipRun(o.Account, time, latest, run, &error)) {
        Err << "tarvoid-cli: the submission run cannot be read: " << error.text().trimmed() << '\n';
        return 1;
    }
    TFrmPackingSlip slip(run);
    const int result = Write(slip, File, Out, Err);
    // Only a successful write of the latest run's slip is noted, which the account's next
    // submission then records.
    if (result == 0 && latest)
        NoteSlipPrinted(run);
    return result;
}

int PrintApplications(const TPrintOptions &o, const QString &File, QTextStream &Out, QTextStream &Err)
{
    QList<TAppKey> keys;
    QSqlError error;
    if (!ReadApplicationKeys(o.Account, o.Submitted, keys, &error)) {
        Err << "tarvoid-cli: the applications cannot be read: " << error.text().trimmed() << '\n';
        return 1;
    }
    if (keys.isEmpty()) {
        Err << "tarvoid-cli: no " << (o.Submitted ? "submitted" : "pending") << " applications"
            << (o.Account.isEmpty() ? QString() : QStringLiteral(" of the account ") + o.Account)
            << " to print.\n";
        return 1;
    }
    // Only overview and details reach here; anything that is not overview gets one registration
    // form per application.
    if (o.Report == u"overview") {
        TFrmMultiAnimalReport report(keys, o.Submitted);
        return Write(report, File, Out, Err);
    }
    TFrmSingleAnimalReport report(keys, o.Submitted);
    return Write(report, File, Out, Err);
}
} // namespace

bool PrintArguments(const QStringList &Args, TPrintOptions &o, QTextStream &Err)
{
    static const QStringList valued{"--pdf", "--account", "--run", "--language"};
    QMap<QString, QString> values;
    // wrong starts true for empty Args, so a missing report name gives the usage. The loop starts
    // at 1 because Args[0] is the report name. A repeated flag, or a valued option with no value
    // after it, sets wrong and stops the loop.
    bool pending = false, submitted = false, wrong = Args.isEmpty();
    for (qsizetype i = 1; i < Args.size() && !wrong; ++i) {
        const QString &a = Args[i];
        if (a == u"--pending" && !pending)
            pending = true;
        else if (a == u"--submitted" && !submitted)
            submitted = true;
        else if (valued.contains(a) && !values.contains(a) && i + 1 < Args.size())
            values.insert(a, Args[++i]);
        else
            wrong = true;
    }
    o.Report = Args.value(0);
    o.Pdf = values.value(QStringLiteral("--pdf"));
    o.Account = values.value(QStringLiteral("--account")).trimmed();
    o.Submitted = submitted;
    const QString language = values.value(QStringLiteral("--language"));
    // 0 means the program's language. An unrecognised value also yields 0, but it is rejected
    // below because the text is not empty.
    o.Language = language == u"en" ? 1 : language == u"es" ? 2 : 0;
    const bool slip = o.Report == u"packing-slip",
               applications = o.Report == u"overview" || o.Report == u"details";
    const bool accountNeeded = slip || o.Report == u"profile";
    // The account must be 8 characters or fewer. It is required for packing-slip and profile,
    // optional for overview and details, and refused elsewhere. For example, "sires --pdf a.pdf
    // --account 123" prints the usage.
    if (wrong || !Reports.contains(o.Report) || o.Pdf.trimmed().isEmpty() || o.Account.size() > 8 ||
        (accountNeeded && o.Account.isEmpty()) || (!accountNeeded && !applications && !o.Account.isEmpty()) ||
        (values.contains(QStringLiteral("--run")) && !slip) || ((pending || submitted) && !applications) ||
        (pending && submitted) || (!language.isEmpty() && o.Language == 0)) {
        Err << PrintUsage;
        return false;
    }
    if (values.contains(QStringLiteral("--run"))) {
        // Parsed only after the usage check; the trimmed text must match RunFormat exactly or the
        // call fails with its own message.
        o.Run = QDateTime::fromString(values.value(QStringLiteral("--run")).trimmed(), RunFormat);
        if (!o.Run.isValid()) {
            Err << "tarvoid-cli: \"" << values.value(QStringLiteral("--run"))
                << "\" is not a run's time as MM/DD/YYYY HH:MM:SS.\n";
            return false;
        }
    }
    return true;
}

int RunPrint(const TPrintOptions &o, QTextStream &Out, QTextStream &Err)
{
    // Applied before any report is built, so its texts and country names come out in the chosen
    // language.
    if (o.Language != 0) {
        ApplyLanguage(o.Language);
        LoadCountryNames();
    }
    // Drops boxes left over from opening the database, so ShowedErrors sees only those of this
    // report.
    DialogSeam::clear();
    if (!o.Account.isEmpty()) {
        THerdAccount account;
        QSqlError error;
        if (!ReadHerdAccount(o.Account, account, &error)) {
            // A false result with NoError means the account does not exist; any other error type
            // is a read failure.
            if (error.type() != QSqlError::NoError)
                Err << "tarvoid-cli: the account " << o.Account
                    << " cannot be read: " << error.text().trimmed() << '\n';
            else
                Err << "tarvoid-cli: there is no herd account " << o.Account << ".\n";
            return 1;
        }
    }
    // Made absolute so the printed path is complete whatever the working directory.
    const QString file = QFileInfo(o.Pdf).absoluteFilePath();
    if (o.Report == u"packing-slip")
        return PrintSlip(o, file, Out, Err);
    if (o.Report == u"overview" || o.Report == u"details")
        return PrintApplications(o, file, Out, Err);
    if (o.Report == u"profile") {
        TFrmHerdAccountReport report(o.Account);
        return Write(report, file, Out, Err);
    }
    if (o.Report == u"sires") {
        TFrmUserSiresList report;
        return Write(report, file, Out, Err);
    }
    if (o.Report == u"tag-types") {
        TFrmTagTypesReport report;
        return Write(report, file, Out, Err);
    }
    if (o.Report == u"tag-series") {
        TFrmTagSeriesReport report;
        return Write(report, file, Out, Err);
    }
    // Only tag-assignments can remain after the validation in PrintArguments.
    TFrmTagAssignmentsReport report;
    return Write(report, file, Out, Err);
}
