/*
 * Lists every submitted application with its herd account and puts copies of the checked ones back
 * among the pending applications. TAppChoiceList runs the checklist, the date and account choosers
 * and the select buttons, and it reports the checked count through the callback. The callback
 * clears m_done and refreshes the count label and the Resubmit button. Resubmitting walks the
 * checked entries from the last, calls ResubmitChosenApplication for each one and acts on its
 * result. Afterwards m_done keeps "No Applications Selected" shown until the checked set changes.
 */
#include "ResubmitAppsForm.h"
#include "ui_ResubmitAppsForm.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"

#include <QCloseEvent>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString ScreenName = QStringLiteral("Resubmit Applications");
} // namespace

TFrmResubmitApps *OpenResubmitApps(const TReviewKey &Selected)
{
    // Only one such screen exists at a time: an open one is closed, and through WA_DeleteOnClose
    // deleted, before a new one is built for Selected.
    if (FrmResubmitApps)
        FrmResubmitApps->close();
    FrmResubmitApps = new TFrmResubmitApps(Selected);
    FrmResubmitApps->setAttribute(Qt::WA_DeleteOnClose);
    FrmResubmitApps->show();
    FrmResubmitApps->raise();
    FrmResubmitApps->activateWindow();
    return FrmResubmitApps;
}

