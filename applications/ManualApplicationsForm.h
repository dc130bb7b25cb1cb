#pragma once
// The "Manual Applications" screen: one calf application at a time, chosen from the pending or
// the submitted applications of all herd accounts. Every change of a field runs that field's
// check and one refresh that re-runs all checks in a fixed order, paints each field by its
// level, puts the level's message into the field's hint and its message slot, rates the
// application and writes the verification text. Saving stores the row with its status (and a
// female calf as a pending dam); a new key moves the row and its pictures in one transaction.
// Submitted applications are shown read-only.
//
// One instance (FrmManualApps), opened by OpenManualApps on the values Pendings, PAppCode and
// PActNmbr.

#include "EntryAids.h"
#include "EntryAttachments.h"
#include "EntryRefresh.h"
#include "EntryWidgets.h"
#include "ManualApplications.h"
#include "rules/FieldMessages.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class TFrmManualApps;
}
class QAbstractButton;
class QButtonGroup;
class QCloseEvent;
class QComboBox;
class QFocusEvent;
class QLineEdit;
class QTimer;
class TDateButtonEdit;

class TFrmManualApps : public QWidget {
    Q_OBJECT
public:
    explicit TFrmManualApps(QWidget *parent = nullptr);
    ~TFrmManualApps() override;

    // The colour a field takes when it passes its check.
    QColor WindowColour() const;
    // The colour a field's check left on it (FSavedColor), whatever the focus highlight shows.
    QColor CheckColour(const QWidget *Field) const;
    static QColor HighlightColour() { return TEntryAids::HighlightColour(); }

    // What the screen shows.
    bool NewRecord() const { return VNewRecd; }
    // The screen shows the pending (true) or the submitted applications.
    bool ShowsPending() const { return m_pending; }
    bool CompareFields() const;
    // The message slot ErrMsg01..ErrMsg17 (the sixteenth is the attachment warning).
    QString ErrMsg(int Slot) const;
    // The attachment panel (its slots, for the screen's tests).
    const TEntryAttachments &Attachments() const { return *m_attach; }
    // The key of the stored record shown ("" for a new record or none).
    QString StoredMngmtId() const;
    QString StoredAccNmbr() const;

    // What other screens ask for: another record (saving the shown one first as on leaving it),
    // a submitted one by the time of its submission (null: the first copy), or a new one.
    void ShowApplication(const QString &MngmtId, const QString &AccNmbr, bool Pending,
                         const QDateTime &SubDate = QDateTime());
    void StartNew();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Opening, activation, lists and language.
    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    void FillLists();
    void RetranslateTexts();
    void LoadSiresBox();

    // Records.
    void LoadApplications(const QString &ADescrip, const QString &AHerdAcc, bool Pend,
                          const QDateTime &SubDate = QDateTime());
    void ShowLoadedRecord();
    void ShowEmptyList();
    void LoadFromVars();
    void LoadToVars();
    QVariantMap ValuesFromControls() const;
    QStringList DateTexts() const;
    void TakeBaseline();
    void ClearSummary();
    void PaintSummary();
    void EnableComponents(bool Show);

    // Record operations.
    void cbxSelectApplicationChange(int Index);
    void btnNewClick();
    void btnSaveClick();
    bool SaveRecord();
    bool InsertOrReplace();
    void btnCancelClick();
    void btnDeleteClick();
    void PerformDelete();
    void btnHelpClick();
    void btnRandomizeClick();
    void cbxBillingAccountChange();
    void edtManagementIDChange();
    void GoddAccApp(QWidget *Source);
    // Leaving the shown record: a changed record is saved (asking first when Ask), or, when it
    // cannot be saved, the user says whether to leave it unsaved. False: stay on it.
    bool LeaveRecord(bool Ask);
    bool RecordChanged() const;
    bool KeyChanged() const;
    QString SaveBlockedReason() const;

    // Navigation to the other screens and the way back.
    bool LeaveForScreen(bool Ask);
    void btnEditAccountsClick();
    void btnEditSiresClick();
    void btnEditPreviousSireClick();
    void btnEditTagsClick();
    void OpenSireList(int Button, const QString &Sire);
    void SireListClosed();
    void btnIdentificationOptionsClick();
    void btnApplicationInfoClick();

    // The refresh.
    void FieldChanged(QWidget *Source);
    // The shown record is a stored submitted copy.
    bool Submitted() const;
    void ValidateSireDam();
    void ValidateFields(QWidget *Source = nullptr);
    void UpdateButtons();
    void rgpBreedingTypeValidate();
    void cbxIDOptionChange(int Index);

    std::unique_ptr<Ui::TFrmManualApps> ui;
    std::unique_ptr<TEntryRefresh> m_refresh; // the field refresh engine on ui
    TEntryAids *m_aids = nullptr;             // the entry aids on ui (a child)
    TEntryAttachments *m_attach = nullptr;    // the attachment panel on ui (a child)
    TPageFocus *m_pages = nullptr;            // Tab across the pages of fields (a child of ui)
    QButtonGroup *m_sex = nullptr;
    QButtonGroup *m_colour = nullptr;
    QButtonGroup *m_regType = nullptr;
    QButtonGroup *m_breeding = nullptr;
    QButtonGroup *m_genomic = nullptr;

    // Screen state.
    bool m_pending = true;   // the list shown: pending (true) or submitted applications
    bool VNewRecd = false;   // the shown record is new (not yet in the table)
    bool FrstDisp = true;    // the next activation is the first since the list was (re)loaded
    bool PaintSum = false;   // the summary may be painted
    bool VIdOptns = false;   // the identification options group is shown
    bool m_showData = false; // the data groups are shown (a record or a new one)
    bool m_created = false;
    bool m_closed = false;
    bool m_shown = false;
    int m_filling = 0;
    int m_busy = 0; // a record operation runs
    bool m_refreshing = false;
    bool m_sireVisit = false;
    bool m_tagVisit = false;
    QStringList VAccsLst; // the account number of each selector entry
    QString VAppDesc;     // the management ID to show after the next reload
    QString m_lastAcc;    // its account
    QString FMngmtID;     // the management ID text kept while the account is switched

    QVariantMap m_stored;        // the record as stored (the key of a stored record)
    int m_storedStatus = 0;      // its FAPPISOK
    qint64 m_storedVersion = -1; // on a database server: its row version when loaded
    QDateTime m_storedSubmitted;
    QVariantMap m_baseline; // the controls right after the record was shown
    QStringList m_baselineDates;
};

inline QPointer<TFrmManualApps> FrmManualApps;

// Brings the entry screen forward, created on first use; it starts on Pendings, PAppCode ("NEW"
// starts a new application), PActNmbr and PSubDate. An open screen moves to the record they name.
TFrmManualApps *OpenManualApps();
