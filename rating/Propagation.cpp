/*
 * Keeps pending applications in step when registry, account, herd or sire, tag-assignment,
 * tag-series or tag-type settings are saved. InstallPropagation attaches one handler to each of
 * the six SettingsPropagation events, and each handler runs its routine through Propagate.
 * Propagate adds a progress monitor in a GUI process and then shows the collected errors once.
 * Registry and account settings are copied into the rows that follow them by a single UPDATE each
 * (UpdateFollowers), with no re-rating. The other routines build a TRatingPass: Prepare adjusts
 * the working copies of each row, and Store supplies the column values written after RunRatingPass
 * rates it.
 */
#include "Propagation.h"

#include "accounts/Accounts.h"
#include "core/ProgressMonitorForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "rules/AccountState.h"
#include "rules/ApplicationState.h"
#include "rules/Identifiers.h"
#include "rules/SettingsPropagation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>
#include <memory>

namespace {

// An empty text becomes a null QString variant, so the bound column is written as NULL rather than
// as an empty string.
QVariant TextOrNull(const QString &S)
{
    return S.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(S);
}

// One statement over the account's pending applications that follow a group of settings.
TRatingRun UpdateFollowers(const QString &Sql, QVariantMap Values, const QString &AccNmbr,
                           const QString &Failure)
{
    TRatingRun run;
    TCollectedErrors errors;
    // Values is taken by copy, so this insert never reaches the caller's map; the account is
    // padded the same way it is stored.
    Values.insert(QStringLiteral("FACCNMBR"), PadAccNmbr(AccNmbr.trimmed()));
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare(Sql);
    // Each key is bound as ":" + key, so map keys must equal the placeholder names without the
    // colon.
    for (auto it = Values.begin(); it != Values.end(); ++it)
        q.bindValue(u':' + it.key(), it.value());
    if (q.exec()) {
        // Rated counts the rows the UPDATE changed; FAPPISOK is not in these statements, so no
        // status is recomputed.
        run.Rated = q.numRowsAffected();
    } else {
        ReportDbError(nullptr, Failure, q.lastError());
        ++run.Failed;
    }
    // Commits whether or not the statement ran; after a failure the run has Rated 0 and Failed 1.
    DmdTarvoData->hardCommit();
    run.Errors = errors.texts();
    return run;
}

// What a number read from an ID field becomes: 15 digits an RFID, any other number a national
// ID, zero neither. IDs stay text, so a leading zero of an RFID is kept.
void SplitID(const QString &Value, QString &National, QString &Rfid)
{
    // Both outputs are cleared first, so empty or all-zero input leaves neither set.
    National.clear();
    Rfid.clear();
    if (Value.isEmpty())
        return;
    bool digits = true;
    bool zero = true;
    for (QChar c : Value) {
        digits = digits && c.isDigit();
        zero = zero && c == u'0';
    }
    // For example, "000" is all zeros and yields neither ID.
    if (digits && zero)
        return;
    // "012345678901234" (15 digits) becomes the RFID with its leading zero kept; "12345" or "AB12"
    // becomes the national ID.
    if (digits && Value.size() == 15)
        Rfid = Value;
    else
        National = Value;
}

} // namespace

TRatingRun UpdateAppsFromRegistrySettings(const QString &AccNmbr)
{
    // Makes the account current, so RegnType and HPedRqst hold its values when they are bound.
    LoadSomeAccountValues(AccNmbr);
    // Only pending rows (FACCHIST 'N') that follow the registry settings are changed, and FACTRUSH
    // is reset to 'N' on each.
    return UpdateFollowers(
        QStringLiteral("Update APPLICATIONS Set FREGTYPE = :FREGTYPE, FACTRUSH = 'N', "
                       "FPEDREQT = :FPEDREQT Where FACCNMBR = :FACCNMBR And FACCHIST = 'N' "
                       "And FREGSETS = 'Y'"),
        {{QStringLiteral("FREGTYPE"), RegnType}, {QStringLiteral("FPEDREQT"), HPedRqst}}, AccNmbr,
        QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Updating Applications From "
                       "Registry Settings (U.Q.)."));
}

