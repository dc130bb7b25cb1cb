#pragma once
// The field refresh engine of the manual entry screen. It reads the screen's fields, runs each
// field's rule in the fixed order of the batch rating, and shows what the rule found: the
// field's colour by its level, its hint (the short text in the tool tip, the long one in the
// status bar) and its message slot (ErrMsg01..ErrMsg17, the lines of the verification text).
// It also shows what the account, registry and identification settings decide (which fields
// are enabled, the tag type in force, the automatic calf name).
//
// It works on the screen's controls alone (Ui::TFrmManualApps), so it runs and is tested
// without the screen; the screen keeps the wiring, the record and its states.

#include "rules/FieldMessages.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <array>

namespace Ui {
class TFrmManualApps;
}
class QComboBox;
class QWidget;
class TDateButtonEdit;

// The sire part of a calf name, when the main window has not installed its own.
void EnsureSireNaming();

class TEntryRefresh {
    // Its texts are the entry screen's own.
    Q_DECLARE_TR_FUNCTIONS(TFrmManualApps)

public:
    // Ui: the controls; Filling: the screen's counter that keeps its change handlers quiet while
    // the engine sets controls.
    TEntryRefresh(Ui::TFrmManualApps *Ui, int &Filling);

    // A record starts without the levels, messages and colours of the one shown before it.
    void ResetChecks();
    // Every check in order. Source is the field that changed: the management ID and the account
    // ask the duplicate check again.
    void FieldsValidations(QWidget *Source);
    // The verification text: the submitted note, the duplicate, each filled message slot.
    QString GetVerificationString(const QString &Duplicate, bool Pending, bool Submitted) const;
    // Whether the key on the screen is taken (asked again only when it changed since the last
    // question); the text to show, "" when free. KeyIsNew: the record is new or its key changed.
    QString DuplicateDescriptionString(bool KeyIsNew);

    // What the settings decide.
    void DisplayRegistrySettings(QWidget *Source);
    void DisplayAccountSettings();
    void EnableSomeControls();
    // Whether sire and dam are of the association's breeds; Pending: the record can be changed.
    void ValidateSireDam(bool Pending);
    void ValidateTagType();
    void ValidateBreedingType();
    void DisplayTransferType(bool Display);
    // The calf name as typed, or the automatic name (shown in the field).
    QString GetCalfName();

    // The field checks.
    void ValidateManagementID();
    // Loading, New and Cancel: the national ID field is enabled unless its number is the one the
    // tag series gives the management ID while the series option is 2 or 3; the shown number is
    // never rewritten here.
    void SetNationalIDState();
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
    void RecolourTransferDates();

    // Showing a check's outcome on a field.
    // A date field's date; text that is not a date marks the field (slot, level) and gives false.
    bool ReadDate(TDateButtonEdit *Edit, int Slot, QDate &Date);
    void ShowCheck(QWidget *Field, AppField Which, int Result, const FieldCase &Case, int Slot);
    void ShowMessage(QWidget *Field, const QString &Hint, bool Failed, int Slot);
    QString PassHint(AppField Which) const;
    // The colour the field's check left on it, whatever the focus highlight shows.
    QColor CheckColour(const QWidget *Field) const;
    void SetFieldColour(QWidget *Field, const QColor &Colour);
    void PaintField(QWidget *Field, const QColor &Colour);
    // Marks each page's tab with the strongest colour its fields' checks left (a page in the
    // back hides its fields), or nothing when they all pass.
    void MarkPages();
    void SetHint(QWidget *Field, const QString &Hint);
    void SelectCountryOfId(const QString &Id, QComboBox *Countries);

    // Values of the controls.
    QString AccountOfScreen() const;
    int RegTypeOfScreen() const;
    int BreedingTypeOfScreen() const;
    void SetRegType(int Type);
    QString SexOfScreen() const;

    // Forgets the last duplicate question (a new record, another account).
    void ForgetDuplicate() { m_dupKey.clear(); }

    QColor Window;                              // the colour of a field that passes its check
    QHash<const QWidget *, QColor> FSavedColor; // the colour each field's check left
    std::array<QString, 18> ErrMsgs{};          // ErrMsg01..ErrMsg17 (index = slot)
    QString VHidType;                           // the tag type number in force for the record
    QString SireCod;                            // the service sire's breed
    bool SirDamCor = false;                     // sire and dam are of the association's breeds
    int PrevIDOption = 4;                       // the ID option before the last change

private:
    Ui::TFrmManualApps *ui;
    int &m_filling;
    QString m_dupKey; // the key last asked of the duplicate check, with its answer
    bool m_dupResult = false;
    bool m_dupFailed = false;
};
