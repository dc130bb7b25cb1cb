/*
 * The editor for one user sire. FormShow copies the shared working values into m_copy, fills the
 * breed and country combos and shows the copy in the fields. Every edit, every focus change and
 * every language change runs CheckFields. CheckFields marks the NAAB, registration and short-name
 * fields, writes the status bar and enables Save. Save logs the old values and looks for a
 * clashing user sire. DecideSireSave then picks insert, update, refusal or a question,
 * UpdateSiresTable writes USER_SIRES, and the form closes. FormClose hands the screen's NAAB code
 * and registration back through RegNaab, RegNumb and PSelSire.
 */
#include "NewServiceSireForm.h"

#include "Accounts.h"
#include "rules/SettingsPropagation.h"
#include "ui_NewServiceSireForm.h"

#include "Sires.h"

#include "core/FieldColours.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "core/UserOptions.h"
#include "rules/Identifiers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMap>
#include <QSqlQuery>
#include <QValidator>

namespace {
// Second data role on the country combo. Each item keeps its ISO code here, while Qt::UserRole,
// which addItem and findData use by default, keeps the three-letter country code.
constexpr int IsoRole = Qt::UserRole + 1;

// Upper-case text of at most the field's length; digits only where asked.
class TSireTextValidator : public QValidator {
public:
    // In digits mode the validator refuses a text that holds any non-digit, so the keystroke is
    // rejected; an empty text is accepted. Otherwise it upper-cases the text in place and accepts
    // it.
    TSireTextValidator(bool DigitsOnly, QObject *parent) : QValidator(parent), m_digits(DigitsOnly) {}
    State validate(QString &input, int &) const override
    {
        if (m_digits) {
            for (QChar c : input)
                if (!IsNum(c))
                    return Invalid;
            return Acceptable;
        }
        input = input.toUpper();
        return Acceptable;
    }

private:
    bool m_digits;
};

// IsValidIsoCode can throw EConvertError. Here that becomes false, so CheckFields can use the
// result as a plain test.
bool IsIsoIdentifier(const QString &Code)
{
    try {
        return IsValidIsoCode(Code);
    } catch (const EConvertError &) {
        return false;
    }
}

// True only for exactly three digits: "123" passes, "USA" and "12" fail. Such a stored country is
// matched against the ISO codes at IsoRole.
bool IsIsoCountry(const QString &Code)
{
    return Code.size() == 3 && IsNumerical(Code);
}

// Parses the trimmed text, so " 042" gives 42. Empty or non-numeric text gives a null int: the
// insert then leaves that column out, and the update binds it as NULL.
QVariant IntOrNull(const QString &Text)
{
    bool ok = false;
    const int n = Text.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant(QMetaType::fromType<int>());
}

// An empty text becomes a null string, so the column is set to NULL rather than to an empty
// string.
QVariant TextOrNull(const QString &Text)
{
    return Text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(Text);
}
} // namespace

TSireSaveAction DecideSireSave(const TSireSaveFacts &F)
{
    // When there is no clash the outcome depends only on NewSire.
    const TSireSaveAction add = F.NewSire ? TSireSaveAction::Insert : TSireSaveAction::Update;
    if (!F.Found)
        return add; // an edited sire changes; it is never copied
    const bool sameNaab = F.FoundNaab == F.Naab;
    const bool sameReg = F.FoundReg == F.Reg;
    const bool eitherEmpty = F.FoundReg.isEmpty() || F.Reg.isEmpty();
    // The match is the edited sire itself. Example: a sire stored with registration "111" keeps
    // its NAAB code and the screen now holds "222". Then sameNaab is true, sameReg is false and
    // neither is empty, so the save is refused. If the registration is cleared, eitherEmpty
    // becomes true and the sire is updated.
    if (!F.NewSire && F.FoundNaab == F.StoredNaab && F.FoundReg == F.StoredReg)
        return sameNaab && !sameReg && !eitherEmpty ? TSireSaveAction::Reject : TSireSaveAction::Update;
    // This is checked before the registration. A matching NAAB code refuses the save even when the
    // registrations differ. Two empty NAAB codes also compare equal here, so a sire without a NAAB
    // code whose registration matches another sire without one is refused.
    if (sameNaab)
        return TSireSaveAction::Reject;
    // Reaching here means the NAAB codes differ. If the screen has none, the registration is
    // already held under a NAAB code and the save is refused. If it has one, the registration
    // would be held under a second code, and the user is asked.
    if (sameReg)
        return F.Naab.isEmpty() ? TSireSaveAction::Reject : TSireSaveAction::Ask;
    // The match shares neither code, so the save goes ahead as it would without a match.
    return add;
}

