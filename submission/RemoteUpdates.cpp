/*
 * Checks an FTP server for newer reference tables and a newer help document and downloads the ones
 * needed. PerformUpdate fetches an update-information file into a temporary file,
 * ParseRemoteInfoFile reads a build number, an update date and four version stamps from it, and
 * CompareContentsAndUpdate compares these with the stamps stored in the single UPDATES_CTL row. A
 * file is downloaded when its stored stamp is positive and lower than the remote one. A table's
 * new stamp is written to a stamp file beside its download and is not written to UPDATES_CTL here,
 * while the help document's stamp, the build and the other stamps are written in one committed
 * update. The progress helpers skip any widget of UpdateCheckUi that is null.
 */
#include "RemoteUpdates.h"

#include "FtpWorker.h"
#include "SchemaChecks.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QSqlQuery>
#include <QStatusBar>
#include <QWidget>

namespace {
// The same context as the QT_TRANSLATE_NOOP texts below, so Tr finds their translations when they
// are shown.
const char *Ctx = "RemoteUpdates";
const char *InfoFile = "patches/TQUpdate.inf";
const char *ControlTableError = "Errors trying to Open CONTROL TABLE for Updating Information.";
// Because it is positive, a later and larger remote stamp can still mark the file, which a stored
// 0 never would.
constexpr qint64 EmptyStampValue = 231208; // recorded for a stamp line left empty

QString Tr(const char *text)
{
    return QCoreApplication::translate(Ctx, text);
}

void ShowStatus(const UpdateCheckUi &ui, const QString &text)
{
    if (ui.statusBar) {
        ui.statusBar->showMessage(text);
        // repaint paints at once instead of waiting for the next event-loop pass.
        ui.statusBar->repaint();
    }
}

void ShowPanel(const UpdateCheckUi &ui, const QString &text)
{
    if (ui.panelLabel) {
        ui.panelLabel->setText(text);
        ui.panelLabel->repaint();
    }
    if (ui.panel)
        ui.panel->show();
    if (ui.form)
        ui.form->repaint();
}

void HidePanel(const UpdateCheckUi &ui)
{
    if (ui.panel)
        ui.panel->hide();
    if (ui.form)
        ui.form->repaint();
}

void AddError(QString &text, const QString &sentence)
{
    // The first sentence gets no leading newline; each later one goes on its own line.
    if (!text.isEmpty())
        text += u'\n';
    text += sentence;
}

// A stamp line: empty counts as 0, anything else must be a whole number.
bool ReadStamp(const QString &line, qint64 &value, bool &empty)
{
    // " 42 " gives 42; an empty line gives 0 with empty set and is accepted; "-5" and "4a" are
    // rejected.
    const QString t = line.trimmed();
    empty = t.isEmpty();
    if (empty) {
        value = 0;
        return true;
    }
    bool ok = false;
    value = t.toLongLong(&ok, 10);
    return ok && value >= 0;
}

// What one stamp stands for: its column, the remote value and the file it brings.
struct Stamp {
    const char *column;
    const char *parameter;
    const char *examining;
    qint64 remote;
    bool remoteEmpty;
    const char *remoteFile; // below the upload folder; nullptr for the build
    QString localFile;      // where it goes
    const char *panelText;  // shown while it downloads
    const char *logText;    // logged before it downloads
    // Filled in during the check: stored is the database value, missing is set when that value is
    // null or unreadable, marked when a download is needed, and arrived when both the stamp file
    // and the download succeeded.
    qint64 stored = 0;
    bool missing = false;
    bool marked = false;
    bool arrived = false;
};

bool WriteStamp(const QString &path, const QByteArray &stamp)
{
    QSaveFile f(path);
    // A short write returns false before commit, and the uncommitted QSaveFile leaves the existing
    // file at path untouched.
    return f.open(QIODevice::WriteOnly) && f.write(stamp) == stamp.size() && f.commit();
}
} // namespace

