/*
 * Provides the entry aids of the manual applications screen. A TEntryAids object is parented to
 * the screen, connects to its sire combo boxes and date fields, and filters focus and mouse events
 * of its edits, combo boxes, buttons and a few labels. The handlers of typing, choosing and
 * leaving a field return at once while the shared counter m_filling is above zero, so changes made
 * while the screen fills its fields, or inside a TCountedScope, are not taken as the user's. Their
 * results go to the screen through THost (FieldChanged, UpdateButtons, OpenSireList and the rest),
 * while colours and messages come from the shared TEntryRefresh and its ErrMsgs. Dialogs, lists
 * and focus moves started from a field exit are deferred with zero-time single shots, so they run
 * after the focus change under way.
 */
#include "EntryAids.h"
#include "ui_ManualApplicationsForm.h"

#include "EntryRefresh.h"
#include "EntryWidgets.h"
#include "ManualApplications.h"
#include "accounts/NewServiceSireForm.h"
#include "accounts/Sires.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "core/UserOptions.h"
#include "rules/ApplicationState.h"
#include "rules/Identifiers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QStatusBar>
#include <QTimer>

TEntryAids::TEntryAids(QWidget *Screen, Ui::TFrmManualApps *Ui, TEntryRefresh &Refresh, int &Filling,
                       THost Host)
    : QObject(Screen), ui(Ui), m_screen(Screen), m_refresh(Refresh), m_filling(Filling),
      m_host(std::move(Host))
{
    // Single-shot, 200 ms: after a transfer-type date is left the dates are recoloured at once and
    // again when this fires; restarting it within the interval still gives one recolouring.
    timerForTransferTypeDates = new QTimer(this);
    timerForTransferTypeDates->setObjectName(QStringLiteral("timerForTransferTypeDates"));
    timerForTransferTypeDates->setSingleShot(true);
    timerForTransferTypeDates->setInterval(200);
    connect(timerForTransferTypeDates, &QTimer::timeout, this, [this] { m_refresh.RecolourTransferDates(); });

    // Sires.
    connect(ui->cbxSire, &QComboBox::editTextChanged, this, [this] { SireTyping(1); });
    connect(ui->cbxPreviousSire, &QComboBox::editTextChanged, this, [this] { SireTyping(2); });
    connect(ui->cbxSire, &QComboBox::activated, this, [this] { SireIsSelected(1); });
    connect(ui->cbxPreviousSire, &QComboBox::activated, this, [this] { SireIsSelected(2); });
    // Return in a sire's edit counts as choosing it, as picking it from the list does.
    connect(ui->cbxSire->lineEdit(), &QLineEdit::returnPressed, this, [this] { SireIsSelected(1); });
    connect(ui->cbxPreviousSire->lineEdit(), &QLineEdit::returnPressed, this, [this] { SireIsSelected(2); });

    // Dates.
    for (TDateButtonEdit *d : {ui->bedtBirthDate, ui->bedtServiceDate, ui->bedtPreviousServiceDate,
                               ui->bedtRecoveryDate, ui->bedtTransferDate, ui->bedtAspirationDate}) {
        // Every change of a date's text goes to DateChange; the calendar button opens ShowCalendar
        // for that same field.
        connect(d, &QLineEdit::textChanged, this, [this, d] { DateChange(d); });
        connect(d, &TDateButtonEdit::CalendarButtonClicked, this, [this, d] { ShowCalendar(d); });
    }

    // Hints in the status bar, the focus highlight, the exits and the labels of the dates.
    for (QWidget *w : Screen->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
            qobject_cast<QAbstractButton *>(w))
            w->installEventFilter(this);
    }
    // These labels get the filter for mouse releases, the group box for mouse moves.
    for (QWidget *label : std::initializer_list<QWidget *>{ui->lblRecoveryDate, ui->lblTransferDate,
                                                           ui->lblAspirationDate, ui->gbxTransferType})
        label->installEventFilter(this);
    // Needed for MouseMove to arrive over the group box without a button held.
    ui->gbxTransferType->setMouseTracking(true);
}

// The description no longer fits what is being typed, so it is cleared; the code itself is judged
// when the field is left.
void TEntryAids::SireTyping(int Which)
{
    if (m_filling > 0)
        return;
    (Which == 1 ? ui->lblSireDescription : ui->lblPreviousSireDescription)->clear();
    ThisBtn = Which;
    m_host.UpdateButtons();
}

void TEntryAids::SireIsSelected(int Which)
{
    // Choosing counts only on a record that is shown and can be changed.
    if (m_filling > 0 || !m_host.Editable())
        return;
    ThisBtn = Which;
    m_host.FieldChanged(Which == 1 ? ui->cbxSire : ui->cbxPreviousSire);
}

