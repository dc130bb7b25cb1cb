/*
 * Lists the pending or the submitted applications, according to AppStat, as checkable entries and
 * keeps a running count of the checked ones. The checked keys are printed as the overview or as
 * the per-application report. Each item carries its account, management ID, submission time and
 * status under custom roles, and CheckedKeys reads them back into TAppKeys. m_filling silences the
 * itemChanged handler during bulk changes; those paths then set m_checked themselves and call
 * ShowCount. The access section opened in FormCreate is closed on the first close only.
 */
#include "PrintAppsForm.h"
#include "ui_PrintAppsForm.h"

#include "ManualApplications.h"
#include "MultiAnimalReport.h"
#include "SingleAnimalReport.h"
#include "core/HelpForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "rules/ApplicationRules.h"

#include <QCloseEvent>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// The roles start at Qt::UserRole so they stay clear of Qt's own item roles. RoleSubmitted holds a
// null time in the pending list.
enum EntryRole { RoleAccount = Qt::UserRole, RoleMngmtId, RoleSubmitted, RoleStatus };
} // namespace

TFrmPrintApps::TFrmPrintApps(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmPrintApps>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Closing only hides the screen; the instance and its list are kept.
    setAttribute(Qt::WA_DeleteOnClose, false);
    connect(ui->btnCompleteApps, &QPushButton::clicked, this, &TFrmPrintApps::btnCompleteAppsClick);
    connect(ui->btnIncompleteApps, &QPushButton::clicked, this, &TFrmPrintApps::btnIncompleteAppsClick);
    connect(ui->btnMissingTags, &QPushButton::clicked, this, &TFrmPrintApps::btnMissingTagsClick);
    connect(ui->btnSelectAll, &QPushButton::clicked, this, &TFrmPrintApps::btnSelectAllClick);
    connect(ui->btnUnselectAll, &QPushButton::clicked, this, &TFrmPrintApps::btnUnselectAllClick);
    connect(ui->btnPrintPreview, &QPushButton::clicked, this, &TFrmPrintApps::btnPrintPreviewClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnHelp, &QPushButton::clicked, this, [] { ShowTarvoHelp(); });
    connect(ui->chlApplications, &QListWidget::itemChanged, this, &TFrmPrintApps::chlApplicationsChange);
    FormCreate();
}

TFrmPrintApps::~TFrmPrintApps() = default;

void TFrmPrintApps::FormCreate()
{
    TarvoLogAccessOpen(QStringLiteral("PRINT APPLICATIONS ACCESS"), QStringLiteral("Print Applications"));
    // The status buttons serve the pending applications only.
    for (QPushButton *b : {ui->btnCompleteApps, ui->btnIncompleteApps, ui->btnMissingTags})
        b->setEnabled(!AppStat);
    LoadApplications();
}

QString TFrmPrintApps::EntryText(int MngmtId, const QString &BarnName, const QString &CalfName, int Status)
{
    // Example: EntryText(42, "", "Bella", s) gives "   42 - No Barn    - Bella" padded to 25
    // characters, then " -> " and the status word. The barn name is padded to 10 but not cut, so a
    // longer name widens the entry; the calf name is padded and cut to 25.
    const QString barn = BarnName.trimmed().isEmpty() ? tr("No Barn") : BarnName.trimmed();
    return QString::number(MngmtId).rightJustified(5) + QStringLiteral(" - ") + barn.leftJustified(10) +
           QStringLiteral(" - ") + CalfName.trimmed().leftJustified(25, u' ', true) + QStringLiteral(" -> ") +
           CalfAppStatusWord(Status);
}

void TFrmPrintApps::LoadApplications(const QList<TAppKey> *Keep)
{
    m_filling = true;
    ui->chlApplications->clear();
    m_checked = 0;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("Select FMNGMTID, FACCNMBR, FDATSUBM, FBARNAME, FCALFNAM, FAPPISOK From APPLICATIONS "
                       "Where FACCHIST = :HIST Order By FMNGMTID, FACCNMBR, FDATSUBM"));
    // FACCHIST "Y" selects the submitted copies; the order keeps the copies of one management ID
    // together, by account and then by submission time.
    q.bindValue(QStringLiteral(":HIST"), AppStat ? QStringLiteral("Y") : QStringLiteral("N"));
    if (!q.exec()) {
        ReportDbError(this,
                      QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Printing Applications."),
                      q.lastError());
    } else {
        const QString shownAccount = PActNmbr.trimmed();
        const QString shownCode = PAppCode.trimmed();
        const QSet<TAppKey> keep = Keep ? QSet<TAppKey>(Keep->cbegin(), Keep->cend()) : QSet<TAppKey>();
        while (q.next()) {
            const int mgmt = q.value(0).toInt();
            const QString account = q.value(1).toString().trimmed();
            // A null status becomes -1, which matches none of the status buttons, so those buttons
            // never change such an entry.
            const int status = q.value(5).isNull() ? -1 : q.value(5).toInt();
            auto *item = new QListWidgetItem(
                EntryText(mgmt, q.value(3).toString(), q.value(4).toString(), status), ui->chlApplications);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setData(RoleAccount, account);
            item->setData(RoleMngmtId, mgmt);
            // Only the submitted list keeps submission times. Pending keys carry a null time and
            // therefore still match Keep entries taken from the same list.
            item->setData(RoleSubmitted, AppStat ? q.value(2).toDateTime() : QDateTime());
            item->setData(RoleStatus, status);
            // Without Keep, the entry whose account and number equal PActNmbr and PAppCode starts
            // checked. The number is compared as text, so a PAppCode of "007" would not match
            // management ID 7.
            const bool shown = Keep ? keep.contains({account, mgmt, item->data(RoleSubmitted).toDateTime()})
                                    : account == shownAccount && QString::number(mgmt) == shownCode;
            item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
            m_checked += shown ? 1 : 0;
        }
    }
    m_filling = false;
    ShowCount();
}