std::optional<RemoteInfo> ParseRemoteInfoFile(const QString &path, QString *reason)
{
    auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    if (!QFile::exists(path))
        return fail(QStringLiteral("The file does not exist."));
    const QString text = ReadStringFromFile(path);
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
    if (lines.size() < 7)
        return fail(QStringLiteral("%1 lines found, at least 7 expected.").arg(lines.size()));
    RemoteInfo info;
    bool ok = false;
    // An unreadable or negative build becomes 0 rather than failing, and a date that does not
    // match M/d/yyyy stays an invalid QDate.
    info.VLastBld = lines.at(1).trimmed().toInt(&ok);
    if (!ok || info.VLastBld < 0)
        info.VLastBld = 0;
    info.VLUpdate = QDate::fromString(lines.at(2).trimmed(), QStringLiteral("M/d/yyyy"));
    // The entries are references, so ReadStamp writes straight into info.
    struct {
        qint64 &value;
        bool &empty;
    } stamps[] = {{info.VSiresMt, info.SiresEmpty},
                  {info.VBreedMt, info.BreedEmpty},
                  {info.VCountMt, info.CountEmpty},
                  {info.VHlpDcMt, info.HlpDcEmpty}};
    for (int i = 0; i < 4; ++i)
        if (!ReadStamp(lines.at(3 + i), stamps[i].value, stamps[i].empty))
            return fail(
                QStringLiteral("Line %1 is not a version stamp: \"%2\".").arg(4 + i).arg(lines.at(3 + i)));
    return info;
}

UpdateCheckResult PerformUpdate(FtpSession &session, const UpdateCheckUi &ui)
{
    UpdateCheckResult result;
    const QString temp = CreateTempFileName(QStringLiteral("TQT"));
    if (temp.isEmpty() || !session.Get(InfoFile, temp)) {
        const QString why =
            temp.isEmpty() ? QStringLiteral("No temporary file could be created.") : session.LastError();
        // The temporary file is removed on both the failure and the success path.
        QFile::remove(temp);
        TarvoLogError(QStringLiteral("Errors trying to DOWNLOAD %1.").arg(InfoFile), why);
        result.errorText =
            QCoreApplication::translate(
                "RemoteUpdates",
                "The Update Information File could not be downloaded; no updates were checked.") +
            u'\n' + why;
        return result;
    }
    QString why;
    const std::optional<RemoteInfo> info = ParseRemoteInfoFile(temp, &why);
    QFile::remove(temp);
    if (!info) {
        TarvoLogError(QStringLiteral("Errors trying to READ %1.").arg(InfoFile), why);
        result.errorText =
            QCoreApplication::translate(
                "RemoteUpdates",
                "The Update Information File is incomplete or damaged; no updates were checked.") +
            u'\n' + why;
        return result;
    }
    result = CompareContentsAndUpdate(session, *info, ui);
    // Pending updates are applied whenever loadTables is set, even if some downloads failed.
    if (ui.loadTables)
        PerformPendingUpdates(ui.form, ui.panel, ui.panelLabel);
    return result;
}