TFrmResubmitApps::TFrmResubmitApps(const TReviewKey &Selected, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmResubmitApps>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_choices = new TAppChoiceList(
        ui->clbSelectedApps, ui->lblHeading, ui->cbxDates, ui->cbxAccounts, ui->btnSelectAll,
        ui->btnUnselectAll,
        [this](int n) {
            // Any change of the checked count ends the "done" state, so the label and button show
            // the count again.
            m_done = false;
            UpdateComponents(n);
        },
        this);
    // activated fires only on the user's choice, not when code sets the index.
    connect(ui->cbxDates, &QComboBox::activated, this, &TFrmResubmitApps::cbxDatesChange);
    connect(ui->btnResubmit, &QPushButton::clicked, this, &TFrmResubmitApps::btnResubmitClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    FormCreate(Selected);
}

TFrmResubmitApps::~TFrmResubmitApps()
{
    // Covers deletion without a close event; m_closed keeps the section from being closed twice.
    if (!m_closed)
        TarvoLogAccessClose(ScreenName);
}

QListWidget *TFrmResubmitApps::List() const
{
    return ui->clbSelectedApps;
}

QString TFrmResubmitApps::SubmittedText(const QDateTime &When)
{
    // Month/day/year with a 12-hour time and AM/PM. The same function formats the texts of the
    // date chooser.
    return When.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

QString TFrmResubmitApps::EntryText(const QString &MngmtId, const QString &NationalId,
                                    const QString &CalfName, const QDateTime &Submitted,
                                    const QString &AccCode)
{
    // The widths (ID 6, national ID 15, name 30 and cut, date 25) line up with the heading built
    // in Retranslate. An empty national ID shows the translated "No Nat.ID".
    const QString id = NationalId.trimmed().isEmpty() ? tr("No Nat.ID") : NationalId.trimmed();
    return MngmtId.trimmed().rightJustified(6) + QStringLiteral(" - ") + id.leftJustified(15) +
           QStringLiteral(" - ") + CalfName.trimmed().leftJustified(30, u' ', true) + QStringLiteral(" - ") +
           SubmittedText(Submitted).leftJustified(25) + QStringLiteral(" - ") + AccCode.trimmed();
}

void TFrmResubmitApps::FormCreate(const TReviewKey &Selected)
{
    TarvoLogAccessOpen(QStringLiteral("RESUBMIT APPLICATIONS ACCESS"), ScreenName);
    LoadEntries(Selected);
    Retranslate();
}

void TFrmResubmitApps::LoadEntries(const TReviewKey &Selected)
{
    m_choices->Clear();
    QHash<QString, QString> accounts;
    // Without a connection the list stays empty, but the choosers are still filled and the count
    // is reset.
    if (DmdTarvoData && DmdTarvoData->connected()) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        q.prepare(
            QStringLiteral("Select A.FMNGMTID, H.FACCCODE, A.FCALFNAM, A.FDATSUBM, A.FAPPISOK, H.FACCNAME, "
                           "A.FACCNMBR, A.FAMIDCOD, A.FRFIDAIN From APPLICATIONS A Left Outer Join "
                           "HERD_ACCOUNT H On H.FACCNMBR = A.FACCNMBR Where A.FACCHIST = 'Y' "
                           "Order By A.FACCNMBR, A.FMNGMTID, A.FDATSUBM"));
        if (!q.exec()) {
            ReportDbError(
                this, QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Resubmitting Records."),
                q.lastError());
        } else {
            while (q.next()) {
                TChosenApplication app;
                // Read as a number and then turned into text, so it compares with Selected.MngmtId
                // without leading zeros or padding.
                app.MngmtId = QString::number(q.value(0).toLongLong());
                app.AccNmbr = q.value(6).toString().trimmed();
                app.Pending = false;
                app.Submitted = q.value(3).isNull() ? QDateTime() : q.value(3).toDateTime();
                app.AmIdCod = q.value(7).toString().trimmed();
                app.RfidAin = q.value(8).toString().trimmed();
                // With an invalid Selected.Submitted, every submitted copy of that account's
                // application starts checked; otherwise only the copy of that exact time does.
                const bool check = app.AccNmbr == Selected.AccNmbr && app.MngmtId == Selected.MngmtId &&
                                   (!Selected.Submitted.isValid() || app.Submitted == Selected.Submitted);
                m_choices->Add(EntryText(app.MngmtId, app.AmIdCod.isEmpty() ? app.RfidAin : app.AmIdCod,
                                         q.value(2).toString(), app.Submitted, q.value(1).toString()),
                               app, check);
                // Keyed by account number, so each account appears once in the chooser. With no
                // HERD_ACCOUNT row, the left join gives a text of just " - ".
                accounts.insert(app.AccNmbr, q.value(1).toString().trimmed() + QStringLiteral(" - ") +
                                                 q.value(5).toString().trimmed());
            }
        }
    }
    m_choices->FillChoosers(SubmittedText, true, accounts);
    m_choices->Recount();
}

void TFrmResubmitApps::UpdateComponents(int Count)
{
    if (m_done)
        return;
    ui->lblCount->setText(tr("Applications selected for Re-submiting: ") + QString::number(Count));
    ui->btnResubmit->setEnabled(Count > 0);
}

void TFrmResubmitApps::cbxDatesChange(int Index)
{
    // The account of the first application submitted then, and its applications sent then.
    const QDateTime when = ui->cbxDates->itemData(Index).toDateTime();
    // Takes the account of the first listed entry submitted at that time; the query sorts by
    // account first. If no entry matches, the account stays empty, the account chooser is left as
    // it is, and CheckSubmission gets the empty account.
    QString account;
    for (int i = 0; i < ui->clbSelectedApps->count() && account.isEmpty(); ++i) {
        const TChosenApplication app = TAppChoiceList::App(ui->clbSelectedApps->item(i));
        if (app.Submitted == when)
            account = app.AccNmbr;
    }
    if (const int a = ui->cbxAccounts->findData(account); a >= 0)
        ui->cbxAccounts->setCurrentIndex(a);
    m_choices->CheckSubmission(when, account);
}

void TFrmResubmitApps::btnResubmitClick()
{
    if (m_choices->Count() == 0)
        return;
    int done = 0;
    int duplicates = 0;
    {
        TWaitCursor wait;
        TCollectedErrors errors;
        QStringList problems;
        for (QListWidgetItem *item : m_choices->CheckedFromLast()) {
            const TChosenApplication app = TAppChoiceList::App(item);
            TDbFailure failure;
            bool accountGone = false;
            // Done is logged and the entry removed. Duplicate is counted and unchecked, and the
            // entry stays. NotFound and Refused messages are collected and shown together after
            // the loop. Failed is reported at once, and the loop goes on with the next entry.
            switch (ResubmitChosenApplication(app, &failure, &accountGone)) {
            case TActionResult::Done:
                ++done;
                TarvoLogWriteLn(
                    QStringLiteral("Application %1 of Account %2 submitted on %3 placed in the Pending "
                                   "list.")
                        .arg(app.MngmtId, app.AccNmbr, SubmittedText(app.Submitted)));
                // The application is still counted as done; only the kept registration type is
                // logged.
                if (accountGone)
                    TarvoLogWriteLn(
                        QStringLiteral("Account %1 no longer exists: application %2 keeps its stored "
                                       "registration type.")
                            .arg(app.AccNmbr, app.MngmtId));
                m_choices->Remove(item);
                break;
            case TActionResult::Duplicate:
                ++duplicates;
                m_choices->Uncheck(item);
                break;
            case TActionResult::NotFound:
                problems
                    << tr("Application %1 of account %2 submitted on %3 was not found; nothing was changed.")
                           .arg(app.MngmtId, app.AccNmbr, SubmittedText(app.Submitted));
                break;
            case TActionResult::Refused:
                problems << tr("Application %1 of account %2 has no valid submission time and was not "
                               "re-submitted.")
                                .arg(app.MngmtId, app.AccNmbr);
                break;
            case TActionResult::Failed:
                ReportDbError(this, failure.Sentence, failure.Error);
                break;
            }
        }
        for (const QString &p : std::as_const(problems)) {
            TarvoLogWriteLn(p);
            errors.add(p);
        }
        // The cursor is released before the collected errors are shown, so the message box gets
        // the normal cursor.
        wait.release();
        errors.showOnce(this);
    }
    // Shown after every run, even when both numbers are 0. Entries that were not found, were
    // refused or failed are in neither number.
    InfoMessage(this,
                tr("Copies of %1 selected applications have been placed in the Pending Application list for "
                   "re-submission. \n%2 duplicate applications were not processed.")
                    .arg(done)
                    .arg(duplicates));
    TarvoLogWriteLn(
        QStringLiteral("Copies of %1 selected applications have been placed in the Pending Application "
                       "list for re-submission. %2 duplicate applications were not processed.")
            .arg(done)
            .arg(duplicates));
    // Set after the loop, so it outlasts any callback the removals and unchecks triggered, and
    // keeps the label until the next change of the checked count.
    m_done = true;
    ui->lblCount->setText(tr("No Applications Selected"));
    ui->btnResubmit->setEnabled(false);
}

void TFrmResubmitApps::Retranslate()
{
    ui->lblHeading->setText(QStringLiteral("    ") + tr("ID") + QStringLiteral("   ") +
                            tr("Nat.ID").leftJustified(15) + QStringLiteral("   ") +
                            tr("Name").leftJustified(30) + QStringLiteral("   ") +
                            tr("Submitted Date").leftJustified(25) + QStringLiteral("   ") + tr("Account"));
    // A language change keeps the "done" label, translated again, rather than showing the count.
    const bool done = m_done;
    if (done)
        ui->lblCount->setText(tr("No Applications Selected"));
    else
        UpdateComponents(m_choices->Count());
}

void TFrmResubmitApps::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        Retranslate();
    }
    QWidget::changeEvent(event);
}

void TFrmResubmitApps::closeEvent(QCloseEvent *event)
{
    // Marks the section closed so the destructor does not close it again.
    if (!m_closed) {
        TarvoLogAccessClose(ScreenName);
        m_closed = true;
    }
    QWidget::closeEvent(event);
}
