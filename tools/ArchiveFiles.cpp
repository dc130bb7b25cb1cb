/*
 * Builds, checks, writes and reads back the archive lines of the submitted applications held in
 * APPLICATIONS. Listing reads each submitted row together with its herd account, then turns the
 * row into a visible entry and a comma-joined line; when the line would not survive a round trip,
 * it notes the problem instead. Storing sorts the chosen lines, writes them under a temporary name
 * beside the target and compares the read-back text. It then deletes the matching submitted copies
 * in one transaction and renames the file into place only after the commit. Retrieving converts
 * every line before the first insert, then inserts inside one transaction; on a repeat it skips
 * keys already present, and otherwise it records the file in IMPORTS. The column table fixes both
 * the order of values in a line and how each value is converted, in both directions.
 */
#include "ArchiveFiles.h"

#include "ToolFiles.h"

#include "applications/SubmittedCopies.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoUtils.h"
#include "submission/SubmissionFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {
// Picks how a value is written into a line (ValueText) and how it is parsed back (FieldValue):
// Stamp keeps the time to the second, Date keeps only the day.
enum class Kind { Text, Integer, Date, Stamp };

// Name serves both as the record field read from each row and as the column named in the insert
// statement, so it must match APPLICATIONS exactly.
struct TArchiveColumn {
    const char *Name;
    Kind Type;
};

// The archived columns with their kinds (APPLICATIONS' own types).
const QList<TArchiveColumn> &Columns()
{
    // The order of this list is the order of values in every line, so reordering or adding an
    // entry changes the file layout: older files would then fail the count check in Fields or bind
    // values to the wrong columns. Built once, on the first call.
    static const QList<TArchiveColumn> columns{
        {"FMNGMTID", Kind::Integer}, {"FACCNMBR", Kind::Text},    {"FDATBIRT", Kind::Date},
        {"FBARNAME", Kind::Text},    {"FUSDACOD", Kind::Text},    {"FAMIDCOD", Kind::Text},
        {"FRFIDAIN", Kind::Text},    {"FCOUNCOD", Kind::Text},    {"FCALFSEX", Kind::Text},
        {"FREGSETS", Kind::Text},    {"FREGTYPE", Kind::Integer}, {"FCALFCOL", Kind::Integer},
        {"FNUMCALV", Kind::Integer}, {"FOPPTSEX", Kind::Text},    {"FPEDREQT", Kind::Integer},
        {"FSIREREG", Kind::Text},    {"FACDAMID", Kind::Text},    {"FDAMCTRY", Kind::Text},
        {"FDAMBARN", Kind::Text},    {"FDAMBREE", Kind::Text},    {"FBREETYP", Kind::Integer},
        {"FSERDATE", Kind::Date},    {"FDATISOK", Kind::Text},    {"FPREVDAT", Kind::Date},
        {"FPREVSIR", Kind::Text},    {"FAETTYPE", Kind::Integer}, {"FETFROZN", Kind::Text},
        {"FRECDATE", Kind::Date},    {"FTRANDAT", Kind::Date},    {"FRECIPID", Kind::Text},
        {"FRECCTRY", Kind::Text},    {"FACTRUSH", Kind::Text},    {"FREQCERT", Kind::Text},
        {"FACCSETS", Kind::Text},    {"FIDOPTIO", Kind::Integer}, {"FTYPNMBR", Kind::Text},
        {"FLEFTEAR", Kind::Text},    {"FRIGHEAR", Kind::Text},    {"FLEFTTAT", Kind::Integer},
        {"FRIGHTAT", Kind::Integer}, {"FLEFTFRZ", Kind::Integer}, {"FRIGHFRZ", Kind::Integer},
        {"FNAMSETS", Kind::Text},    {"FCALFNAM", Kind::Text},    {"FCALFEXT", Kind::Text},
        {"FRANNAM1", Kind::Text},    {"FRANNAM2", Kind::Text},    {"FRANNAM3", Kind::Text},
        {"FDATSUBM", Kind::Stamp},   {"FIMPSTRG", Kind::Text},    {"FOVPTAGS", Kind::Text},
        {"FAPOLLED", Kind::Text},    {"FACCHIST", Kind::Text},    {"FREQGENT", Kind::Text},
        {"FREQBLAD", Kind::Text},    {"FREQTCVM", Kind::Text},    {"FAPPISOK", Kind::Integer}};
    return columns;
}

