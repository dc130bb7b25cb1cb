#pragma once
// The entry aids of the manual entry screen: dates typed or picked from a calendar that opens on
// a sensible day, sire codes that are part of several codes (the sire list is offered) or new
// to the user's list (offered for adding), the hints in the status bar, the focus highlight,
// and the check of a field when it is left. They work on the screen's controls and ask the
// screen, through THost, for what belongs to the record (its refresh, buttons and states).

#include <QColor>
#include <QDate>
#include <QObject>
#include <functional>

namespace Ui {
class TFrmManualApps;
}
class QWidget;
class QTimer;
class TDateButtonEdit;
class TEntryRefresh;

class TEntryAids : public QObject {
    Q_OBJECT

public:
    // What the aids ask of the screen.
    struct THost {
        std::function<void(QWidget *)> FieldChanged; // the refresh after a field changed
        std::function<void()> UpdateButtons;
        std::function<void(int, const QString &)> OpenSireList; // sire field 1 or 2, the code typed
        std::function<void()> LoadSiresBox;                     // the sire fields' lists again
        std::function<bool()> ShowsData;                        // a record (or a new one) is shown
        std::function<bool()> Pending;                          // it can be changed
        std::function<bool()> NewRecord;
        std::function<bool()> Busy; // the screen refreshes or has closed: exits are not judged
        bool Editable() const { return Pending() && ShowsData(); }
    };

    TEntryAids(QWidget *Screen, Ui::TFrmManualApps *Ui, TEntryRefresh &Refresh, int &Filling, THost Host);

    static QColor HighlightColour() { return QColor(235, 208, 169); }
    // The day the calendar of a date field opens on when the field is empty.
    QDate GetDefaultDateForCalendar(TDateButtonEdit *Edit) const;

    int ThisBtn = 0; // the sire field that sent the user to the sire list: 1 service, 2 previous
    bool MultipleSiresFound = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SireTyping(int Which);
    void SireIsSelected(int Which);
    void SireExit(int Which, bool UserAction);
    void DateChange(TDateButtonEdit *Edit);
    void DateExit(TDateButtonEdit *Edit);
    void ShowCalendar(TDateButtonEdit *Edit);
    void FieldExit(QWidget *Field, Qt::FocusReason Reason);

    Ui::TFrmManualApps *ui;
    QWidget *m_screen;
    TEntryRefresh &m_refresh;
    int &m_filling;
    THost m_host;
    QTimer *timerForTransferTypeDates = nullptr;
};
