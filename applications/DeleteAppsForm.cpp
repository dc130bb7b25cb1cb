/*
 * Builds and runs the delete window. LoadEntries reads the pending or the submitted applications
 * with their account codes in one query and hands each line, with its TChosenApplication key, to
 * the TAppChoiceList, which owns the check list, the date and account choosers and the count. The
 * list calls UpdateComponents whenever the checked count changes, which sets the count label and
 * enables Delete. btnDeleteClick walks the checked entries from the last, deletes each through
 * DeleteChosenApplication and takes it off the list, then shows the collected problems together.
 * Opening the screen is logged, and the close is logged once, from closeEvent or else from the
 * destructor.
 */
#include "DeleteAppsForm.h"
#include "ui_DeleteAppsForm.h"

#include "ManualApplications.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "rules/ApplicationRules.h"

#include <QCloseEvent>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Both access log entries use this name, so the open and the close entries of the screen match.
const QString ScreenName = QStringLiteral("Delete Applications");

// Date in the short date form followed by the time to the second, as in "… 14:05:09"; it labels
// the submission column, the entries of the date chooser (through FillChoosers) and the log line
// of each deletion.
QString SubmittedText(const QDateTime &When)
{
    return ShortDateText(When.date()) + u' ' + When.time().toString(QStringLiteral("HH:mm:ss"));
}
} // namespace

// Any window already open is closed first, so only the new one, built for this page and selection,
// remains; WA_DeleteOnClose frees it when it is closed, and the QPointer then turns null.
TFrmDeleteApps *OpenDeleteApps(bool Submitted, const TReviewKey &Selected)
{
    if (FrmDeleteApps)
        FrmDeleteApps->close();
    FrmDeleteApps = new TFrmDeleteApps(Submitted, Selected);
    FrmDeleteApps->setAttribute(Qt::WA_DeleteOnClose);
    FrmDeleteApps->show();
    FrmDeleteApps->raise();
    FrmDeleteApps->activateWindow();
    return FrmDeleteApps;
}

TFrmDeleteApps::TFrmDeleteApps(bool Submitted, const TReviewKey &Selected, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmDeleteApps>()), m_submitted(Submitted)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The choice list is built before FormCreate because LoadEntries and Retranslate both work
    // through m_choices; its callback keeps the count label and the Delete button in step with the
    // checks.
    m_choices = new TAppChoiceList(
        ui->clbSelectedApps, ui->lblHeading, ui->cbxDates, ui->cbxAccounts, ui->btnSelectAll,
        ui->btnUnselectAll, [this](int n) { UpdateComponents(n); }, this);
    // activated is sent only when the user picks a date, so filling the chooser does not check
    // anything.
    connect(ui->cbxDates, &QComboBox::activated, this, &TFrmDeleteApps::cbxDatesChange);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TFrmDeleteApps::btnDeleteClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    FormCreate(Selected);
}

// A window destroyed without a close event still logs its close; after closeEvent the flag stops a
// second entry.
TFrmDeleteApps::~TFrmDeleteApps()
{
    if (!m_closed)
        TarvoLogAccessClose(ScreenName);
}

QListWidget *TFrmDeleteApps::List() const
{
    return ui->clbSelectedApps;
}

void TFrmDeleteApps::FormCreate(const TReviewKey &Selected)
{
    TarvoLogAccessOpen(QStringLiteral("DELETE APPLICATIONS ACCESS"), ScreenName);
    ui->lblDates->setVisible(m_submitted);
    ui->cbxDates->setVisible(m_submitted);
    LoadEntries(Selected);
    Retranslate();
}

