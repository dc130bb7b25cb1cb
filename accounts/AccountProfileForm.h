#pragma once
// The "Herd Owner Profile Setup" screen: one herd account profile at a time, with its masks,
// the controls that depend on the ID option, the ID program and the order-tags box, and six
// checks that decide whether the profile may be saved. A profile that fails a check is never
// written. Creates, saves, deletes and renumbers profiles; opens the tag type, animal group
// and tag series screens with the profile's tag settings.

#include "Accounts.h"
#include "core/FieldColours.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
class QCheckBox;
#include <memory>

namespace Ui {
class TFrmAccountProfile;
}
class QCloseEvent;
class QComboBox;
class QPushButton;
class QStatusBar;

class TFrmAccountProfile : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAccountProfile(QWidget *parent = nullptr);
    ~TFrmAccountProfile() override;

    // The colour of a control whose check fails.
    static QColor ErrorColor() { return QColor::fromRgb(BlockingColour); }

    // What the screen shows.
    bool NoRecordsShowing() const { return m_noRecords; }
    bool NewRecord() const { return m_newRecord; }
    // The key of the profile shown ("" for a new one or none).
    QString ShownAccNmbr() const { return m_newRecord || m_noRecords ? QString() : m_stored.AccNmbr; }
    // The profile as the controls hold it.
    THerdAccount ScreenValues() const;
    // All checks pass / the controls differ from the stored profile.
    bool Savable() const;
    bool Changed() const;
    // The close button acts as Cancel (it reads "&Cancel") rather than Close.
    bool CancelMode() const { return m_cancelMode; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private Q_SLOTS:
    void cbxAccountsChange(int index);
    void edtAccNumberChange();
    void edtUpperCaseChange();
    void FieldChange();
    void cbxIDOptionChange(int index);
    void cbxIDProgramChange(int index);
    void ckbOrderTagsClick(bool checked);
    void ckbIDTagLeftEarClick(bool checked);
    void ckbIDTagRightEarClick(bool checked);
    // An ear box clicked: the ID option decides both ears, or (options 5 and 7) the other one.
    void EarBoxClicked(QCheckBox *OtherEar, bool Checked);
    void rbtNamingClick();
    void rbtTagSeriesClick();
    void rbtTagAssignmentClick();
    void btnSaveClick();
    void btnNewClick();
    void btnDeleteClick();
    void btnCancelClick();
    void btnReassignClick();
    void btnPrintClick();
    void btnHelpClick();
    void btnEditTagTypesClick();
    void btnEditTagAssignmentsClick();
    void btnEditTagSeriesClick();

private:
    void FormCreate();
    void FillLists();
    void RetranslateTexts();
    // Refills the profile list selecting Nmbr (else the first) and shows that profile, or the
    // "No Records found" state when there is none.
    void ShowProfile(const QString &Nmbr);
    void LoadProfile(const QString &Nmbr);
    void ShowNoRecords();
    void SetScreenValues(const THerdAccount &Account);
    void ShowLastAppDate();
    void ReloadTagTypes();
    // The accounts and the unchanged profile as stored now (another computer may have changed them).
    void ReloadStored();

    // The profile key the tag checks and the tag screens use: the stored key, or for a new
    // profile the code being typed with its next sequence ("" while the code is invalid).
    QString ProfileKey() const;

    // The checks (step by step in the order of the fields) and the common step after them.
    void CheckAll();
    void ValidateFields();
    void MarkField(QWidget *Control, bool Failed, const QString &Hint);
    QString FailureText() const;

    // The controls that follow the ID option, ID program, order-tags box, naming and PIN.
    void UpdateEnabledStates();
    void IDOptionEffects();
    void RequestCertificateEffect();
    int TagSeriesOption() const;
    int TagAssignmentOption() const;
    void SetTagSeriesOption(int Option);
    void SetTagAssignmentOption(int Option);

    // Leaving a changed profile: saves it (asking first when AskCommt is set) or, when it
    // cannot be saved, says why and offers to go back. False when the screen stays on it.
    bool LeaveProfile();
    bool InsertOrReplace();
    // Brings the profile's pending applications up to date with a saved change.
    void PropagateChanges(const THerdAccount &Was, const THerdAccount &Now);
    void PrepareTagContext();

    std::unique_ptr<Ui::TFrmAccountProfile> ui;
    THerdAccount m_stored; // the profile as stored (the "New" values for a new one)
    QString m_lastKey;     // the profile shown before New
    bool m_newRecord = false;
    bool m_noRecords = false;
    bool m_cancelMode = false;
    bool m_closed = false;
    bool m_upgradeHintDue = false;
    bool m_shown = false;
    int m_filling = 0;       // > 0 while the code itself sets the controls
    int m_prevIDOption = -1; // the ID option to return to when a discontinued one is chosen

    // The checks.
    bool m_okAccNumber = false;
    bool m_okAccName = false;
    bool m_okPrefix = false;
    bool m_okEMail = false;
    bool m_okTagSeries = false;
    bool m_okTagAssignment = false;
    bool m_okZip = true;
    bool m_okPhone = true;
    QStringList m_failures; // the hints of the failing checks, in field order
};