// Two-digit month and day with a 24-hour time, so ParseArchiveDateTime reads the text back
// exactly: 14 March 2024 at 2:05:07 PM is written "03/14/2024 14:05:07".
constexpr const char *DateForm = "MM/dd/yyyy";
constexpr const char *StampForm = "MM/dd/yyyy HH:mm:ss";

// One value of the line; "" for null.
QString ValueText(const QVariant &value, Kind kind)
{
    // An empty field comes back from FieldValue as a null of the column's type, so nulls
    // round-trip.
    if (value.isNull())
        return {};
    switch (kind) {
    case Kind::Date:
        // An invalid date also gives "" through ArchiveDateText, and so reads back as null.
        return ArchiveDateText(value.toDate());
    case Kind::Stamp:
        return ArchiveDateTimeText(value.toDateTime());
    case Kind::Integer:
        // Written as a plain whole number with no grouping or decimals, e.g. 42 becomes "42".
        return QString::number(value.toLongLong());
    case Kind::Text:
        break;
    }
    // Text is trimmed here and again in FieldValue, so surrounding blanks never reach the file.
    return value.toString().trimmed();
}

// The archive line of a row of the listing; "" with the problem noted in app when a value
// would not come back as it was (a comma or line break splits the line; a character outside
// Windows-1252 turns into "?").
QString ArchiveLine(const QSqlRecord &row, TStoredApp &app)
{
    QStringList values;
    for (const TArchiveColumn &column : Columns()) {
        // Each value is converted and checked before it joins the line; the first value with a
        // problem ends the whole line. A comma would add a field that Fields rejects, a CR or LF
        // would split the line in ArchiveFileLines, and the encode-decode comparison catches any
        // character that Windows-1252 cannot hold.
        const QString text = ValueText(row.value(QLatin1String(column.Name)), column.Type);
        TArchiveProblem problem = TArchiveProblem::None;
        if (text.contains(u',') || text.contains(u'\n') || text.contains(u'\r'))
            problem = TArchiveProblem::CommaOrLineBreak;
        else if (DecodeWindows1252(EncodeWindows1252(text)) != text)
            problem = TArchiveProblem::NotInCodePage;
        if (problem != TArchiveProblem::None) {
            // Only the first offending column and value are kept; the empty return leaves app.Line
            // empty, which StoreApplications treats as not archivable.
            app.Problem = problem;
            app.ProblemColumn = QLatin1String(column.Name);
            app.ProblemValue = text;
            return {};
        }
        values << text;
    }
    // Joined with bare commas and no spaces, matching the split in Fields.
    return values.join(u',');
}

// The visible entry of a submitted application.
QString StoreEntry(const QSqlRecord &row, const QString &subText)
{
    // The national ID prefers FAMIDCOD, falls back to FRFIDAIN, and otherwise shows the translated
    // "No Nat.ID".
    const QString amid = row.value("FAMIDCOD").toString().trimmed();
    const QString rfid = row.value("FRFIDAIN").toString().trimmed();
    const QString national = !amid.isEmpty()   ? amid
                             : !rfid.isEmpty() ? rfid
                                               : QCoreApplication::translate("TFrmArchiving", "No Nat.ID");
    // Fixed widths (ID right-justified to 5, ID text 15, calf name 30, date 25) line up in the
    // form's fixed font, e.g. ID 42 becomes "   42". Longer values are not cut and shift the later
    // columns. The account number follows the "|".
    return row.value("FMNGMTID").toString().trimmed().rightJustified(5, u' ') + " - " +
           national.leftJustified(15) + " - " + row.value("FCALFNAM").toString().trimmed().leftJustified(30) +
           " -> " + subText.leftJustified(25) + "|" + row.value("FACCNMBR").toString().trimmed();
}

QString Reason(const QSqlError &error)
{
    // The engine's text, used as the second line of English error messages.
    return error.text().trimmed();
}

// The fields of one archive line, or an empty list when it has not 57.
QStringList Fields(const QString &line)
{
    // Empty parts are kept, so a line that ends in empty fields still counts them; one extra comma
    // anywhere makes the count differ and the line is rejected.
    const QStringList fields = line.split(u',');
    return fields.size() == Columns().size() ? fields : QStringList();
}

