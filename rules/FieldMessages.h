#pragma once
// The messages and colours that go with the level of each field rule of an application. The
// entry screen puts the message into the field's hint and its message slot and paints the
// field; the batch rating and the review print the same messages. One table serves them all.
//
// A level here is what the field's rule returns: for the calf name, service sire, dam ID,
// previous sire and recipient ID that is the rule's own result (NameDiagnostic 0..6,
// SireIDDiagnostic 0..9, DamIDLevel 0..9, PrevSireIDDiagnostic 0, 1, 2, 4, 6, 7, IsValidRecipID
// 0, 2, 3, 4), before it is folded into the stored error level; for the barn name (1) and the
// dam barn name (3) as well. The recipient's comma is also found under 1, the level stored for
// it. A comma or a line break, which would break the submission record apart, has its own
// result in each text field (rules/ApplicationRules.h). Level 0 gives the field's instruction (its pass
// hint). A hint may hold a short and a long text separated by "|" (ShortHint, LongHint).
//
// Texts come in the current language (QCoreApplication::translate, context "FieldMessages").

#include "Identifiers.h"

#include "core/FieldColours.h"

#include <QColor>
#include <QString>
#include <QStringView>

// One field per error level of an application, numbered as the levels are (there is no 16:
// the sixteenth message slot of the entry screen is the attachment warning).
enum class AppField {
    ManagementID = 1,         // ErrApp01
    BirthDate = 2,            // ErrApp02
    BarnName = 3,             // ErrApp03
    USDATag = 4,              // ErrApp04
    NationalID = 5,           // ErrApp05
    CalfName = 6,             // ErrApp06
    ServiceSire = 7,          // ErrApp07
    DamID = 8,                // ErrApp08
    DamBarnName = 9,          // ErrApp09
    ServiceDate = 10,         // ErrApp10
    PreviousSire = 11,        // ErrApp11
    PreviousServiceDate = 12, // ErrApp12
    RecoveryDate = 13,        // ErrApp13
    TransferDate = 14,        // ErrApp14
    RecipientID = 15,         // ErrApp15
    AspirationDate = 17,      // ErrApp17
};

// Every field, in the order of their numbers.
inline constexpr AppField AllAppFields[] = {
    AppField::ManagementID, AppField::BirthDate,    AppField::BarnName,     AppField::USDATag,
    AppField::NationalID,   AppField::CalfName,     AppField::ServiceSire,  AppField::DamID,
    AppField::DamBarnName,  AppField::ServiceDate,  AppField::PreviousSire, AppField::PreviousServiceDate,
    AppField::RecoveryDate, AppField::TransferDate, AppField::RecipientID,  AppField::AspirationDate,
};

// What the entry screen paints: the window's own colour when the field passes, light yellow
// for a "Verify:" warning, light orange for an incomplete or invalid entry.
enum class FieldTone { Window, Verify, Incomplete };

// The few messages and colours that depend on more than the level.
struct FieldCase {
    int RegType = -1;      // registration type: Basic (0) makes a short calf name a warning,
                           // Herdbook (1) makes an invalid previous sire incomplete
    bool ETFrozen = false; // a frozen embryo's recovery date must come before the transfer
    MngmtIdFault MngmtFault = MngmtIdFault::OutOfRange; // which management ID complaint
};

// The message of a field's level in the current language; "" for a level the rule never gives.
QString FieldMessage(AppField Field, int Level, const FieldCase &Case = {});
// The tone of a field's level; a level the rule never gives is Window for 0, else Incomplete.
FieldTone FieldToneOf(AppField Field, int Level, const FieldCase &Case = {});
// The colour the entry screen paints; Window gives WindowColour.
QColor FieldColour(AppField Field, int Level, const FieldCase &Case = {},
                   const QColor &WindowColour = QColor(Qt::white));

// The text before "|" (the whole text without one), and the text after it (likewise).
QStringView ShortHint(QStringView Hint);
QStringView LongHint(QStringView Hint);
