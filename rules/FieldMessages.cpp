/*
 * Looks up each field level in one constant table whose entries say how the tone is chosen and
 * where the text comes from. Find scans the table for the entry with the field and level.
 * FieldMessage turns the entry's source into text, either by translating the table's own strings
 * or by asking the identifier rules' message functions. FieldToneOf turns the entry's tone rule
 * into a FieldTone and reads the FieldCase only for the cases that depend on it. FieldColour
 * builds on FieldToneOf, and ShortHint and LongHint split a message at its first bar; nothing here
 * keeps state.
 */
#include "FieldMessages.h"

#include <QCoreApplication>

namespace {

// How a level's tone is decided.
enum class Tone : quint8 {
    Window,
    Verify,
    Incomplete,
    // With the FieldCase default RegType of -1 this gives Incomplete; only an explicit 0 softens
    // it to Verify.
    VerifyWhenBasic,        // Incomplete unless the registration type is Basic
    // Conversely, the default RegType of -1 gives Verify here, as does any type other than 1.
    IncompleteWhenHerdbook, // Verify unless the registration type is Herdbook
};

// Where a level's text comes from.
enum class Source : quint8 {
    Own,         // Text in the "FieldMessages" context
    OwnBirth,    // Text in the "FieldMessagesBirthDate" context (its English is shared)
    Usda,        // USDAMessage(level)
    National,    // NationalIDMessage(level)
    // The text's level differs from the rule's: service sire level 6 and previous sire level 6
    // both show the national ID's level-4 warning.
    NationalOf4, // NationalIDMessage(4): the out-of-range warning of any number
    // The level is ignored; the FieldCase's MngmtFault picks which complaint is shown (see
    // FieldMessage).
    Management,  // ManagementIDMessage(FieldCase::MngmtFault)
    // The only source that reads Text2.
    Recovery,    // Text when fresh, Text2 when frozen
};

// One row of the table: the key (Field, Level) and the rules for its tone and text. Text is a
// translation key in the context chosen by From, or nullptr when another module's message function
// supplies the text.
struct Entry {
    AppField Field;
    qint8 Level;
    Tone How;
    Source From;
    const char *Text;
    // Set only by the Source::Recovery entry; every other entry leaves it nullptr.
    const char *Text2 = nullptr;
};

// Must equal the context strings inside the table's QT_TRANSLATE_NOOP calls, because translate
// looks a key up by context and source text together; on a mismatch the English key is shown
// untranslated.
constexpr const char Context[] = "FieldMessages";
// Only the birth date's instruction uses this context; the birth date's level-1 text stays in
// FieldMessages.
constexpr const char BirthContext[] = "FieldMessagesBirthDate";

// clang-format off
constexpr Entry Table[] = {
    {AppField::ManagementID, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Insert a Number greater than 0 and less or equal than 999999.")},
    {AppField::ManagementID, 1, Tone::Incomplete, Source::Management, nullptr},

    {AppField::BirthDate, 0, Tone::Window, Source::OwnBirth,
     QT_TRANSLATE_NOOP("FieldMessagesBirthDate", "Insert the Calf's Date of Birth.")},
    {AppField::BirthDate, 1, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCORRECT: This date is not VALID. Please review...")},

    {AppField::BarnName, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Enter Barn Name up to 10 characters.")},
    {AppField::BarnName, 2, Tone::Verify, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: Calf Name and/or Tag Settings require a Barn Name.")},
    {AppField::BarnName, 1, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: The Barn Name CANNOT contain commas or line breaks.")},

    {AppField::USDATag, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Enter a Valid USDA Eartag.")},
    {AppField::USDATag, 1, Tone::Incomplete, Source::Usda, nullptr},
    {AppField::USDATag, 2, Tone::Incomplete, Source::Usda, nullptr},

    {AppField::NationalID, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Enter a either a Valid American ID or a Valid RFID.")},
    {AppField::NationalID, 1, Tone::Incomplete, Source::National, nullptr},
    {AppField::NationalID, 2, Tone::Incomplete, Source::National, nullptr},
    {AppField::NationalID, 4, Tone::Incomplete, Source::National, nullptr},

    {AppField::CalfName, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Assign a Calf name up to 27 Characters.")},
    {AppField::CalfName, 1, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: Calf name must be 27 characters or less|INCOMPLETE: please make sure the calf name is 27 characters or less")},
    {AppField::CalfName, 2, Tone::VerifyWhenBasic, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: Not enough data to generate full name.")},
    {AppField::CalfName, 3, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: Please enter a full name.")},
    {AppField::CalfName, 4, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: CANNOT use the word BULL in the Name.")},
    {AppField::CalfName, 5, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: CANNOT use APOSTROPHES in the Name.")},
    {AppField::CalfName, 6, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: CANNOT use COMMAS or line breaks in the Name.")},

    {AppField::ServiceSire, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Select or type the NAAB or registration code.")},
    {AppField::ServiceSire, 1, Tone::Verify, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: Unknown or Invalid Sire. (Service Sire).")},
    {AppField::ServiceSire, 2, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: NOT a valid Sire ID|Verify: Please enter a valid sire ID.")},
    {AppField::ServiceSire, 3, Tone::Verify, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: Missing NAAB or short name|Verify: Sire NAAB or short name is required for the calf name or the current tag type, but not available for this sire.")},
    {AppField::ServiceSire, 4, Tone::Verify, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: Invalid Sire ID|Verify: This Sire is Unregistered and does NOT have NAAB or Short Name.")},
    {AppField::ServiceSire, 5, Tone::Verify, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: Invalid Sire ID|Verify: This Unregistered Sire does NOT have NAAB or Short Name")},
    {AppField::ServiceSire, 6, Tone::Incomplete, Source::NationalOf4, nullptr},
    {AppField::ServiceSire, 7, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: Multiple Sires were found: Please check the Sire list")},
    {AppField::ServiceSire, 8, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: Invalid Sire ID|Verify: Sire NAAB/Registartion Number not Found in Master or Sire lists")},
    {AppField::ServiceSire, 9, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: The Sire ID CANNOT contain commas or line breaks.")},

    {AppField::DamID, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Application Dam's ID Number.")},
    {AppField::DamID, 1, Tone::Verify, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: DAM ID is Unknown|Verify: current Dam ID is not a Reg/National ID or USDA number.")},
    {AppField::DamID, 2, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: enter a Dam ID number|Verify: Enter the Dam ID, or \"UNK\" if the dam is unknown, or \"CM\" followed by the management ID.")},
    {AppField::DamID, 3, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: CANNOT use CM|Verify: This is a Basic Application, CANNOT use CM.")},
    {AppField::DamID, 4, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: Dam Id is Not Valid|Verify: This is NOT a Valid American or Canadian Dam ID.")},
    {AppField::DamID, 5, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: CANNOT use CM|To Use DAM HERD MANAGEMENT Number, the Dam MUST also be submitted for ID in the SAME Batch.")},
    {AppField::DamID, 6, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Confirm CM|Verify: This Application NEEDS the CM Prefix.")},
    {AppField::DamID, 7, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: enter a VALID Dam ID number|Verify: The Number Provided is NOT VALID, Enter a VALID Dam ID.")},
    {AppField::DamID, 8, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "DAM ID: WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF RANGE. Please Repeat...")},
    {AppField::DamID, 9, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: The Dam ID CANNOT contain commas or line breaks.")},

    {AppField::DamBarnName, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Enter Dam Barn Name up to 10 characters.")},
    {AppField::DamBarnName, 1, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: Dam Barn Name should be 10 characters or less.")},
    {AppField::DamBarnName, 2, Tone::Verify, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: Calf Name and/or Tag Settings requiere a Dam Barn Name.")},
    {AppField::DamBarnName, 3, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: The Dam Barn Name CANNOT contain commas or line breaks.")},

    {AppField::ServiceDate, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Provide a Service Date within accepted ranges.")},
    {AppField::ServiceDate, 1, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: provide a valid service date.")},
    {AppField::ServiceDate, 2, Tone::Verify, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: double-check the service date.")},

    {AppField::PreviousSire, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Select or type the NAAB or registration code.")},
    {AppField::PreviousSire, 1, Tone::Verify, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: Unknown or Invalid Sire. (Previous Sire).")},
    {AppField::PreviousSire, 2, Tone::IncompleteWhenHerdbook, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: NOT a valid Sire ID|Verify: Please enter a valid sire ID.")},
    {AppField::PreviousSire, 4, Tone::Verify, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: Invalid Sire ID|Verify: This Sire is Unregistered and does NOT have NAAB or Short Name.")},
    {AppField::PreviousSire, 6, Tone::Incomplete, Source::NationalOf4, nullptr},
    {AppField::PreviousSire, 7, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "INCOMPLETE: The Previous Sire ID CANNOT contain commas or line breaks.")},

    {AppField::PreviousServiceDate, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Provide a Previous Service Date within accepted ranges.")},
    {AppField::PreviousServiceDate, 1, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: double-check the Previous Service Date Provided.")},

    {AppField::RecoveryDate, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Please Provide a Valid Recovery (freeze) Date.")},
    {AppField::RecoveryDate, 1, Tone::Incomplete, Source::Recovery,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: please double-check the recovery date.  Recovery Date must be same as Transfer date"),
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: please double-check the recovery date.  Recovery Date must be earlier than Transfer date")},

    {AppField::TransferDate, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Please Provide a Valid Transfer Date.")},
    {AppField::TransferDate, 1, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "WARNING: please verify, Transfer Date is Invalid.")},

    {AppField::RecipientID, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Enter ID of Recipient Animal.")},
    {AppField::RecipientID, 1, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "WARNING: The Name CANNOT contains commas. Please Repeat.")},
    {AppField::RecipientID, 2, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "WARNING: The Name CANNOT contains commas. Please Repeat.")},
    {AppField::RecipientID, 3, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: enter a VALID Recipient ID number|Verify: The Number Provided is NOT VALID, Enter a VALID Recipient ID.")},
    {AppField::RecipientID, 4, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "RECIPIENT ANIMAL: WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF RANGE. Please Repeat...")},

    {AppField::AspirationDate, 0, Tone::Window, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Please Provide a Valid Aspiration Date.")},
    {AppField::AspirationDate, 1, Tone::Incomplete, Source::Own,
     QT_TRANSLATE_NOOP("FieldMessages", "Verify: please double-check the Asiration date.  Aspiration Date must be earlier than Recovery date ")},
};
// clang-format on

const Entry *Find(AppField Field, int Level)
{
    // Linear scan over a small table in which each (Field, Level) pair appears once, so the first
    // match is the only one. Some levels are listed out of order (the barn name's 2 before 1),
    // which this lookup does not care about.
    for (const Entry &e : Table)
        if (e.Field == Field && e.Level == Level)
            return &e;
    // No entry means a level the field's rule never gives, e.g. ManagementID level 2 or
    // PreviousSire level 3.
    return nullptr;
}

} // namespace

// Callers without a FieldCase get its defaults, which matter only to the Management and Recovery
// sources: the out-of-range complaint and the fresh-embryo recovery text.
QString FieldMessage(AppField Field, int Level, const FieldCase &Case)
{
    const Entry *e = Find(Field, Level);
    // A level without an entry yields an empty string rather than an error, so a caller can pass
    // any stored level.
    if (!e)
        return QString();
    switch (e->From) {
    case Source::Own:
        return QCoreApplication::translate(Context, e->Text);
    case Source::OwnBirth:
        return QCoreApplication::translate(BirthContext, e->Text);
    case Source::Usda:
        // The USDA and national texts are numbered with the same levels as this table, so the
        // level is passed on unchanged; e.g. USDATag level 2 gives the tag-length message.
        return USDAMessage(Level);
    case Source::National:
        return NationalIDMessage(Level);
    case Source::NationalOf4:
        return NationalIDMessage(4);
    case Source::Management:
        // MngmtIdFault::None would give an empty message from ManagementIDMessage, so a case that
        // carries no fault falls back to the out-of-range complaint.
        return ManagementIDMessage(Case.MngmtFault == MngmtIdFault::None ? MngmtIdFault::OutOfRange
                                                                         : Case.MngmtFault);
    case Source::Recovery:
        // A fresh embryo (ETFrozen false) needs the recovery date to equal the transfer date,
        // while a frozen one needs it earlier; that is why the frozen case reads Text2.
        return QCoreApplication::translate(Context, Case.ETFrozen ? e->Text2 : e->Text);
    }
    // Reached only for a Source value outside the listed ones.
    return QString();
}

// A level without an entry is folded to Window for level 0 and to Incomplete otherwise, so an
// unknown non-zero level still paints as an error.
FieldTone FieldToneOf(AppField Field, int Level, const FieldCase &Case)
{
    const Entry *e = Find(Field, Level);
    if (!e)
        return Level == 0 ? FieldTone::Window : FieldTone::Incomplete;
    switch (e->How) {
    case Tone::Window:
        return FieldTone::Window;
    case Tone::Verify:
        return FieldTone::Verify;
    case Tone::Incomplete:
        return FieldTone::Incomplete;
    case Tone::VerifyWhenBasic:
        // Example: CalfName level 2 (not enough data for the full name) is a yellow warning on a
        // Basic application (RegType 0) and orange on any other type, including the default -1.
        return Case.RegType == 0 ? FieldTone::Verify : FieldTone::Incomplete;
    case Tone::IncompleteWhenHerdbook:
        // PreviousSire level 2 is orange only for Herdbook (RegType 1) and yellow for every other
        // type.
        return Case.RegType == 1 ? FieldTone::Incomplete : FieldTone::Verify;
    }
    // Reached only for a Tone value outside the listed ones.
    return FieldTone::Incomplete;
}

// The caller supplies the window colour so a passing field keeps its normal background; the other
// two tones use the fixed VerifyColour and IncompleteColour values.
QColor FieldColour(AppField Field, int Level, const FieldCase &Case, const QColor &WindowColour)
{
    switch (FieldToneOf(Field, Level, Case)) {
    case FieldTone::Window:
        return WindowColour;
    case FieldTone::Verify:
        return QColor::fromRgb(VerifyColour);
    case FieldTone::Incomplete:
        // Falls through to the incomplete colour below, which also serves any tone not listed.
        break;
    }
    return QColor::fromRgb(IncompleteColour);
}

// Returns a view into Hint, so the string behind Hint must outlive the result; text without a bar
// is its own short and long hint.
QStringView ShortHint(QStringView Hint)
{
    const qsizetype bar = Hint.indexOf(u'|');
    return bar < 0 ? Hint : Hint.first(bar);
}

// Only the first bar splits: "a|b|c" gives "a" from ShortHint and "b|c" here.
QStringView LongHint(QStringView Hint)
{
    const qsizetype bar = Hint.indexOf(u'|');
    // sliced(bar + 1) is empty when the bar is the last character.
    return bar < 0 ? Hint : Hint.sliced(bar + 1);
}