// Columns are padded to fixed widths so the entries line up under the heading. ID "42" with no
// barn name gives "    42 - No Barn    - " and so on; only the calf name is cut (at 30), the other
// columns can run wider than their width.
QString TFrmDeleteApps::EntryText(const QString &MngmtId, const QString &BarnName, const QString &CalfName,
                                  int Status, const QString &AccCode, const QDateTime &Submitted)
{
    const QString barn = BarnName.trimmed().isEmpty() ? tr("No Barn") : BarnName.trimmed();
    QString text = MngmtId.trimmed().rightJustified(6) + QStringLiteral(" - ") + barn.leftJustified(10) +
                   QStringLiteral(" - ") + CalfName.trimmed().leftJustified(30, u' ', true) +
                   QStringLiteral(" - ") + CalfAppStatusWord(Status).leftJustified(15) +
                   QStringLiteral(" - ") + AccCode.trimmed().leftJustified(8);
    // Pending entries carry a null time and so have no submission column.
    if (Submitted.isValid())
        text += QStringLiteral(" - ") + SubmittedText(Submitted);
    return text;
}

void TFrmDeleteApps::LoadEntries(const TReviewKey &Selected)
{
    // Cleared first so a reload does not add to earlier entries.
    m_choices->Clear();
    // Account number to "code - name" for the account chooser; each row of the same account
    // inserts the same key again, leaving one entry per account.
    QHash<QString, QString> accounts;
    // Without a connection the list stays empty, but the choosers are still filled and the count
    // still reported.
    if (DmdTarvoData && DmdTarvoData->connected()) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        q.prepare(
            QStringLiteral("Select A.FMNGMTID, H.FACCCODE, A.FBARNAME, A.FCALFNAM, A.FDATSUBM, A.FAPPISOK, "
                           "H.FACCNAME, A.FACCNMBR From APPLICATIONS A Left Outer Join HERD_ACCOUNT H "
                           "On H.FACCNMBR = A.FACCNMBR Where A.FACCHIST = :HIST "
                           "Order By A.FACCNMBR, A.FMNGMTID, A.FDATSUBM"));
        q.bindValue(QStringLiteral(":HIST"), m_submitted ? QStringLiteral("Y") : QStringLiteral("N"));
        if (!q.exec()) {
            ReportDbError(
                this, QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Deleting Applications."),
                q.lastError());
        } else {
            while (q.next()) {
                TChosenApplication app;
                // The management ID is read as a number and written back as decimal text, and this
                // text is what is compared with the selection's ID.
                app.MngmtId = QString::number(q.value(0).toLongLong());
                app.AccNmbr = q.value(7).toString().trimmed();
                app.Pending = !m_submitted;
                // Only submitted rows carry a time; a null FDATSUBM stays a null time.
                app.Submitted = m_submitted && !q.value(4).isNull() ? q.value(4).toDateTime() : QDateTime();
                // A null FAPPISOK is passed on as status -1.
                const int status = q.value(5).isNull() ? -1 : q.value(5).toInt();
                // Checked when account and ID match; on the submitted page the submission time
                // must match too, unless the selection has no valid time, in which case every
                // submitted copy of that application is checked.
                const bool check =
                    app.AccNmbr == Selected.AccNmbr && app.MngmtId == Selected.MngmtId &&
                    (!m_submitted || !Selected.Submitted.isValid() || app.Submitted == Selected.Submitted);
                m_choices->Add(EntryText(app.MngmtId, q.value(2).toString(), q.value(3).toString(), status,
                                         q.value(1).toString(), app.Submitted),
                               app, check);
                accounts.insert(app.AccNmbr, q.value(1).toString().trimmed() + QStringLiteral(" - ") +
                                                 q.value(6).toString().trimmed());
            }
        }
    }
    // Recount then reports the checked count through the callback, which sets the label and the
    // Delete button.
    m_choices->FillChoosers(SubmittedText, false, accounts);
    m_choices->Recount();
}

void TFrmDeleteApps::UpdateComponents(int Count)
{
    ui->lblCount->setText(tr("Applications selected for Deleting: ") + QString::number(Count));
    ui->btnDelete->setEnabled(Count > 0);
}

