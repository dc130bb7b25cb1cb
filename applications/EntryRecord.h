#pragma once
// The application's values on the entry screen's controls, and the controls read back as the
// columns of APPLICATIONS: the lists the fields choose from, the stored record shown (from the
// application's stored values), the columns to store, the date texts as typed.

#include <QStringList>
#include <QVariantMap>

namespace Ui {
class TFrmManualApps;
}
class TEntryRefresh;
class QObject;

// Fills the lists of countries, breeds, twins, pedigree requests, ID options, tattoos and
// freeze marks and the embryo types, in the current language; choices stay chosen.
void FillEntryLists(Ui::TFrmManualApps &Ui);
// Puts the stored values (V...) on the controls and starts the working copies from them.
void RecordToControls(Ui::TFrmManualApps &Ui, TEntryRefresh &Refresh);
// The controls as the columns of APPLICATIONS (dates as dates, flags as "Y"/"N").
QVariantMap ControlsToRecord(const Ui::TFrmManualApps &Ui, const TEntryRefresh &Refresh);
// The six date fields' texts as typed (text that is not a date counts as a change too).
QStringList EntryDateTexts(const Ui::TFrmManualApps &Ui);
// Empties the stored text values of the application (a new record starts from them).
void ClearRecordTexts();
// The input rules of the fields (digits, upper case, lengths); the aids beside the fields are
// clicked, while Enter and Tab go from field to field. Owner keeps the validators.
void SetUpEntryFields(Ui::TFrmManualApps &Ui, QObject *Owner);
