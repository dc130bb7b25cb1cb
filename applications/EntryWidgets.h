#pragma once
// Small controls of the entry screen: a date field with its calendar button and pop-up
// calendar, and a validator that turns what is typed into upper case.

#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

class QAction;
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