TRatingRun UpdateAppsFromAccSettings(const QString &AccNmbr)
{
    // The account's ID and tag settings are loaded first; the flag columns are written through
    // WriteBoolean.
    LoadSomeAccountValues(AccNmbr);
    return UpdateFollowers(
        QStringLiteral(
            "Update APPLICATIONS Set FIDOPTIO = :FIDOPTIO, FREQCERT = :FREQCERT, FLEFTEAR = :FLEFTEAR, "
            "FRIGHEAR = :FRIGHEAR, FLEFTTAT = :FLEFTTAT, FRIGHTAT = :FRIGHTAT, FLEFTFRZ = :FLEFTFRZ, "
            "FRIGHFRZ = :FRIGHFRZ, FOVPTAGS = :FOVPTAGS Where FACCNMBR = :FACCNMBR And FACCHIST = 'N' "
            "And FACCSETS = 'Y'"),
        {{QStringLiteral("FIDOPTIO"), IDOption},
         {QStringLiteral("FREQCERT"), WriteBoolean(AcReqCer)},
         {QStringLiteral("FLEFTEAR"), WriteBoolean(HTagLEar)},
         {QStringLiteral("FRIGHEAR"), WriteBoolean(HTagREar)},
         {QStringLiteral("FLEFTTAT"), HTatLEar},
         {QStringLiteral("FRIGHTAT"), HTatREar},
         {QStringLiteral("FLEFTFRZ"), HFrzLSid},
         {QStringLiteral("FRIGHFRZ"), HFrzRSid},
         {QStringLiteral("FOVPTAGS"), WriteBoolean(OvrPrTag)}},
        AccNmbr,
        QStringLiteral(
            "Errors trying to Open APPLICATIONS TABLE for Updating Applications From Account Settings "
            "(U.Q.)."));
}

// The account argument is not used. Where stays empty, so the pass covers the pending applications
// of every account and stores the recomputed calf and ranch names, the tag type (NULL when empty)
// and the status.
TRatingRun UpdateAppsFromHerdOrSires(const QString &)
{
    TRatingPass pass;
    pass.Columns = {QStringLiteral("FCALFNAM"), QStringLiteral("FRANNAM1"), QStringLiteral("FRANNAM2"),
                    QStringLiteral("FRANNAM3"), QStringLiteral("FTYPNMBR"), QStringLiteral("FAPPISOK")};
    pass.Store = [](const TAppRow &, const TRating &rating, QVariantList &values) {
        values << TCalfNam << VRanNam1 << VRanNam2 << VRanNam3 << TextOrNull(TTypNmbr) << rating.Status;
    };
    pass.SelectError = QStringLiteral(
        "Errors trying to Open APPLICATIONS TABLE for Updating Applications From Herd Or Sires (S.Q.).");
    pass.UpdateError = QStringLiteral(
        "Errors trying to Open APPLICATIONS TABLE for Updating Applications From Herd Or Sires (U.Q.).");
    return RunRatingPass(pass);
}

