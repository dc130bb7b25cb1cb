#pragma once
// The sire editor "New Service Sire": adds an unlisted bull to the user's sire list or edits a
// user sire. It opens on the working values of Sires.h (RegNaab, RegNumb, Prefix, Breed,
// Country, PostFix and the three names), checks every field as it changes, and on Save decides
// between insert, update, refusal and a question (DecideSireSave). Closing hands the sire back
// through PSelSire, RegNaab and RegNumb.

#include "Sires.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmNewSire;
}
class QLineEdit;
class QStatusBar;

// What Save does with the sire on the screen.
enum class TSireSaveAction { Insert, Update, Reject, Ask };

// The facts the decision reads: the look-up of FindKeyFromSires and the sire being edited.
struct TSireSaveFacts {
    bool NewSire = false; // the editor adds a sire
    bool Found = false;   // FindKeyFromSires found a user sire
    QString FoundNaab;    // its NAAB code (NaabCode)
    QString FoundReg;     // its registration (RegsCode)
    QString Naab;         // the screen's NAAB code, expanded (RegNaab)
    QString Reg;          // the screen's registration, normalised (RegNumb)
    QString StoredNaab;   // the edited sire as stored: NAAB code
    QString StoredReg;    // and registration
};

// A new sire is inserted unless a user sire holds its NAAB code, or holds its registration
// while it has no NAAB code (both refused), or holds its registration under another NAAB code
// (asked). An edited sire is updated in place, never copied: the user sire found is either
// the edited sire itself (updated; refused only when a different stored registration would
// be overwritten) or another sire, judged as for a new sire.
TSireSaveAction DecideSireSave(const TSireSaveFacts &F);

class TFrmNewSire : public QWidget {
    Q_OBJECT
public:
    // The editor adds a new sire (set by the caller before opening, and by AddNewSire).
    static inline bool &VNewRecd = NewSireRecord;

    explicit TFrmNewSire(QWidget *parent = nullptr);
    ~TFrmNewSire() override;

    // Inserts the sire (VNewRecd: from the working values when the master list supplied it,
    // TranSire, else from the screen) or updates the edited sire with what changed; commits.
    // Manual entry calls it without showing the editor to add a sire the master list supplied.
    bool UpdateSiresTable();

    enum class Mark { Passed, Warning, Error };
    // The mark a field shows (edtNAAB, edtRegistrationNumber, edtShortName).
    Mark FieldMark(const QLineEdit *Field) const;
    QStatusBar *StatusBar() const;
    static QColor MarkColor(Mark M);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TScreenCopy {
        QString Naab, Reg, Stud, Breed, Country, Bull, Short, User, Long;
    };

    void FormShow();
    void FormClose();
    void FillBreeds();
    void FillCountries();
    void ShowCopy();
    void FieldChange();
    void CheckFields();
    void SetMark(QLineEdit *Field, Mark M);
    void btnSaveClick();
    void btnCancelClick();

    QString ScreenNaab() const; // expanded
    QString ScreenReg() const;  // normalised
    QString ScreenBreed() const;
    QString ScreenCountry() const; // three-letter code
    QString ScreenIso() const;     // the chosen country's ISO code
    // The country as stored for this sire: the ISO code when the stored one is a three-digit
    // code, else the three-letter code.
    QString StoredFormCountry() const;
    bool Changed() const;
    QString ValuesLine(const QString &Reg, const QString &Naab, const QString &Short, const QString &Long,
                       const QString &User, const QString &Breed, const QString &Country) const;
    void ShowUpdating(bool On);

    std::unique_ptr<Ui::TFrmNewSire> ui;
    TScreenCopy m_copy;
    bool m_new = false; // the sire on the screen is new (VNewRecd when it opened)
    bool UpdateIt = false;
    bool m_checking = false;
    bool m_shown = false;
    bool m_closed = false;
};