void TFrmDeleteApps::cbxDatesChange(int Index)
{
    // The item data of each date entry holds the submission time it stands for.
    m_choices->CheckSubmission(ui->cbxDates->itemData(Index).toDateTime());
}

void TFrmDeleteApps::btnDeleteClick()
{
    // Nothing checked: no question is asked.
    if (m_choices->Count() == 0)
        return;
    if (YesNoMessage(this, tr("ARE YOU SURE YOU WANT TO DELETE SELECTED APPLICATIONS?")) != mrYes)
        return;
    int deleted = 0;
    QString lastAccount;
    QStringList problems;
    {
        TWaitCursor wait;
        TCollectedErrors errors;
        // Entries are taken from the last upwards, so taking a deleted one off the list leaves the
        // rows still to be visited where they were.
        for (QListWidgetItem *item : m_choices->CheckedFromLast()) {
            const TChosenApplication app = TAppChoiceList::App(item);
            // Only the default branch reads the failure, to show the database error at once.
            TDbFailure failure;
            switch (DeleteChosenApplication(app, &failure)) {
            case TActionResult::Done:
                ++deleted;
                lastAccount = app.AccNmbr;
                TarvoLogWriteLn(QStringLiteral("Application %1 of Account %2 deleted%3.")
                                    .arg(app.MngmtId, app.AccNmbr,
                                         app.Pending ? QStringLiteral(" (pending)")
                                                     : QStringLiteral(" (submitted ") +
                                                           SubmittedText(app.Submitted) + u')'));
                // Only deleted entries leave the list; not found and refused ones stay in it.
                m_choices->Remove(item);
                break;
            case TActionResult::NotFound:
                problems << tr("Application %1 of account %2 was not found; nothing was deleted.")
                                .arg(app.MngmtId, app.AccNmbr);
                break;
            case TActionResult::Refused:
                problems
                    << tr("Application %1 of account %2 has no valid submission time and was not deleted.")
                           .arg(app.MngmtId, app.AccNmbr);
                break;
            default:
                ReportDbError(this, failure.Sentence, failure.Error);
                break;
            }
        }
        // Not-found and refused cases are logged and shown together after the loop, unlike
        // database errors, which were shown as they came.
        for (const QString &p : std::as_const(problems)) {
            TarvoLogWriteLn(p);
            errors.add(p);
        }
        // The busy cursor ends before the collected problems are shown.
        wait.release();
        errors.showOnce(this);
    }
    // The count holds only the Done cases and is shown even when it is zero; lastAccount is the
    // account of the last deletion, empty when none was made.
    InfoMessage(this, QString::number(deleted) +
                          tr(" Selected Applications have been deleted from the Collection."));
    TarvoLogWriteLn(QString::number(deleted) +
                    QStringLiteral(" Selected Applications have been deleted from Account ") + lastAccount +
                    u'.');
}

void TFrmDeleteApps::Retranslate()
{
    // Uses the widths of EntryText: with the English texts "    ID   " is 9 characters like "
    // 42 - ", and each later column is padded to its width and followed by three characters, like
    // the " - " separators.
    ui->lblHeading->setText(
        (QStringLiteral("    ") + tr("ID") + QStringLiteral("   ") + tr("Barn").leftJustified(10) +
         QStringLiteral("   ") + tr("Name").leftJustified(30) + QStringLiteral("   ") +
         tr("Status").leftJustified(15) + QStringLiteral("   ") + tr("Account").leftJustified(8) +
         (m_submitted ? QStringLiteral("   ") + tr("Submitted") : QString())));
    // Sets the count label again in the current language.
    UpdateComponents(m_choices->Count());
}

void TFrmDeleteApps::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi restores the texts of the form file, so Retranslate must follow to set the
        // heading and count again.
        ui->retranslateUi(this);
        Retranslate();
    }
    QWidget::changeEvent(event);
}

void TFrmDeleteApps::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        TarvoLogAccessClose(ScreenName);
        m_closed = true;
    }
    QWidget::closeEvent(event);
}