TFrmNewSire::TFrmNewSire(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmNewSire>())
{
    ui->setupUi(this);
    ui->pnlUpdating->hide();
    ui->stbNewSire->setSizeGripEnabled(false);
    SetStatusBarColor(ui->stbNewSire);

    // The NAAB code and the three names are upper-cased as typed, and the registration takes
    // digits only.
    ui->edtNAAB->setValidator(new TSireTextValidator(false, this));
    ui->edtRegistrationNumber->setValidator(new TSireTextValidator(true, this));
    for (QLineEdit *e : {ui->edtShortName, ui->edtUserName, ui->edtLongName})
        e->setValidator(new TSireTextValidator(false, this));

    // Both textChanged and editingFinished re-check the fields. The event filter adds focus
    // changes, so the status-bar hint follows the focused field.
    for (QLineEdit *e :
         {ui->edtNAAB, ui->edtRegistrationNumber, ui->edtShortName, ui->edtUserName, ui->edtLongName}) {
        connect(e, &QLineEdit::textChanged, this, &TFrmNewSire::FieldChange);
        connect(e, &QLineEdit::editingFinished, this, &TFrmNewSire::FieldChange);
        e->installEventFilter(this);
    }
    for (QComboBox *c : {ui->cbxBreed, ui->cbxCountry}) {
        connect(c, &QComboBox::currentIndexChanged, this, &TFrmNewSire::FieldChange);
        c->installEventFilter(this);
    }
    connect(ui->btnSave, &QPushButton::clicked, this, &TFrmNewSire::btnSaveClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TFrmNewSire::btnCancelClick);
}

TFrmNewSire::~TFrmNewSire() = default;

QStatusBar *TFrmNewSire::StatusBar() const
{
    return ui->stbNewSire;
}

// Passed falls to the default branch and returns the palette's base colour, so a passed field
// looks unmarked.
QColor TFrmNewSire::MarkColor(Mark M)
{
    switch (M) {
    case Mark::Warning:
        return QColor::fromRgb(VerifyColour);
    case Mark::Error:
        return QColor::fromRgb(IncompleteColour);
    default:
        return QApplication::palette().color(QPalette::Base);
    }
}

// Reads back the dynamic property that SetMark writes. A field that was never marked has no
// property and counts as Passed.
TFrmNewSire::Mark TFrmNewSire::FieldMark(const QLineEdit *Field) const
{
    const QVariant mark = Field->property("sireMark");
    return mark.isValid() ? Mark(mark.toInt()) : Mark::Passed;
}

void TFrmNewSire::SetMark(QLineEdit *Field, Mark M)
{
    // The mark is stored as an int property so FieldMark can report it; the colour alone could not
    // be read back.
    Field->setProperty("sireMark", int(M));
    QPalette p = Field->palette();
    p.setColor(QPalette::Base, MarkColor(M));
    Field->setPalette(p);
}

// ---------------------------------------------------------------------------------------
// Opening and closing
// ---------------------------------------------------------------------------------------

void TFrmNewSire::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_shown makes FormShow run once for this widget, even if it is hidden and shown again.
    // FormClose also does nothing until this is set.
    if (!m_shown) {
        m_shown = true;
        if (ResizeSc) // the preference to fill the screen above the taskbar
            SizeForTaskBar(this);
        FormShow();
    }
}