// The bound value of a field; false when the text is no value of its column.
bool FieldValue(const QString &text, Kind kind, QVariant &value)
{
    // Trimmed first, so blanks around a value are ignored for every kind.
    const QString t = text.trimmed();
    switch (kind) {
    case Kind::Text:
        // An empty text binds as a null QString, so the column gets NULL rather than an empty
        // string.
        value = t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
        return true;
    case Kind::Integer: {
        if (t.isEmpty()) {
            value = QVariant(QMetaType(QMetaType::Int));
            return true;
        }
        bool ok = false;
        // Only values that fit an int and have no other characters are accepted; the value is
        // assigned even on failure, but the caller discards it when false is returned.
        const int number = t.toInt(&ok);
        value = number;
        return ok;
    }
    case Kind::Date: {
        if (t.isEmpty()) {
            value = QVariant(QMetaType(QMetaType::QDate));
            return true;
        }
        // Dates go through the date-time parser, so a date written with a time still reads and
        // only its day is kept, e.g. "3/14/2024 2:05:07 PM" becomes 2024-03-14.
        const QDateTime when = ParseArchiveDateTime(t);
        value = when.date();
        return when.isValid();
    }
    case Kind::Stamp: {
        if (t.isEmpty()) {
            value = QVariant(QMetaType(QMetaType::QDateTime));
            return true;
        }
        const QDateTime when = ParseArchiveDateTime(t);
        value = when;
        return when.isValid();
    }
    }
    // Reached only for a kind that is not listed above.
    return false;
}

// The file's lines (UTF-8 when valid, else Windows-1252), empty ones left out.
QStringList ArchiveFileLines(const QString &path, bool &readable)
{
    // The file is opened only to learn whether it can be read; ReadStringFromFile supplies the
    // text. Splitting on CR LF and then on LF accepts either ending. Blank and whitespace-only
    // lines are dropped, and the kept lines are not trimmed.
    QFile file(path);
    readable = file.open(QIODevice::ReadOnly);
    if (!readable)
        return {};
    QStringList lines;
    for (const QString &line : ReadStringFromFile(path).split(QStringLiteral("\r\n")))
        for (const QString &part : line.split(u'\n'))
            if (!part.trimmed().isEmpty())
                lines << part;
    return lines;
}
} // namespace

const QStringList &ArchiveColumns()
{
    // Built once from Columns, in the same order, so index i here matches Columns()[i] and the :P
    // parameters in RetrieveArchive.
    static const QStringList names = [] {
        QStringList list;
        for (const TArchiveColumn &column : Columns())
            list << QString::fromLatin1(column.Name);
        return list;
    }();
    return names;
}

QString ArchiveDateText(const QDate &date)
{
    // An invalid date gives "", which is written as an empty field.
    return date.isValid() ? date.toString(QLatin1String(DateForm)) : QString();
}

QString ArchiveDateTimeText(const QDateTime &when)
{
    return when.isValid() ? when.toString(QLatin1String(StampForm)) : QString();
}

QDateTime ParseArchiveDateTime(const QString &text)
{
    // Accepts a 1–2 digit month and day with a 2–4 digit year, optionally followed by h:mm or
    // h:mm:ss and an AM/PM marker in either case, with blanks around the whole.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{1,2}/\d{1,2}/\d{2,4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    // The date part is handed to ParseDate; if it is invalid, the whole value is null.
    const QDate date = ParseDate(QStringLiteral("MM/DD/YYYY"), m.captured(1));
    if (!date.isValid())
        return {};
    int hour = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const int minute = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const int second = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const QString half = m.captured(5).toUpper();
    if (!half.isEmpty()) {
        // With an AM/PM marker the hour must be 1–12.
        if (hour < 1 || hour > 12)
            return {};
        // 12 AM becomes 0, 12 PM stays 12, and 2 PM becomes 14.
        hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
    }
    // QTime rejects values such as minute 75 or hour 24, and the result is then null.
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return {};
    return QDateTime(date, time);
}

QString ArchiveProblemText(const TStoredApp &app, bool english)
{
    // With english set, the untranslated source is used for the log; otherwise the text is looked
    // up under the TFrmArchiving context, where QT_TRANSLATE_NOOP marks it for extraction.
    const auto text = [english](const char *source) {
        return english ? QString::fromLatin1(source) : QCoreApplication::translate("TFrmArchiving", source);
    };
    // The value as one line, as the user typed it.
    const QString value = QString(app.ProblemValue).replace(u'\r', u' ').replace(u'\n', u' ');
    switch (app.Problem) {
    case TArchiveProblem::None:
        // No problem gives an empty text through the final return.
        break;
    case TArchiveProblem::NoSubmissionTime:
        return text(QT_TRANSLATE_NOOP("TFrmArchiving", "it has no submission time"));
    case TArchiveProblem::CommaOrLineBreak:
        // %1 is the column and %2 the value, e.g. FCALFNAM "BELLE, 2" holds a comma or a line
        // break.
        return text(QT_TRANSLATE_NOOP("TFrmArchiving", "%1 \"%2\" holds a comma or a line break"))
            .arg(app.ProblemColumn, value);
    case TArchiveProblem::NotInCodePage:
        return text(QT_TRANSLATE_NOOP("TFrmArchiving", "%1 \"%2\" holds a character the archive cannot keep"))
            .arg(app.ProblemColumn, value);
    }
    return {};
}