TRatingRun UpdateAppsFromTagAssignments(const QString &AccNmbr)
{
    // With no account, nothing is selected and an empty run (no rows, no errors) is returned.
    if (AccNmbr.trimmed().isEmpty())
        return {}; // shared rules: each application takes its tag type when it is next rated
    TRatingPass pass;
    pass.Where = QStringLiteral("A.FACCNMBR = :FACCNMBR And A.FACCSETS = 'Y'");
    pass.Binds.insert(QStringLiteral("FACCNMBR"), PadAccNmbr(AccNmbr.trimmed()));
    // An application that follows the registry settings is grouped by the account's
    // registration type, which a profile save may change before its registry run.
    pass.Prepare = [](const TAppRow &row) {
        // Static because Slot depends only on the column name, so the position is resolved once
        // and kept for every row and pass.
        static const int regSets = TAppRow::Slot("FREGSETS");
        static const int typNmbr = TAppRow::Slot("FTYPNMBR");
        // TagTypeInForce reads the working copies, so TRegType must be set before it runs. Rows
        // that do not follow the registry keep the tag type they were loaded with.
        if (row.Flag(regSets)) {
            TRegType = RegnType;
            TTypNmbr = TagTypeInForce(row.Text(typNmbr));
        }
    };
    pass.Columns = {QStringLiteral("FTYPNMBR"), QStringLiteral("FAPPISOK")};
    // Checked again when the row is written, alongside the row's identity.
    pass.RowCondition = QStringLiteral("FACCSETS = 'Y'");
    pass.Store = [](const TAppRow &, const TRating &rating, QVariantList &values) {
        values << TextOrNull(TTypNmbr) << rating.Status;
    };
    pass.SelectError = QStringLiteral(
        "Errors trying to Open APPLICATIONS TABLE for Updating Applications From Tag Assignments. (S.Q.)");
    pass.UpdateError = QStringLiteral(
        "Errors trying to Open APPLICATIONS TABLE for Updating Applications From Tag Assignments (U.Q.).");
    return RunRatingPass(pass);
}

TRatingRun UpdateAppsFromTagSeries(const QString &AccNmbr)
{
    // Empty means every account. Otherwise the account is padded so it compares equal with
    // PadAccNmbr(TAccNmbr) below.
    const QString given = AccNmbr.trimmed().isEmpty() ? QString() : PadAccNmbr(AccNmbr.trimmed());
    // Shared because Prepare and Store are copied into separate std::function objects. Each row's
    // Prepare runs before its Store, so Store writes what Prepare split for that same row.
    auto national = std::make_shared<QString>();
    auto rfid = std::make_shared<QString>();
    TRatingPass pass;
    if (!given.isEmpty()) {
        pass.Where = QStringLiteral("A.FACCNMBR = :FACCNMBR");
        pass.Binds.insert(QStringLiteral("FACCNMBR"), given);
    }
    pass.Prepare = [given, national, rfid](const TAppRow &row) {
        static const int rfidSlot = TAppRow::Slot("FRFIDAIN");
        static const int nationalSlot = TAppRow::Slot("FAMIDCOD");
        const QString stored = row.Text(rfidSlot);
        // The stored RFID is the source when present; otherwise the stored national ID is used.
        QString value = !stored.isEmpty() ? stored : row.Text(nationalSlot);
        // TagSerPr belongs to the row's account, made current by the pass. Option 2 recalculates
        // only rows of the named account; option 3 recalculates every row.
        const bool ownSeries = TagSerPr == 2 && !given.isEmpty() && PadAccNmbr(TAccNmbr) == given;
        if (ownSeries || TagSerPr == 3) {
            qint64 mngmt = 0;
            // A management ID that is not a number leaves mngmt at 0.
            TextToInt64(TMngmtId, mngmt);
            try {
                value = CalculateNationalID(value, mngmt);
            } catch (const EConvertError &e) {
                ReportDbError(nullptr,
                              QStringLiteral("Errors trying to Calculate the National ID of Application ") +
                                  TMngmtId + QStringLiteral(" (U.Q.)."),
                              QSqlError(e.text(), QString()));
            }
        }
        SplitID(value, *national, *rfid);
        // The national ID is preferred over the RFID. NatCod falls back to 0 when the text is not
        // a number.
        TNatCode = !national->isEmpty() ? *national : *rfid;
        if (!TextToInt64(TNatCode, NatCod))
            NatCod = 0;
    };
    pass.Columns = {QStringLiteral("FAMIDCOD"), QStringLiteral("FRFIDAIN"), QStringLiteral("FAPPISOK")};
    pass.Store = [national, rfid](const TAppRow &, const TRating &rating, QVariantList &values) {
        values << *national << *rfid << rating.Status;
    };
    pass.SelectError = QStringLiteral(
        "Errors trying to Open APPLICATIONS TABLE for Updating Applications From Tag Series (S.Q.).");
    pass.UpdateError = QStringLiteral(
        "Errors trying to Open APPLICATIONS TABLE for Updating Applications From Tag Series (U.Q.).");
    return RunRatingPass(pass);
}