void TFrmNewSire::FormShow()
{
    TarvoLogAccessOpen("INDIVIDUAL MAINTENANCE USER SIRES ACCESS", "Individual Maintenance User Sires Table",
                       28);
    // m_new keeps the value VNewRecd had at opening. btnSaveClick and UpdateSiresTable change
    // VNewRecd later, but m_new stays as it was.
    m_new = VNewRecd;
    m_copy.Naab = RegNaab.trimmed();
    m_copy.Reg = RegNumb.trimmed();
    m_copy.Stud = Prefix;
    // An empty breed becomes "HO" and an empty country "USA", the same defaults as an unlisted
    // sire gets.
    m_copy.Breed = Breed.trimmed().isEmpty() ? QStringLiteral("HO") : Breed.trimmed();
    m_copy.Country = Country.trimmed().isEmpty() ? QStringLiteral("USA") : Country.trimmed();
    m_copy.Bull = PostFix;
    m_copy.Short = ShorName;
    m_copy.User = UserName;
    m_copy.Long = LongName;
    // The combos are filled before ShowCopy, because ShowCopy finds the copied breed and country
    // by their item data.
    FillBreeds();
    FillCountries();
    ShowCopy();
    // Cleared so that a save from this editor builds the insert from the screen rather than from
    // the working values.
    TranSire = false;
    // ShowCopy suppressed all checks while it filled the fields, so the marks and the Save button
    // are worked out here once.
    CheckFields();
    ui->edtNAAB->setFocus();
}

void TFrmNewSire::FillBreeds()
{
    const QString keep = ScreenBreed();
    // The blocker keeps clear() and addItem() from emitting currentIndexChanged into FieldChange.
    // The old breed is then found again by its code; if it is gone, the index becomes -1 and no
    // breed is chosen.
    QSignalBlocker block(ui->cbxBreed);
    ui->cbxBreed->clear();
    for (int i = 0; i < BreedCodes.size(); ++i)
        ui->cbxBreed->addItem(i < BreedNames.size() ? BreedNames.at(i) : BreedCodes.at(i), BreedCodes.at(i));
    ui->cbxBreed->setCurrentIndex(ui->cbxBreed->findData(keep));
}

void TFrmNewSire::FillCountries()
{
    const QString keep = ScreenCountry();
    QSignalBlocker block(ui->cbxCountry);
    ui->cbxCountry->clear();
    // The loop stops at the shorter of the name and code lists. An item with no ISO code at its
    // index gets an empty string at IsoRole.
    for (int i = 0; i < CountryNames.size() && i < CountryCodes.size(); ++i) {
        ui->cbxCountry->addItem(CountryNames.at(i), CountryCodes.at(i));
        ui->cbxCountry->setItemData(i, i < Iso3166Codes.size() ? Iso3166Codes.at(i) : QString(), IsoRole);
    }
    // The choice is restored by the three-letter code, so a language change keeps the same country
    // under its new name.
    ui->cbxCountry->setCurrentIndex(ui->cbxCountry->findData(keep));
}

void TFrmNewSire::ShowCopy()
{
    // m_checking makes FieldChange ignore each setText and setCurrentIndex below.
    m_checking = true;
    ui->edtNAAB->setText(m_copy.Naab.isEmpty() ? QString() : ExpandNAAB(m_copy.Naab));
    ui->edtRegistrationNumber->setText(m_copy.Reg);
    ui->cbxBreed->setCurrentIndex(ui->cbxBreed->findData(m_copy.Breed));
    // A three-digit stored country is searched among the ISO codes, any other among the
    // three-letter codes. No match gives -1, which CheckFields then replaces with USA.
    const int country = IsIsoCountry(m_copy.Country) ? ui->cbxCountry->findData(m_copy.Country, IsoRole)
                                                     : ui->cbxCountry->findData(m_copy.Country);
    ui->cbxCountry->setCurrentIndex(country);
    ui->edtShortName->setText(m_copy.Short);
    ui->edtUserName->setText(m_copy.User);
    ui->edtLongName->setText(m_copy.Long);
    m_checking = false;
}