void TFrmPrintApps::ShowCount()
{
    ui->lblSelected->setText(tr("Applications selected for printing: ") + QString::number(m_checked));
    ui->btnPrintPreview->setEnabled(m_checked > 0);
}

void TFrmPrintApps::chlApplicationsChange(QListWidgetItem *item)
{
    if (m_filling)
        return;
    // Adds 1 when an entry becomes checked and subtracts 1 when it becomes unchecked.
    m_checked += item->checkState() == Qt::Checked ? 1 : -1;
    ShowCount();
}

// Entries of status Check are checked, and those of UncheckA or UncheckB are unchecked. Any other
// status, such as -1, keeps its state, which is why the count is recounted from the list
// afterwards instead of being adjusted.
void TFrmPrintApps::SetByStatus(int Check, int UncheckA, int UncheckB)
{
    m_filling = true;
    for (int i = 0; i < ui->chlApplications->count(); ++i) {
        QListWidgetItem *item = ui->chlApplications->item(i);
        const int status = item->data(RoleStatus).toInt();
        if (status == Check)
            item->setCheckState(Qt::Checked);
        else if (status == UncheckA || status == UncheckB)
            item->setCheckState(Qt::Unchecked);
    }
    m_checked = static_cast<int>(CheckedKeys().size());
    m_filling = false;
    ShowCount();
}

void TFrmPrintApps::SetAll(bool Checked)
{
    m_filling = true;
    for (int i = 0; i < ui->chlApplications->count(); ++i)
        ui->chlApplications->item(i)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
    // Every entry now has the same state, so the count is either the whole list or 0.
    m_checked = Checked ? ui->chlApplications->count() : 0;
    m_filling = false;
    ShowCount();
}

void TFrmPrintApps::btnCompleteAppsClick()
{
    SetByStatus(StatusOK, StatusIncomplete, StatusNoTag);
}

void TFrmPrintApps::btnIncompleteAppsClick()
{
    SetByStatus(StatusIncomplete, StatusOK, StatusNoTag);
}

void TFrmPrintApps::btnMissingTagsClick()
{
    SetByStatus(StatusNoTag, StatusOK, StatusIncomplete);
}

void TFrmPrintApps::btnSelectAllClick()
{
    SetAll(true);
}

void TFrmPrintApps::btnUnselectAllClick()
{
    SetAll(false);
}

QList<TAppKey> TFrmPrintApps::CheckedKeys() const
{
    QList<TAppKey> keys;
    for (int i = 0; i < ui->chlApplications->count(); ++i) {
        const QListWidgetItem *item = ui->chlApplications->item(i);
        if (item->checkState() == Qt::Checked)
            keys.append({item->data(RoleAccount).toString(), item->data(RoleMngmtId).toInt(),
                         item->data(RoleSubmitted).toDateTime()});
    }
    return keys;
}

void TFrmPrintApps::btnPrintPreviewClick()
{
    // PrintKeys holds the chosen keys only while the report is built and previewed; it is cleared
    // afterwards.
    PrintKeys = CheckedKeys();
    if (PrintKeys.isEmpty())
        return;
    const bool overview = ui->rbtOverview->isChecked();
    TarvoLogWriteLn(QStringLiteral("Applications selected for printing: ") +
                    QString::number(PrintKeys.size()) +
                    (overview ? QStringLiteral(" (Print Overview)") : QStringLiteral(" (Print Details)")));
    {
        // The wait cursor covers the reading of the applications in the report's constructor and
        // is released before the preview opens.
        TWaitCursor wait;
        if (overview) {
            TFrmMultiAnimalReport report(PrintKeys, AppStat);
            wait.release();
            report.Preview(this);
        } else {
            TFrmSingleAnimalReport report(PrintKeys, AppStat);
            wait.release();
            report.Preview(this);
        }
    }
    PrintKeys.clear();
}

void TFrmPrintApps::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Reloading rebuilds every entry text, including the translated "No Barn" and the status
        // words. The checked keys are therefore taken first and checked again afterwards.
        const QList<TAppKey> keep = CheckedKeys();
        LoadApplications(&keep);
    }
    QWidget::changeEvent(event);
}

void TFrmPrintApps::closeEvent(QCloseEvent *event)
{
    // The instance outlives a close, so m_closed lets the access section be closed only on the
    // first close.
    if (!m_closed) {
        m_closed = true;
        TarvoLogAccessClose(QStringLiteral("Print Applications"));
    }
    QWidget::closeEvent(event);
}