// The code is upper-cased and looked up in order: exact in the user list; else exact and unique in
// the master list; else, when it is contained in any code of either list, the sire list is
// offered. A code found twice in the master list is not taken and so reaches the containment
// count.
void TEntryAids::SireExit(int Which, bool UserAction)
{
    QComboBox *field = Which == 1 ? ui->cbxSire : ui->cbxPreviousSire;
    const QString text = field->currentText().trimmed().toUpper();
    // Empty or read-only: the refresh still runs, with no look-up.
    if (text.isEmpty() || !m_host.Editable()) {
        m_host.FieldChanged(field);
        return;
    }
    ThisBtn = Which;
    MultipleSiresFound = false;
    const bool inUser = FoundSire(text, UserSiresTable);
    const bool inMaster =
        !inUser && FoundSire(text, MasterSiresTable) && GetSireCount(text, MasterSiresTable) == 1;
    if (!inUser && !inMaster &&
        GetSireCountContaining(text, UserSiresTable) + GetSireCountContaining(text, MasterSiresTable) > 0) {
        // Part of several codes: the user picks the sire from the lists.
        MultipleSiresFound = true;
        m_host.FieldChanged(field);
        if (UserAction)
            QTimer::singleShot(0, this, [this, Which, text] { m_host.OpenSireList(Which, text); });
        return;
    }
    // Only for a new record whose code is not in the user list and is a valid NAAB ID or all
    // digits: a NAAB ID goes in expanded as the NAAB code, digits go in as the registration
    // number.
    if (m_host.NewRecord() && !inUser && (IsValidNAABID(text) || IsNumerical(text))) {
        // A sire the user's list does not have is offered for adding.
        const bool naab = IsValidNAABID(text);
        AddNewSire(naab ? ExpandNAAB(text) : QString(), naab ? QString() : text, m_screen);
        TFrmNewSire::VNewRecd = true;
        // With TranSire set, the sire table is updated through a form that is never shown and the
        // sire boxes are reloaded at once; otherwise only a user exit opens the new sire form,
        // later.
        if (TranSire) {
            TFrmNewSire adder;
            adder.UpdateSiresTable();
            m_host.LoadSiresBox();
        } else if (UserAction) {
            QTimer::singleShot(0, this, [] {
                // The flag is set again at the moment the shared form is opened.
                TFrmNewSire::VNewRecd = true;
                OpenShared<TFrmNewSire>();
            });
        }
    }
    // Every path that gets this far ends with the field's refresh.
    m_host.FieldChanged(field);
}

void TEntryAids::DateChange(TDateButtonEdit *Edit)
{
    if (m_filling > 0 || m_host.Busy())
        return;
    bool ok = true;
    // Date reports through ok whether the text could be read at all.
    Edit->Date(&ok);
    if (!ok) {
        // Nothing is marked while typing; DateExit reports the text when the field is left.
        m_host.UpdateButtons(); // half a date: judged when the field is left
        return;
    }
    m_host.FieldChanged(Edit);
}

void TEntryAids::DateExit(TDateButtonEdit *Edit)
{
    if (!m_host.ShowsData())
        return;
    bool ok = true;
    const QDate date = Edit->Date(&ok);
    // Embryo dates keep their text as typed; the others are rewritten in the short date form when
    // they differ.
    const bool embryo =
        Edit == ui->bedtRecoveryDate || Edit == ui->bedtTransferDate || Edit == ui->bedtAspirationDate;
    if (!ok) {
        const QString message = QCoreApplication::translate(
            "TFrmManualApps", "Invalide date or date format: Please Use 'MM/DD/YYYY' as date format");
        if (m_host.Pending())
            m_host.FieldChanged(Edit); // marks the field and its slot
        // An unreadable birth date is reported as an error, any other date as information.
        if (Edit == ui->bedtBirthDate)
            ErrorMessage(m_screen, message);
        else
            InfoMessage(m_screen, message);
        // Focus goes back to the field after the focus change under way has finished.
        QTimer::singleShot(0, Edit, [Edit] { Edit->setFocus(Qt::OtherFocusReason); });
        return;
    }
    if (!embryo && date.isValid() && Edit->text() != ShortDateText(date)) {
        // Raising m_filling makes DateChange ignore the text change SetDate causes.
        TCountedScope quiet(m_filling);
        Edit->SetDate(date);
    }
    if (!m_host.Pending())
        return;
    m_host.FieldChanged(Edit);
    if (Edit == ui->bedtBirthDate) {
        // After the refresh, a message in slot 2 is shown as an error and focus is brought back to
        // the birth date.
        if (!m_refresh.ErrMsgs[2].isEmpty()) {
            ErrorMessage(m_screen, LongHint(m_refresh.ErrMsgs[2]).toString());
            QTimer::singleShot(0, Edit, [Edit] { Edit->setFocus(Qt::OtherFocusReason); });
        }
    } else if (Edit == ui->bedtServiceDate) {
        // Only when slot 10 holds the first ServiceDate message is it shown; any other message
        // there is not shown on exit.
        if (m_refresh.ErrMsgs[10] == FieldMessage(AppField::ServiceDate, 1))
            InfoMessage(m_screen, LongHint(m_refresh.ErrMsgs[10]).toString());
        Edit->HideCalendar();
    } else if (Edit == ui->bedtPreviousServiceDate) {
        if (!m_refresh.ErrMsgs[12].isEmpty())
            InfoMessage(m_screen, LongHint(m_refresh.ErrMsgs[12]).toString());
        Edit->HideCalendar();
    } else {
        // Other dates are recoloured now and again when the timer fires.
        m_refresh.RecolourTransferDates();
        timerForTransferTypeDates->start();
    }
}