void TFrmNewSire::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TFrmNewSire::FormClose()
{
    // m_closed makes this run once per editor, and a form never shown hands nothing back.
    if (m_closed || !m_shown)
        return;
    m_closed = true;
    // A saved sire may change names and statuses of pending applications of any profile.
    if (UpdateIt && SettingsPropagation.HerdOrSiresChanged) {
        // The updating panel is shown only while the hook runs. UpdateIt is still true here
        // because btnSaveClick clears it only after close() returns.
        ShowUpdating(true);
        SettingsPropagation.HerdOrSiresChanged(PActNmbr);
        ShowUpdating(false);
    }
    UpdateIt = false;
    const QString naab = ScreenNaab();
    const QString reg = ScreenReg();
    // The screen values are handed back on Cancel as well as after a save; PSelSire is built from
    // the expanded NAAB code and the normalised registration.
    PSelSire = SireKey(naab, reg);
    RegNaab = naab;
    RegNumb = reg;
    TarvoLogAccessClose("Individual Maintenance User Sires Table");
}

void TFrmNewSire::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Retranslation resets the tooltips and texts. CheckFields rewrites them, and the status
        // message, in the new language.
        ui->retranslateUi(this);
        FillCountries(); // the country names follow the language
        CheckFields();
    }
    QWidget::changeEvent(event);
}