bool IsValidArchiveName(const QString &name)
{
    // The pattern must match the whole name, so a dot (and with it a file extension) is refused;
    // the trimmed check also refuses an all-blank name, which the pattern alone would allow.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9 _-]+$"));
    return !name.trimmed().isEmpty() && allowed.match(name).hasMatch();
}

bool ListSubmittedApplications(QList<TStoredApp> &apps, QSqlError *error)
{
    // Cleared first, so a failure leaves an empty list.
    apps.clear();
    // Without a connection this returns false and leaves error untouched; tbsStoreShow reports
    // only a valid error.
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return false;
    QStringList columns;
    for (const QString &name : ArchiveColumns())
        columns << "A." + name;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // Columns are prefixed "A." because HERD_ACCOUNT also has FACCNMBR. The left join keeps
    // applications that have no herd account, with an empty code and name. Only rows with FACCHIST
    // 'Y' are listed, ordered by account and then management ID.
    if (!q.exec("Select " + columns.join(", ") +
                ", H.FACCCODE, H.FACCNAME From APPLICATIONS A "
                "Left Outer Join HERD_ACCOUNT H On H.FACCNMBR = A.FACCNMBR "
                "Where A.FACCHIST = 'Y' Order By A.FACCNMBR, A.FMNGMTID")) {
        if (error)
            *error = q.lastError();
        return false;
    }
    while (q.next()) {
        const QSqlRecord row = q.record();
        TStoredApp app;
        app.MngmtId = row.value("FMNGMTID").toString().trimmed();
        app.AccNmbr = row.value("FACCNMBR").toString().trimmed();
        // SubDate stays exact, as the key for deleting the copy, while SubText is cut to the
        // second for display and matching.
        app.SubDate = row.value("FDATSUBM").toDateTime();
        app.SubText = ArchiveDateTimeText(app.SubDate);
        app.AccCode = row.value("FACCCODE").toString().trimmed();
        app.AccName = row.value("FACCNAME").toString().trimmed();
        app.Entry = StoreEntry(row, app.SubText);
        // Without a submission time no line is built, so StoreApplications reports the row in
        // NotArchived instead of writing it.
        if (!app.SubDate.isValid())
            app.Problem = TArchiveProblem::NoSubmissionTime;
        else
            app.Line = ArchiveLine(row, app);
        apps << app;
    }
    return true;
}

