#pragma once
// Small controls of the entry screen: a date field with its calendar button and pop-up
// calendar, a validator that turns what is typed into upper case, and the helpers that fill
// and read its lists (the code of an entry is its item data).

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

class QAction;
class QComboBox;
class QTabWidget;
class QCalendarWidget;
class QFrame;

// A date edit: the date is typed in the short date format (MM/DD/YYYY) or picked from a pop-up
// calendar that its button toggles. Keys: Backspace, Enter and the editing keys always; of the
// characters only digits and the date separators ("/" and "."), and only while the text
// (without the selected part, which the key replaces) is shorter than 10 characters.
class TDateButtonEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDateButtonEdit(QWidget *parent = nullptr);
    ~TDateButtonEdit() override;

    static constexpr int MaxDateLength = 10;
    static constexpr QSize CalendarSize{215, 160};

    // The calendar button (disabled with the field, shown greyed then).
    QAction *CalendarAction() const { return m_button; }
    // The date of the text: a null date for empty text; *Ok false when the text is not a date.
    QDate Date(bool *Ok = nullptr) const;
    void SetDate(const QDate &Date);

    // The pop-up calendar below the field, opened on At.
    void ShowCalendar(const QDate &At);
    void HideCalendar();
    bool CalendarVisible() const;
    QCalendarWidget *Calendar() const { return m_calendar; }

Q_SIGNALS:
    // The button was pressed while the field is enabled (the owner decides where the calendar
    // opens, or says what is wrong with the text).
    void CalendarButtonClicked();
    // A day was picked in the calendar: it is in the field now.
    void DatePicked(const QDate &Date);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Pick(const QDate &Date);

    QAction *m_button = nullptr;
    QPointer<QFrame> m_popup;
    QCalendarWidget *m_calendar = nullptr;
};

// Turns what is typed into upper case.
class TUpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    explicit TUpperCaseValidator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};

// Fills Combo with Names, each keeping its code as item data; the chosen code stays chosen.
void FillCodes(QComboBox *Combo, const QStringList &Names, const QStringList &Codes);
// Fills Combo with Items; the chosen index stays chosen while it exists.
void FillItems(QComboBox *Combo, const QStringList &Items);
// Chooses the entry of Code (none for an empty or unknown code).
void SelectCode(QComboBox *Combo, const QString &Code);
// The code of the chosen entry, "" when none.
QString CodeOf(const QComboBox *Combo);
// Chooses Index, or none outside the list.
void SetIndex(QComboBox *Combo, int Index);

// A screen of another library, one instance: the open one is brought forward.
template <class Screen> Screen *OpenShared()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *screen = qobject_cast<Screen *>(w)) {
            screen->show();
            screen->raise();
            screen->activateWindow();
            return screen;
        }
    auto *screen = new Screen(nullptr);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

// The entry screen's fields stand on the pages of a tab widget. Tab and Shift+Tab (and Enter
// where it moves like Tab) from the last field of a page go on to the next field in the tab
// order on the page that holds it, so a record is typed from the first field to the last
// without reaching for the mouse.
class TPageFocus : public QObject {
public:
    explicit TPageFocus(QTabWidget *Pages);
    // Brings forward the page that holds Field (nothing when no page holds it).
    void ShowPageOf(const QWidget *Field) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int PageOf(const QWidget *Field) const;
    QTabWidget *m_pages;
};
