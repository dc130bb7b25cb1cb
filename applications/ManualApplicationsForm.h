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

#include "ManualApplications.h"
#include "rules/FieldMessages.h"

#include <QColor>
#include <QHash>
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
    QColor WindowColour() const { return m_window; }
    // The colour a field's check left on it (FSavedColor), whatever the focus highlight shows.
    QColor CheckColour(const QWidget *Field) const;
    static QColor HighlightColour() { return QColor(235, 208, 169); }

    // What the screen shows.
    bool NewRecord() const { return VNewRecd; }
    // The screen shows the pending (true) or the submitted applications.
    bool ShowsPending() const { return m_pending; }
    bool CompareFields() const;
    // The message slot ErrMsg01..ErrMsg17 (the sixteenth is the attachment warning).
    QString ErrMsg(int Slot) const;
    // The key of the stored record shown ("" for a new record or none).
    QString StoredMngmtId() const;
    QString StoredAccNmbr() const;

    // What other screens ask for: another record (saving the shown one first as on leaving it)
    // or a new one.
    void ShowApplication(const QString &MngmtId, const QString &AccNmbr, bool Pending);
    void StartNew();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TFill; // while the code itself sets controls, their change handlers stay quiet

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
    void ResetChecks();
    void ClearTextVars();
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
    void ValidateFields(QWidget *Source = nullptr);
    void FieldsValidations(QWidget *Source);
    void UpdateButtons();
    QString GetVerificationString(const QString &Duplicate) const;
    QString DuplicateDescriptionString();
    void DisplayRegistrySettings(QWidget *Source);
    void DisplayAccountSettings();
    void EnableSomeControls();
    void ValidateSireDam();
    void ValidateTagType();
    void ValidateBreedingType();
    void rgpBreedingTypeValidate();
    void DisplayTransferType(bool Display);
    void cbxIDOptionChange(int Index);
    QString GetCalfName();

    // The checks.
    void ValidateManagementID();
    void ValidateBirthDate();
    void ValidateBarnName();
    void ValidateUSDA();
    void ValidateAMID();
    void ValidateCalfName();
    void ValidateSire();
    void ValidateDamID();
    void ValidateDamBarn();
    void ValidateServiceDate();
    void ValidatePreviousSire();
    void ValidatePreviousServiceDate();
    void ValidateRecoveryDate();
    void ValidateTransferDate();
    void ValidateAspirationDate();
    void ValidateRecipientID();
    // A date field's date; text that is not a date marks the field (slot, level) and gives false.
    bool ReadDate(TDateButtonEdit *Edit, int Slot, QDate &Date);
    void ShowCheck(QWidget *Field, AppField Which, int Result, const FieldCase &Case, int Slot);
    void ShowMessage(QWidget *Field, const QString &Hint, bool Failed, int Slot);
    QString PassHint(AppField Which) const;
    void SetFieldColour(QWidget *Field, const QColor &Colour);
    void PaintField(QWidget *Field, const QColor &Colour);
    void SetHint(QWidget *Field, const QString &Hint);
    void SelectCountryOfId(const QString &Id, QComboBox *Countries);
    void RecolourTransferDates();

    // Sire and date entry.
    void SireTyping(int Which);
    void SireIsSelected(int Which);
    void SireExit(int Which, bool UserAction);
    void DateChange(TDateButtonEdit *Edit);
    void DateExit(TDateButtonEdit *Edit);
    void ShowCalendar(TDateButtonEdit *Edit);
    QDate GetDefaultDateForCalendar(TDateButtonEdit *Edit) const;
    void FieldExit(QWidget *Field, Qt::FocusReason Reason);

    // Values of the controls.
    QString AccountOfScreen() const;
    int RegTypeOfScreen() const;
    int BreedingTypeOfScreen() const;
    void SetRegType(int Type);
    QString SexOfScreen() const;

    std::unique_ptr<Ui::TFrmManualApps> ui;
    QButtonGroup *m_sex = nullptr;
    QButtonGroup *m_colour = nullptr;
    QButtonGroup *m_regType = nullptr;
    QButtonGroup *m_breeding = nullptr;
    QButtonGroup *m_genomic = nullptr;
    QTimer *timerForTransferTypeDates = nullptr;

    // Screen state.
    bool m_pending = true;   // the list shown: pending (true) or submitted applications
    bool VNewRecd = false;   // the shown record is new (not yet in the table)
    bool FrstDisp = true;    // the next activation is the first since the list was (re)loaded
    bool IsPicDif = false;   // the pictures changed since the record was loaded
    bool PaintSum = false;   // the summary may be painted
    bool VIdOptns = false;   // the identification options group is shown
    bool m_showData = false; // the data groups are shown (a record or a new one)
    bool m_created = false;
    bool m_closed = false;
    bool m_shown = false;
    int m_filling = 0;
    int m_busy = 0; // a record operation runs
    bool m_refreshing = false;
    int ThisBtn = 0; // the sire field that sent the user to the sire list: 1 service, 2 previous
    bool m_sireVisit = false;
    bool m_tagVisit = false;
    QStringList VAccsLst; // the account number of each selector entry
    QString VAppDesc;     // the management ID to show after the next reload
    QString m_lastAcc;    // its account
    QString VHidType;     // the tag type number in force for the shown record
    QString FMngmtID;     // the management ID text kept while the account is switched
    QString SireCod;      // the service sire's breed
    bool SirDamCor = false;
    bool MultipleSiresFound = false;
    int m_prevIDOption = 4;
    std::array<QString, 18> ErrMsgs{}; // ErrMsg01..ErrMsg17 (index = slot)

    QVariantMap m_stored;   // the record as stored (the key of a stored record)
    int m_storedStatus = 0; // its FAPPISOK
    QDateTime m_storedSubmitted;
    QVariantMap m_baseline; // the controls right after the record was shown
    QStringList m_baselineDates;

    QString m_dupKey; // the key last asked of the duplicate check, with its answer
    bool m_dupResult = false;
    bool m_dupFailed = false;

    QColor m_window;
    QHash<const QWidget *, QColor> FSavedColor;
};

inline QPointer<TFrmManualApps> FrmManualApps;

// Brings the entry screen forward, created on first use; it starts on Pendings, PAppCode ("NEW"
// starts a new application) and PActNmbr. An open screen moves to the record they name.
TFrmManualApps *OpenManualApps();