// From the birth day B: the service date opens at B − 270 days, the previous service date at B −
// 290 when the service date is a readable date (else today), the embryo dates at B − 244; the
// birth date itself, or any field while B is unreadable, opens at today.
QDate TEntryAids::GetDefaultDateForCalendar(TDateButtonEdit *Edit) const
{
    bool ok = true;
    const QDate birth = ui->bedtBirthDate->Date(&ok);
    if (Edit == ui->bedtBirthDate || !birth.isValid())
        return QDate::currentDate();
    if (Edit == ui->bedtServiceDate)
        return birth.addDays(-270);
    if (Edit == ui->bedtPreviousServiceDate) {
        const QDate service = ui->bedtServiceDate->Date(&ok);
        return service.isValid() ? birth.addDays(-290) : QDate::currentDate();
    }
    return birth.addDays(-244); // recovery, transfer and aspiration dates
}

void TEntryAids::ShowCalendar(TDateButtonEdit *Edit)
{
    bool ok = true;
    QDate at = Edit->Date(&ok);
    // Unreadable text is cleared without a refresh, marked incomplete and the field given focus;
    // no calendar opens.
    if (!ok) {
        InfoMessage(m_screen, QCoreApplication::translate("TFrmManualApps", "Please enter a valid date"));
        {
            TCountedScope quiet(m_filling);
            Edit->clear();
        }
        m_refresh.SetFieldColour(Edit, QColor::fromRgb(IncompleteColour));
        Edit->setFocus();
        return;
    }
    // A birth date with a message in slot 2 is reset to today, and the calendar opens there.
    if (Edit == ui->bedtBirthDate && !m_refresh.ErrMsgs[2].isEmpty()) {
        Edit->SetDate(QDate::currentDate());
        at = QDate::currentDate();
    }
    if (!at.isValid())
        at = GetDefaultDateForCalendar(Edit);
    Edit->ShowCalendar(at);
}

void TEntryAids::FieldExit(QWidget *Field, Qt::FocusReason Reason)
{
    if (m_filling > 0 || m_host.Busy())
        return;
    // Leaving for another window or a pop-up is not leaving the field.
    if (Reason == Qt::ActiveWindowFocusReason || Reason == Qt::PopupFocusReason)
        return;
    if (auto *date = qobject_cast<TDateButtonEdit *>(Field)) {
        DateExit(date);
    } else if (Field == ui->edtManagementID) {
        m_host.FieldChanged(ui->edtManagementID);
    } else if (Field == ui->cbxSire || Field == ui->cbxPreviousSire) {
        SireExit(Field == ui->cbxSire ? 1 : 2, true);
    }
}

// Status hints prefer the status tip over the tool tip. Only line edits and combo boxes are
// highlighted, and not a line edit inside a combo box, so each field is painted once; on focus out
// it takes back the colour its check gives and is judged. Every event is passed on.
bool TEntryAids::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (w && !w->statusTip().isEmpty())
            ui->StatusBar->showMessage(w->statusTip());
        else if (w && !w->toolTip().isEmpty())
            ui->StatusBar->showMessage(w->toolTip());
        if (w && HighLite && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) &&
            !qobject_cast<QComboBox *>(w->parentWidget()))
            m_refresh.PaintField(w, HighlightColour());
        break;
    case QEvent::FocusOut:
        if (w && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) &&
            !qobject_cast<QComboBox *>(w->parentWidget())) {
            if (HighLite)
                m_refresh.PaintField(w, m_refresh.CheckColour(w));
            FieldExit(w, static_cast<QFocusEvent *>(event)->reason());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == ui->lblRecoveryDate || watched == ui->lblTransferDate ||
            watched == ui->lblAspirationDate)
            m_refresh.RecolourTransferDates();
        break;
    case QEvent::MouseMove:
        if (watched == ui->gbxTransferType)
            m_refresh.SetFieldColour(ui->bedtRecoveryDate,
                                     ErrApp13 == 1 ? QColor::fromRgb(IncompleteColour) : m_refresh.Window);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
