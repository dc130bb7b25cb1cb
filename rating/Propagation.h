#pragma once
// Pending applications follow their herd account, the sires and the tag settings. Each routine
// changes only applications not yet submitted, and of those only the ones that follow the
// settings that changed (FREGSETS, FACCSETS, FNAMSETS); it commits what it did. The routines
// that re-rate go through the batch rating (RunRatingPass): each application is rated with its
// own account current, and the account current before is loaded again at the end.
//
// Failures are collected into the returned run (and logged), never shown one box per row;
// the installed hooks show them once at the end.

#include "ApplicationRating.h"

class QWidget;

// The account's pending applications that follow its registry settings take RegnType and
// HPedRqst (of the loaded account), rush off.
TRatingRun UpdateAppsFromRegistrySettings(const QString &AccNmbr);
// The account's pending applications that follow its ID settings take the account's ID option
// (as stored: 8 stays 8), certificate request, ears, tattoos, freeze brands and order-tags flag.
TRatingRun UpdateAppsFromAccSettings(const QString &AccNmbr);
// Every pending application of every account: the name (for those that follow the naming
// settings), the random name parts, the tag type and the status. AccNmbr is not used.
TRatingRun UpdateAppsFromHerdOrSires(const QString &AccNmbr);
// The account's pending applications that follow its ID settings take the tag type its rules
// give (or its single tag type), and their new status. The shared rules ("") change no
// application: each takes its tag type when it is next rated.
TRatingRun UpdateAppsFromTagAssignments(const QString &AccNmbr);
// National IDs from the tag series (of the account, or "" the shared ones): a 15-digit number
// goes to FRFIDAIN, any other to FAMIDCOD; the status is rated again with the new ID.
TRatingRun UpdateAppsFromTagSeries(const QString &AccNmbr);
// The status of every pending application of the tag type.
TRatingRun UpdateAppsFromTagTypes(const QString &TypNmbr);

// One error box for the run's reports (at most ten distinct texts), when it has any.
void ShowPropagationErrors(QWidget *Parent, const TRatingRun &Run);

// Installs the routines above as the settings screens' propagation (rules/SettingsPropagation.h):
// each runs under the progress monitor ("Please Wait!") when a screen is up, and shows its
// errors once.
void InstallPropagation();