TStoreOutcome StoreApplications(const QList<TStoredApp> &chosen, const QString &path,
                                const TArchiveProgress &progress)
{
    TStoreOutcome outcome;
    const QString failure = QStringLiteral("Errors trying to Store the Archive File ") + path + ".";
    QList<const TStoredApp *> stored;
    QStringList lines;
    for (const TStoredApp &app : chosen) {
        // Entries without a line are neither written nor deleted; they are only returned for
        // reporting.
        if (app.Line.isEmpty()) {
            outcome.NotArchived << app;
            continue;
        }
        stored << &app;
        lines << app.Line;
    }
    // If nothing is left to write, the result is Ok with Stored 0 and no file is created or
    // replaced.
    if (stored.isEmpty()) {
        outcome.Ok = true;
        return outcome;
    }
    // Sorted without regard to letter case, each line once.
    std::sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // std::unique drops adjacent identical lines, so two chosen applications with the same line
    // are written once; the read-back check compares against this reduced list.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += EncodeWindows1252(line) + "\r\n";

    // The file first, under a temporary name beside its place, read back before anything is
    // deleted.
    const QFileInfo target(path);
    // The temporary path is built from the target's absolute path and ".part".
    const QString temporary = TemporaryBeside(target.absoluteFilePath(), ".part");
    {
        QFile file(temporary);
        // NewOnly makes the open fail if the temporary file already exists, so nothing is
        // overwritten there. A short write or failed flush removes the partial file before any row
        // is deleted.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() ||
            !file.flush()) {
            outcome.Error = failure + "\n" + file.errorString();
            file.close();
            QFile::remove(temporary);
            return outcome;
        }
        file.close();
    }
    bool readable = false;
    const QStringList back = ArchiveFileLines(temporary, readable);
    // The text read back must equal the written lines one for one; any difference, or a false from
    // the test hook, removes the file, and the table is not touched.
    if (!readable || back != lines || (ArchiveWriteFault && !ArchiveWriteFault(temporary))) {
        outcome.Error = failure + "\nThe file did not read back as written.";
        QFile::remove(temporary);
        return outcome;
    }

    // Then exactly the archived submitted copies go, in one transaction.
    DmdTarvoData->hardCommit();
    // Copies are identified by account, management ID and exact submission time.
    QList<TSubmittedCopy> copies;
    for (const TStoredApp *app : stored)
        copies << TSubmittedCopy{app->AccNmbr, app->MngmtId, app->SubDate};
    // Half the work is reported once the file is written and checked.
    if (progress)
        progress(50);
    TDbFailure problem;
    int deleted = 0;
    // Every copy must be deleted: if only 3 of 4 are found, the deletions are rolled back and the
    // temporary file is removed, so nothing is archived.
    if (!DeleteSubmittedCopies(copies, &problem, &deleted) || deleted != copies.size()) {
        DmdTarvoData->rollback();
        QFile::remove(temporary);
        // Without an engine sentence the message gives the counts, e.g. "3 of 4 applications were
        // found."
        outcome.Error =
            problem.Sentence.isEmpty()
                ? QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Deleting Application.\n"
                                 "%1 of %2 applications were found.")
                      .arg(deleted)
                      .arg(copies.size())
                : problem.Sentence + "\n" + Reason(problem.Error);
        return outcome;
    }
    if (progress)
        progress(100);
    // A failed commit is handled like a failed delete: rollback, temporary file removed.
    if (!DmdTarvoData->hardCommit()) {
        const QSqlError error = DmdTarvoData->database().lastError();
        DmdTarvoData->rollback();
        QFile::remove(temporary);
        outcome.Error =
            "Errors trying to Open APPLICATIONS TABLE for Deleting Application.\n" + Reason(error);
        return outcome;
    }
    QString reason;
    if (!ReplaceFile(temporary, target.absoluteFilePath(), reason)) {
        // The applications are gone from the table: their file stays under its temporary name.
        outcome.Error = failure + "\n" + reason + "\nThe archived applications are in " + temporary + ".";
        return outcome;
    }
    outcome.Ok = true;
    // Counts chosen applications written, not distinct lines.
    outcome.Stored = static_cast<int>(stored.size());
    return outcome;
}

bool ArchiveRecorded(const QString &path, bool &recorded, QSqlError *error)
{
    // Scans every IMPORTS row and compares the trimmed names exactly, with letter case;
    // RetrieveArchive records the same path text it was given.
    recorded = false;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.exec("Select FFILENAM From IMPORTS")) {
        if (error)
            *error = q.lastError();
        return false;
    }
    while (q.next())
        if (q.value(0).toString().trimmed() == path.trimmed())
            recorded = true;
    return true;
}