TRatingRun UpdateAppsFromTagTypes(const QString &TypNmbr)
{
    TRatingPass pass;
    // Every pending row of this tag type, in any account, is re-rated; only its status is stored.
    pass.Where = QStringLiteral("A.FTYPNMBR = :FTYPNMBR");
    pass.Binds.insert(QStringLiteral("FTYPNMBR"), TypNmbr.trimmed());
    pass.Columns = {QStringLiteral("FAPPISOK")};
    pass.Store = [](const TAppRow &, const TRating &rating, QVariantList &values) {
        values << rating.Status;
    };
    pass.SelectError = QStringLiteral(
        "Errors trying to Open APPLICATIONS TABLE for Updating Applications From Tag Types (S.Q.).");
    pass.UpdateError = QStringLiteral(
        "Errors trying to Open APPLICATIONS TABLE for Updating Applications From Tag Types (U.Q.).");
    return RunRatingPass(pass);
}

void ShowPropagationErrors(QWidget *Parent, const TRatingRun &Run)
{
    // All collected texts are shown together, not one box per row.
    TCollectedErrors::Show(Parent, Run.Errors);
}

namespace {

// Runs one routine under the progress monitor when a screen is up, shows its errors once, and
// tells the screens that list applications to reload them.
void Propagate(const std::function<TRatingRun()> &Routine)
{
    std::unique_ptr<TFrmProgressMonitor> monitor;
    // Only a GUI process gets a monitor; a console run leaves RatingProgress unset here.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        monitor = std::make_unique<TFrmProgressMonitor>();
        monitor->setInfoText(
            QCoreApplication::translate("Propagation", "Please Wait!") + QStringLiteral("\n") +
            QCoreApplication::translate("Propagation", "TARVO is updating ALL Applications on "
                                                       "Profiles..."));
        monitor->show();
        monitor->RefreshNow();
        // Captures monitor by reference, which holds only because RatingProgress is cleared before
        // the monitor is destroyed.
        RatingProgress = [&monitor](int done) {
            monitor->setProgressText(
                QCoreApplication::translate("Propagation", "Applications updated: %1").arg(done));
            monitor->Refresh();
        };
    }
    const TRatingRun run = Routine();
    // Must precede monitor.reset(); otherwise a later rating would call into a destroyed monitor.
    RatingProgress = nullptr;
    monitor.reset();
    UpdateIt = true;
    ShowPropagationErrors(nullptr, run);
}

} // namespace

void InstallPropagation()
{
    // Each inner lambda captures acc by reference, and the reference stays valid because Propagate
    // calls the routine before returning.
    SettingsPropagation.RegistrySettingsSaved = [](const QString &acc) {
        Propagate([&] { return UpdateAppsFromRegistrySettings(acc); });
    };
    SettingsPropagation.AccSettingsSaved = [](const QString &acc) {
        Propagate([&] { return UpdateAppsFromAccSettings(acc); });
    };
    SettingsPropagation.HerdOrSiresChanged = [](const QString &acc) {
        Propagate([&] { return UpdateAppsFromHerdOrSires(acc); });
    };
    SettingsPropagation.TagAssignmentsSaved = [](const QString &acc) {
        Propagate([&] { return UpdateAppsFromTagAssignments(acc); });
    };
    SettingsPropagation.TagSeriesSaved = [](const QString &acc) {
        Propagate([&] { return UpdateAppsFromTagSeries(acc); });
    };
    SettingsPropagation.TagTypeSaved = [](const QString &code) {
        Propagate([&] { return UpdateAppsFromTagTypes(code); });
    };
}