UpdateCheckResult CompareContentsAndUpdate(FtpSession &session, const RemoteInfo &info,
                                           const UpdateCheckUi &ui)
{
    UpdateCheckResult result;
    result.infoRead = true;
    // Returns before the panel is shown, so no panel has to be hidden on this path.
    if (!DmdTarvoData || !DmdTarvoData->connected()) {
        result.recordFailed = true;
        result.errorText = QCoreApplication::translate(
            "RemoteUpdates", "The Updates could not be checked: there is no connection with the database.");
        return result;
    }
    ShowPanel(ui, QCoreApplication::translate(
                      "RemoteUpdates", "TARVO is checking if your Computer has the Latest Updates..."));

    const QString corDir = QDir(CorDir).absolutePath();
    QDir().mkpath(corDir);
    Stamp build{"FLASTBLD",    "PLASTBLD", QT_TRANSLATE_NOOP("RemoteUpdates", "Examining Executable..."),
                info.VLastBld, false,      nullptr,
                QString(),     nullptr,    nullptr};
    Stamp files[] = {
        {"FSIRESMT", "PSIRESMT", QT_TRANSLATE_NOOP("RemoteUpdates", "Examining Master Sires..."),
         info.VSiresMt, info.SiresEmpty, "patches/Sires.tmp", corDir + "/Sires.tmp",
         QT_TRANSLATE_NOOP("RemoteUpdates", "TARVO is DOWNLOADING the Latest MASTER SIRES Table..."),
         "Attempt to DOWNLOAD the Latest MASTER SIRES Table..."},
        {"FBREEDMT", "PBREEDMT", QT_TRANSLATE_NOOP("RemoteUpdates", "Examining Breeds Table..."),
         info.VBreedMt, info.BreedEmpty, "patches/Breed.tmp", corDir + "/Breed.tmp",
         QT_TRANSLATE_NOOP("RemoteUpdates", "TARVO is DOWNLOADING the Latest BREEDS Table..."),
         "Attempt to DOWNLOAD the Latest BREEDS Table..."},
        {"FCOUNTMT", "PCOUNTMT", QT_TRANSLATE_NOOP("RemoteUpdates", "Examining Countries Table..."),
         info.VCountMt, info.CountEmpty, "patches/Count.tmp", corDir + "/Count.tmp",
         QT_TRANSLATE_NOOP("RemoteUpdates", "TARVO is DOWNLOADING the Latest COUNTRIES Table..."),
         "Attempt to DOWNLOAD the Latest COUNTRIES Table..."},
        {"FHLPDCMT", "PHLPDCMT", QT_TRANSLATE_NOOP("RemoteUpdates", "Examining HELP File..."), info.VHlpDcMt,
         info.HlpDcEmpty, "patches/TarvoID.html", MainProgPath + "TarvoID.html",
         QT_TRANSLATE_NOOP("RemoteUpdates", "TARVO is Updating your System to the Latest HELP Document..."),
         "Attempt to Update the System to the Latest HELP Document..."},
    };

    // The stored stamps; one that cannot be read counts as 0 and is missing.
    QSqlQuery query = DmdTarvoData->newQuery();
    if (!query.prepare("Select FLASTBLD, FSIRESMT, FBREEDMT, FCOUNTMT, FHLPDCMT From UPDATES_CTL "
                       "Where FUPDTKEY = 1") ||
        !query.exec()) {
        const QSqlError error = query.lastError();
        DmdTarvoData->rollback();
        HidePanel(ui);
        ReportDbError(ui.form, ControlTableError, error);
        result.recordFailed = true;
        result.errorText = QString(ControlTableError) + u'\n' + error.text();
        return result;
    }
    const bool hasRow = query.next();
    // The order matches the Select list, so query.value(i) belongs to all[i].
    Stamp *all[] = {&build, &files[0], &files[1], &files[2], &files[3]};
    for (int i = 0; i < 5; ++i) {
        Stamp &s = *all[i];
        ShowStatus(ui, Tr(s.examining));
        const QVariant v = hasRow ? query.value(i) : QVariant();
        bool ok = false;
        s.stored = v.isNull() ? 0 : v.toLongLong(&ok);
        // Null and unreadable values both count as 0 and as missing; missing stamps are written
        // back after the downloads.
        s.missing = v.isNull() || !ok;
        if (s.missing)
            s.stored = 0;
        // A stored 0 never asks for a download.
        s.marked = s.stored > 0 && s.stored < s.remote;
    }
    // Releases the result set before the Update statement below.
    query.finish();

    // A newer build is only recorded; the tables and the guide are downloaded.
    for (Stamp &s : files) {
        if (!s.marked)
            continue;
        ShowPanel(ui, Tr(s.panelText));
        TarvoLogWriteLn(s.logText);
        // A table's stamp waits beside its file and is recorded when the table was replaced
        // (PerformPendingUpdates); it is written first, so the file never waits without it.
        const bool table = &s != &files[3];
        const QString stampFile = UpdateStampFile(s.localFile);
        QByteArray previousStamp;
        bool hadStamp = false;
        if (table) {
            // The current stamp file is kept so it can be put back if this download fails.
            QFile previous(stampFile);
            hadStamp = previous.open(QIODevice::ReadOnly);
            previousStamp = hadStamp ? previous.readAll() : QByteArray();
        }
        s.arrived =
            !table || WriteStamp(stampFile, QByteArray::number(s.remoteEmpty ? EmptyStampValue : s.remote));
        s.arrived = s.arrived && session.Get(s.remoteFile, s.localFile);
        if (table && !s.arrived) {
            // The file waiting from an earlier download keeps its own stamp.
            if (hadStamp)
                WriteStamp(stampFile, previousStamp);
            else
                QFile::remove(stampFile);
        }
        if (s.arrived) {
            result.downloaded << s.remoteFile;
        } else {
            result.failed << s.remoteFile;
            TarvoLogError(QStringLiteral("Errors trying to DOWNLOAD %1.").arg(s.remoteFile),
                          session.LastError());
            AddError(result.errorText,
                     QCoreApplication::translate("RemoteUpdates", "File: ") + s.remoteFile + " " +
                         QCoreApplication::translate("RemoteUpdates",
                                                     "The Update could not be downloaded; it will be tried "
                                                     "again on the next Transmission...") +
                         u'\n' + session.LastError());
        }
    }
    ShowStatus(ui, QCoreApplication::translate("RemoteUpdates", "Update Process Performed..."));
    TarvoLogWriteLn("Update Process Performed...");

    // UPDATES_CTL is written only when some stamp was marked or missing.
    bool any = build.marked || build.missing;
    for (const Stamp &s : files)
        any = any || s.marked || s.missing;
    if (any) {
        QStringList sets;
        QVariantMap values;
        // The build and FLUPDATE are written only with a positive remote build and a valid date.
        if ((build.marked || build.missing) && info.VLastBld > 0 && info.VLUpdate.isValid()) {
            sets << "FLASTBLD = :PLASTBLD"
                 << "FLUPDATE = :PLUPDATE";
            values.insert("PLASTBLD", info.VLastBld);
            values.insert("PLUPDATE", info.VLUpdate);
        }
        for (const Stamp &s : files) {
            // A stamp waits for its file: what did not arrive is fetched at the next check,
            // and a table's stamp is recorded only once its table was replaced.
            if (s.marked && (!s.arrived || &s != &files[3]))
                continue;
            sets << QString("%1 = :%2").arg(s.column, s.parameter);
            values.insert(s.parameter, s.remoteEmpty ? EmptyStampValue : s.remote);
        }
        if (!sets.isEmpty()) {
            QSqlError error;
            const QString sql = "Update UPDATES_CTL Set " + sets.join(", ") + " Where FUPDTKEY = 1";
            // The update counts only if both the statement and the commit succeed; when the
            // statement reported no error, the database's last error is shown instead.
            if (DmdTarvoData->execSql(sql, values, &error) && DmdTarvoData->hardCommit()) {
                result.recorded = true;
            } else {
                if (error.type() == QSqlError::NoError)
                    error = DmdTarvoData->database().lastError();
                DmdTarvoData->rollback();
                ReportDbError(ui.form, ControlTableError, error);
                result.recordFailed = true;
                AddError(result.errorText, QString(ControlTableError) + u'\n' + error.text());
            }
        }
    }
    HidePanel(ui);
    ShowStatus(ui, QCoreApplication::translate("RemoteUpdates", "Tables Transactions Committed..."));
    return result;
}