TRetrieveOutcome RetrieveArchive(const QString &path, bool repeat, const TArchiveProgress &progress)
{
    TRetrieveOutcome outcome;
    const QString failure = QStringLiteral("Errors trying to Retrieve the Archive File ") + path + ".";
    bool readable = false;
    const QStringList lines = ArchiveFileLines(path, readable);
    // An unreadable file fails before anything is parsed or touched in the table.
    if (!readable) {
        outcome.Error = failure + "\nThe file cannot be read.";
        return outcome;
    }
    // Every line is read before anything is inserted.
    QList<QVariantList> rows;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringList fields = Fields(lines[n]);
        if (fields.isEmpty()) {
            outcome.Error =
                failure +
                QStringLiteral("\nLine %1 does not hold %2 values.").arg(n + 1).arg(Columns().size());
            return outcome;
        }
        QVariantList values;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            QVariant value;
            // The first bad value stops the retrieval with its line, text and column; nothing has
            // been inserted yet.
            if (!FieldValue(fields[i], Columns()[i].Type, value)) {
                outcome.Error = failure + QStringLiteral("\nLine %1: \"%2\" is no value of %3.")
                                              .arg(n + 1)
                                              .arg(fields[i], QLatin1String(Columns()[i].Name));
                return outcome;
            }
            values << value;
        }
        rows << values;
    }

    DmdTarvoData->hardCommit();
    // Every later failure rolls back this file's inserts and reports zero inserted and zero
    // skipped.
    auto fail = [&](const QString &what, const QSqlError &error) {
        DmdTarvoData->rollback();
        outcome.Ok = false;
        outcome.Inserted = 0;
        outcome.Skipped = 0;
        outcome.Error = what + "\n" + Reason(error);
        return outcome;
    };
    // :P0, :P1 … one per column index, so values[i] binds to Columns()[i].
    QStringList parameters;
    for (qsizetype i = 0; i < Columns().size(); ++i)
        parameters << QStringLiteral(":P%1").arg(i);
    QSqlQuery insert = DmdTarvoData->newQuery();
    if (!insert.prepare("Insert Into APPLICATIONS (" + ArchiveColumns().join(", ") + ") Values (" +
                        parameters.join(", ") + ")"))
        return fail("Errors trying to Open APPLICATIONS TABLE for Inserting Archived Applications.",
                    insert.lastError());
    // A repeated retrieval skips the rows whose account, management ID and submission time
    // (to the second, as the file holds it) are in the table already: their keys are read in one
    // query.
    QSet<QString> present;
    // The management ID is compared as a number, so "0042" and 42 match; the time is compared in
    // ISO form to the second; a null time gives an empty third part.
    const auto key = [](const QVariant &account, const QVariant &id, const QVariant &submitted) {
        return account.toString().trimmed() + u'|' + QString::number(id.toLongLong()) + u'|' +
               (submitted.isNull() ? QString() : submitted.toDateTime().toString(Qt::ISODate));
    };
    if (repeat) {
        QSqlQuery keys = DmdTarvoData->newQuery();
        keys.setForwardOnly(true);
        // All present keys are read in one query before any insert.
        if (!keys.exec("Select FACCNMBR, FMNGMTID, FDATSUBM From APPLICATIONS"))
            return fail("Errors trying to Open APPLICATIONS TABLE for Duplicates Checking.",
                        keys.lastError());
        while (keys.next())
            present.insert(key(keys.value(0), keys.value(1), keys.value(2)));
    }
    // Key positions are looked up by name in the line's column order.
    const int accountAt = static_cast<int>(ArchiveColumns().indexOf("FACCNMBR"));
    const int idAt = static_cast<int>(ArchiveColumns().indexOf("FMNGMTID"));
    const int submittedAt = static_cast<int>(ArchiveColumns().indexOf("FDATSUBM"));
    for (qsizetype n = 0; n < rows.size(); ++n) {
        const QVariantList &values = rows[n];
        // Reported per row, e.g. row 5 of 20 gives 25.
        if (progress)
            progress(static_cast<int>((n + 1) * 100 / rows.size()));
        if (repeat && present.contains(key(values[accountAt], values[idAt], values[submittedAt]))) {
            ++outcome.Skipped;
            continue;
        }
        // The statement is prepared once; every parameter is rebound for each row.
        for (qsizetype i = 0; i < values.size(); ++i)
            insert.bindValue(parameters[i], values[i]);
        if (!insert.exec())
            return fail(failure + QStringLiteral("\nLine %1.").arg(n + 1), insert.lastError());
        ++outcome.Inserted;
    }
    if (!repeat) {
        QSqlError error;
        QSqlQuery number = DmdTarvoData->newQuery();
        // Coalesce makes the first number 1 on an empty IMPORTS; otherwise it is the maximum plus
        // one, e.g. 7 gives 8.
        if (!number.exec("Select Coalesce(Max(FIMPNMBR), 0) + 1 From IMPORTS") || !number.next())
            return fail("Errors trying to Open IMPORTS TABLE for Inserting Archiving Information.",
                        number.lastError());
        const int next = number.value(0).toInt();
        // Releases the select before the insert runs on the same connection.
        number.finish();
        if (!DmdTarvoData->execSql("Insert Into IMPORTS (FIMPNMBR, FFILENAM) Values (:NUMBER, :PATH)",
                                   {{"NUMBER", next}, {"PATH", path}}, &error))
            return fail("Errors trying to Open IMPORTS TABLE for Inserting Archiving Information.", error);
    }
    // One commit covers all rows and the IMPORTS record, so the file is retrieved entirely or not
    // at all.
    if (!DmdTarvoData->hardCommit())
        return fail(failure, DmdTarvoData->database().lastError());
    outcome.Ok = true;
    return outcome;
}