bool TFrmNewSire::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        QMetaObject::invokeMethod(this, &TFrmNewSire::CheckFields, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Screen values
// ---------------------------------------------------------------------------------------

QString TFrmNewSire::ScreenNaab() const
{
    const QString naab = ui->edtNAAB->text().trimmed();
    // An empty field stays empty. Anything else is expanded so it compares with the stored code in
    // the same form.
    return naab.isEmpty() ? QString() : ExpandNAAB(naab);
}

QString TFrmNewSire::ScreenReg() const
{
    return NormalizeRegistration(ui->edtRegistrationNumber->text());
}

QString TFrmNewSire::ScreenBreed() const
{
    return ui->cbxBreed->currentData().toString();
}

QString TFrmNewSire::ScreenCountry() const
{
    return ui->cbxCountry->currentData().toString();
}

QString TFrmNewSire::ScreenIso() const
{
    return ui->cbxCountry->currentData(IsoRole).toString();
}

QString TFrmNewSire::StoredFormCountry() const
{
    return IsIsoCountry(m_copy.Country) ? ScreenIso() : ScreenCountry();
}

bool TFrmNewSire::Changed() const
{
    return ScreenNaab() != (m_copy.Naab.isEmpty() ? QString() : ExpandNAAB(m_copy.Naab)) ||
           ScreenReg() != NormalizeRegistration(m_copy.Reg) || ScreenBreed() != m_copy.Breed ||
           StoredFormCountry() != m_copy.Country || ui->edtShortName->text() != m_copy.Short ||
           ui->edtUserName->text() != m_copy.User || ui->edtLongName->text() != m_copy.Long;
}

// ---------------------------------------------------------------------------------------
// Field checks
// ---------------------------------------------------------------------------------------

void TFrmNewSire::FieldChange()
{
    // Skipped while ShowCopy or CheckFields itself is setting fields; their combo changes would
    // otherwise re-enter the check.
    if (!m_checking)
        CheckFields();
}

void TFrmNewSire::CheckFields()
{
    // CheckFields moves the combos, which emit currentIndexChanged. The guard stops that from
    // running a nested check.
    if (m_checking)
        return;
    m_checking = true;
    const QString naabText = ui->edtNAAB->text().trimmed();
    const QString regText = ui->edtRegistrationNumber->text().trimmed();

    // A stored sire known by both codes keeps them.
    const bool locked = !m_new && !m_copy.Naab.isEmpty() && !m_copy.Reg.isEmpty();
    ui->edtNAAB->setReadOnly(locked);
    ui->edtRegistrationNumber->setEnabled(!locked);

    // A typed registration of 11 or more characters carries its country in its first three
    // characters, so the combo is disabled.
    ui->cbxCountry->setEnabled(regText.size() < 11);

    // A valid NAAB code names the breed.
    const bool naabValid = !naabText.isEmpty() && IsValidNAABID(naabText);
    if (naabValid) {
        // The breed is the fourth and fifth characters of the expanded code; an expanded
        // "011HO01234" gives "HO". The combo stays enabled only for breed codes starting with 'N'.
        const QString breed = ExpandNAAB(naabText).mid(3, 2);
        const int i = ui->cbxBreed->findData(breed);
        if (i >= 0)
            ui->cbxBreed->setCurrentIndex(i);
        ui->cbxBreed->setEnabled(breed.startsWith(u'N'));
    } else {
        ui->cbxBreed->setEnabled(true);
    }

    // A country is forced before ScreenIso and ScreenCountry are read below.
    if (ui->cbxCountry->currentIndex() < 0)
        ui->cbxCountry->setCurrentIndex(ui->cbxCountry->findData(QStringLiteral("USA")));
    QString reg = NormalizeRegistration(regText);
    // A normalised 12-character registration is checked with the chosen country's ISO code in
    // front. For an 11-character one, the first three characters choose the country when they
    // match an ISO code.
    if (reg.size() == 12) {
        reg = ScreenIso() + reg;
    } else if (reg.size() == 11) {
        const int i = ui->cbxCountry->findData(reg.left(3), IsoRole);
        if (i >= 0)
            ui->cbxCountry->setCurrentIndex(i);
    }
    // The test depends on the length. 11 or more characters get the ISO identifier check, 9 or
    // fewer are checked against the chosen three-letter country, and exactly 10 pass unchecked. An
    // empty registration is never acceptable.
    bool regAcceptable = false;
    if (!reg.isEmpty()) {
        if (reg.size() >= 11)
            regAcceptable = IsIsoIdentifier(reg);
        else if (reg.size() <= 9)
            regAcceptable = IsValidRegistrationNumberForCode(reg, ScreenCountry());
        else
            regAcceptable = true;
    }

    Mark naabMark = Mark::Passed, regMark = Mark::Passed;
    bool savable = false;
    // A valid NAAB code with no registration only warns, and the sire can still be saved. An
    // invalid NAAB code can never be saved. With no NAAB code, an acceptable registration warns on
    // the NAAB field and can be saved; otherwise both fields show errors.
    if (!naabText.isEmpty()) {
        if (naabValid) {
            regMark = reg.isEmpty() ? Mark::Warning : regAcceptable ? Mark::Passed : Mark::Error;
            savable = regMark != Mark::Error;
        } else {
            naabMark = Mark::Error;
            regMark = reg.isEmpty() || regAcceptable ? Mark::Passed : Mark::Error;
        }
    } else if (regAcceptable) {
        naabMark = Mark::Warning;
        savable = true;
    } else {
        naabMark = Mark::Error;
        regMark = Mark::Error;
    }
    // A '#' in the short name blocks saving, whatever the other marks.
    const Mark shortMark = ui->edtShortName->text().contains(u'#') ? Mark::Error : Mark::Passed;
    if (shortMark == Mark::Error)
        savable = false;

    SetMark(ui->edtNAAB, naabMark);
    SetMark(ui->edtRegistrationNumber, regMark);
    SetMark(ui->edtShortName, shortMark);

    const QString naabHint = tr("Enter a VALID NAAB Number");
    const QString regHint = tr("Enter a VALID Registration Number.");
    const QString shortHint = tr("Enter Sire Short Name. Use only Alpha and Numeric Characters.");
    const QString naabBad = tr("This is NOT a VALID NAAB Number");
    const QString regBad = tr("This is NOT a VALID Registration Number");
    const QString shortBad = tr("WARNING: # symbol CANNOT be used!. Please Correct...");
    ui->edtNAAB->setToolTip(naabMark == Mark::Passed ? naabHint : naabBad);
    ui->edtRegistrationNumber->setToolTip(regMark == Mark::Passed ? regHint : regBad);
    ui->edtShortName->setToolTip(shortMark == Mark::Passed ? shortHint : shortBad);

    // A warning adds its field's message here just as an error does. The messages are joined with
    // " - ".
    QStringList faults;
    if (naabMark != Mark::Passed)
        faults << naabBad;
    if (regMark != Mark::Passed)
        faults << regBad;
    if (shortMark != Mark::Passed)
        faults << shortBad;
    QString status = faults.join(QStringLiteral(" - "));
    // With no faults, the hint of the focused field is shown. Focus anywhere else clears the
    // status bar.
    if (status.isEmpty()) {
        const QWidget *focus = focusWidget();
        status = focus == ui->edtRegistrationNumber ? regHint
                 : focus == ui->edtShortName        ? shortHint
                 : focus == ui->edtNAAB             ? naabHint
                                                    : QString();
    }
    ui->stbNewSire->showMessage(status);

    // A new sire only has to pass the checks. An edited sire must also differ from its copy.
    ui->btnSave->setEnabled(savable && (m_new || Changed()));
    m_checking = false;
}

// ---------------------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------------------

QString TFrmNewSire::ValuesLine(const QString &Reg, const QString &Naab, const QString &Short,
                                const QString &Long, const QString &User, const QString &Breed,
                                const QString &Country) const
{
    // Fixed order: registration, NAAB, short, long, user name, breed, country. The log's previous
    // and updated lines use the same order.
    return QStringList{Reg, Naab, Short, Long, User, Breed, Country}.join(QStringLiteral(" - "));
}

void TFrmNewSire::btnSaveClick()
{
    // Re-checked so the enabled state of Save reflects the fields as they are now, not at the last
    // event.
    CheckFields();
    if (!ui->btnSave->isEnabled())
        return;
    TarvoLogWriteLines(
        {"Modifications were made as follows:",
         "  PREVIOUS VALUES : " + ValuesLine(m_copy.Reg, m_copy.Naab, m_copy.Short, m_copy.Long, m_copy.User,
                                             m_copy.Breed, m_copy.Country)});
    // Set before saving. Each failure path clears it again, and on success it stays set through
    // close(), so FormClose runs the propagation hook.
    UpdateIt = true;
    RegNaab = ScreenNaab();
    RegNumb = ScreenReg();
    // The stored NAAB code, in the same form as the screen's, for the edited-sire comparisons.
    const QString storedNaab = SireNaab(m_copy.Naab.isEmpty() ? QString() : ExpandNAAB(m_copy.Naab));
    // IsNaab is true only while the look-ups below run, and only for an edited sire that keeps a
    // non-empty NAAB code.
    IsNaab = !m_new && RegNaab == storedNaab && !RegNaab.isEmpty();
    SireFile = UserSiresTable;
    if (m_new)
        CheckMultiNaabSires(this);

    TSireSaveFacts facts;
    facts.NewSire = m_new;
    // NaabCode and RegsCode are read after the look-up as the codes of the matched sire.
    facts.Found = FindKeyFromSires(RegNaab, RegNumb);
    facts.FoundNaab = NaabCode;
    facts.FoundReg = RegsCode;
    facts.Naab = SireNaab(RegNaab);
    facts.Reg = RegNumb;
    facts.StoredNaab = storedNaab;
    facts.StoredReg = NormalizeRegistration(m_copy.Reg);
    IsNaab = false;

    TSireSaveAction action = DecideSireSave(facts);
    if (action == TSireSaveAction::Reject) {
        ErrorMessage(this,
                     tr("WARNING! A Sire with this Registration Number ALREADY EXISTS. Please Repeat..."));
        UpdateIt = false;
        return;
    }
    if (action == TSireSaveAction::Ask) {
        if (YesNoMessage(this,
                         tr("WARNING! A Sire with this Registration Number ALREADY EXISTS. Do You Wish to "
                            "Continue?")) != mrYes) {
            UpdateIt = false;
            return;
        }
        // Yes turns the question into the plain insert or update.
        action = m_new ? TSireSaveAction::Insert : TSireSaveAction::Update;
    }
    if (action == TSireSaveAction::Insert) {
        if (!IsDone)
            AddNewSire(RegNaab, RegNumb, this);
        // VNewRecd picks the INSERT branch of UpdateSiresTable, and false picks the UPDATE branch.
        VNewRecd = true;
    } else {
        VNewRecd = false;
    }
    // If the write fails, the editor stays open with the user's input.
    if (!UpdateSiresTable()) {
        UpdateIt = false;
        return;
    }
    TarvoLogWriteLn("  UPDATED VALUES : " + ValuesLine(ScreenReg(), ScreenNaab(), ui->edtShortName->text(),
                                                       ui->edtLongName->text(), ui->edtUserName->text(),
                                                       ScreenBreed(), ScreenCountry()));
    m_new = false;
    // close() runs FormClose while UpdateIt is still true; only then is it cleared.
    close();
    UpdateIt = false;
}

void TFrmNewSire::btnCancelClick()
{
    close();
}

void TFrmNewSire::ShowUpdating(bool On)
{
    // Nothing is shown when the editor is hidden, as when UpdateSiresTable is called without the
    // editor on screen. repaint() paints the panel at once because the work that follows blocks
    // the event loop.
    if (!isVisible())
        return;
    ui->pnlUpdating->setVisible(On);
    if (On)
        ui->pnlUpdating->repaint();
}

bool TFrmNewSire::UpdateSiresTable()
{
    QString sql;
    QVariantMap values;
    if (VNewRecd) {
        // Cleared at once, so the next call updates unless a caller sets it again.
        VNewRecd = false;
        QString stud, breed, bull, naab, reg, country, shortName, longName, userName;
        if (TranSire) {
            stud = Prefix;
            breed = Breed;
            bull = PostFix;
            naab = SireNaab(RegNaab.isEmpty() ? QString() : ExpandNAAB(RegNaab));
            reg = NormalizeRegistration(RegNumb);
            country = Country;
            shortName = ShorName;
            longName = LongName;
            userName = UserName;
        } else {
            naab = ScreenNaab();
            // Stud and bull come only from a valid NAAB code: the first three characters and
            // everything from the sixth. "011HO01234" gives "011" and "01234".
            if (IsValidNAABID(naab)) {
                stud = naab.left(3);
                bull = naab.mid(5);
            }
            breed = ScreenBreed();
            const QString typed = ui->edtRegistrationNumber->text().trimmed();
            reg = NormalizeRegistration(typed);
            country = ScreenCountry();
            // For a 15-character typed registration, its first three characters are looked up
            // among the ISO codes. The three-letter code at the same index then replaces the
            // combo's country.
            if (typed.size() == 15) {
                const int i = Iso3166Codes.indexOf(typed.left(3));
                if (i >= 0 && i < CountryCodes.size())
                    country = CountryCodes.at(i);
            }
            shortName = ui->edtShortName->text();
            longName = ui->edtLongName->text();
            userName = ui->edtUserName->text();
        }
        const QList<std::pair<QString, QVariant>> fields = {
            {"FSTUDCOD", IntOrNull(stud)},
            {"FBREECOD", breed.trimmed()},
            {"FSIRECOD", IntOrNull(bull)},
            {"FREGNAAB", naab},
            {"FREGNUMB", reg},
            {"FSIRCOUN", country.trimmed()},
            {"FSHONAME", shortName.trimmed().toUpper()},
            {"FLONNAME", longName.trimmed().toUpper()},
            {"FUSENAME", userName.trimmed().toUpper()},
        };
        QStringList columns;
        // Null or empty values are left out of the column list, so an invalid NAAB code inserts no
        // stud or bull. FTRANSFR is always written.
        for (const auto &[column, value] : fields) {
            if (value.isNull() || value.toString().isEmpty())
                continue;
            columns << column;
            values.insert(column, value);
        }
        columns << QStringLiteral("FTRANSFR");
        values.insert("FTRANSFR", TranSire ? QStringLiteral("Y") : QStringLiteral("N"));
        QStringList placeholders;
        for (const QString &c : columns)
            placeholders << u':' + c;
        sql = "Insert Into USER_SIRES (" + columns.join(", ") + ") Values (" + placeholders.join(", ") + ")";
    } else {
        // A QMap, so FBREECOD taken from a new NAAB code and FBREECOD from a changed breed combo
        // end up as one assignment; the later insert replaces the value.
        QMap<QString, QVariant> set; // each column once
        const QString naab = ScreenNaab();
        const QString storedNaab = SireNaab(m_copy.Naab.isEmpty() ? QString() : ExpandNAAB(m_copy.Naab));
        if (naab != storedNaab) {
            // A cleared NAAB code sets stud, bull and NAAB to NULL. A new code sets the stud from
            // its first three characters, the breed from the next two and the bull from the five
            // after those.
            if (naab.isEmpty()) {
                set.insert("FSTUDCOD", IntOrNull(QString()));
                set.insert("FSIRECOD", IntOrNull(QString()));
                set.insert("FREGNAAB", TextOrNull(QString()));
            } else {
                set.insert("FSTUDCOD", IntOrNull(naab.left(3)));
                set.insert("FBREECOD", naab.mid(3, 2));
                set.insert("FSIRECOD", IntOrNull(naab.mid(5, 5)));
                set.insert("FREGNAAB", naab);
            }
        }
        const QString storedReg = NormalizeRegistration(m_copy.Reg);
        if (ScreenReg() != storedReg)
            set.insert("FREGNUMB", TextOrNull(ScreenReg()));
        if (ScreenBreed() != m_copy.Breed)
            set.insert("FBREECOD", ScreenBreed());
        if (StoredFormCountry() != m_copy.Country)
            set.insert("FSIRCOUN", StoredFormCountry());
        if (ui->edtShortName->text() != m_copy.Short)
            set.insert("FSHONAME", ui->edtShortName->text().trimmed().toUpper());
        if (ui->edtUserName->text() != m_copy.User)
            set.insert("FUSENAME", ui->edtUserName->text().trimmed().toUpper());
        if (ui->edtLongName->text() != m_copy.Long)
            set.insert("FLONNAME", ui->edtLongName->text().trimmed().toUpper());
        // Nothing differs from the copy, so no statement runs and the call still reports success.
        if (set.isEmpty()) {
            IsDone = false;
            return true;
        }
        QStringList assignments;
        // QMap iterates in key order, so the SET list comes out sorted by column name.
        for (auto it = set.cbegin(); it != set.cend(); ++it) {
            assignments << it.key() + " = :" + it.key();
            values.insert(it.key(), it.value());
        }
        sql = "Update USER_SIRES Set " + assignments.join(", ");
        // The row is found by its old NAAB code when it had one.
        if (!storedNaab.isEmpty()) {
            sql += QStringLiteral(" Where FREGNAAB = :OLDNAAB");
            values.insert("OLDNAAB", storedNaab);
        } else {
            // Only the sire without NAAB code: the same registration may be held under NAAB codes.
            sql += QStringLiteral(" Where FREGNUMB = :OLDREG And (FREGNAAB Is Null Or FREGNAAB = '' Or "
                                  "FREGNAAB = '000')");
            values.insert("OLDREG", storedReg);
        }
    }

    ShowUpdating(true);
    QSqlError error;
    // Without a data module, ok is false and a connection error is made up for the report.
    // hardCommit runs whenever the module exists, even after a failed statement.
    const bool ok = DmdTarvoData && DmdTarvoData->execSql(sql, values, &error);
    if (DmdTarvoData)
        DmdTarvoData->hardCommit();
    ShowUpdating(false);
    // IsDone is cleared on every path after a statement ran.
    IsDone = false;
    if (!ok) {
        if (!DmdTarvoData)
            error =
                QSqlError(QString(), QStringLiteral("No database connection."), QSqlError::ConnectionError);
        ReportDbError(this, "Errors trying to Open USER SIRES TABLE for Inserting New Sires.", error);
        return false;
    }
    return true;
}
