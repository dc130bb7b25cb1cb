/*
 * A date line edit, an upper-case validator, combo box helpers and a tab-order filter for the
 * entry screen's fields. The date edit carries a trailing calendar action. When the calendar is
 * shut, the action only emits CalendarButtonClicked, and the receiver decides whether to call
 * ShowCalendar. Picking a day hides the popup, writes the date's text and emits DatePicked. Typed
 * keys are limited to date characters up to MaxDateLength. The combo helpers refill a box with its
 * signals blocked and keep its selection. TPageFocus brings a back page forward when Tab reaches
 * one of its fields.
 */
#include "EntryWidgets.h"

#include "ManualApplications.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A small calendar sheet; the disabled state of the icon greys it.
QIcon CalendarIcon()
{
    // The icon is a 16×16 transparent sheet with a red header strip and a grid of 3 rows (y 8, 10,
    // 12) by 4 dots (x 3, 6, 9, 12).
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(200, 40, 40));
    p.setPen(QColor(90, 90, 90));
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3)
            p.drawPoint(x, y);
    p.end();
    return QIcon(pixmap);
}

// A typed key whose text holds any other character is swallowed.
bool DateCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'/' || c == u'.';
}

} // namespace

TDateButtonEdit::TDateButtonEdit(QWidget *parent) : QLineEdit(parent)
{
    m_button = addAction(CalendarIcon(), QLineEdit::TrailingPosition);
    m_button->setObjectName(QStringLiteral("actCalendar"));
    connect(m_button, &QAction::triggered, this, [this] {
        // A disabled field ignores the action, and an open calendar is closed rather than asked
        // for again.
        if (!isEnabled())
            return;
        if (CalendarVisible()) {
            HideCalendar();
            return;
        }
        Q_EMIT CalendarButtonClicked();
    });
}

TDateButtonEdit::~TDateButtonEdit()
{
    // The popup is built with no parent, so no Qt parent deletes it, and the edit must.
    delete m_popup;
}

QDate TDateButtonEdit::Date(bool *Ok) const
{
    return CustomStrToDate(text(), Ok);
}

void TDateButtonEdit::SetDate(const QDate &Date)
{
    setText(ShortDateText(Date));
}

void TDateButtonEdit::ShowCalendar(const QDate &At)
{
    // The popup is built on the first call and reused after that. Both a click and an activation
    // on a day go to Pick.
    if (!m_popup) {
        m_popup = new QFrame(nullptr, Qt::Popup);
        m_popup->setObjectName(QStringLiteral("frmCalendar"));
        m_popup->setFrameShape(QFrame::Box);
        auto *layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setObjectName(QStringLiteral("calPopup"));
        m_calendar->setGridVisible(true);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        layout->addWidget(m_calendar);
        m_popup->resize(CalendarSize);
        connect(m_calendar, &QCalendarWidget::clicked, this, &TDateButtonEdit::Pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &TDateButtonEdit::Pick);
    }
    // An invalid At, such as an empty or unreadable field, opens the calendar on today.
    m_calendar->setSelectedDate(At.isValid() ? At : QDate::currentDate());
    // The popup is a top-level window, so it is placed in global coordinates, just below the edit.
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
    m_calendar->setFocus();
}

void TDateButtonEdit::HideCalendar()
{
    if (m_popup)
        m_popup->hide();
}

bool TDateButtonEdit::CalendarVisible() const
{
    return m_popup && m_popup->isVisible();
}

void TDateButtonEdit::Pick(const QDate &Date)
{
    HideCalendar();
    // The focus leaves with the popup, so it is given back to the edit before the text is set and
    // DatePicked is emitted.
    setFocus(Qt::OtherFocusReason);
    SetDate(Date);
    Q_EMIT DatePicked(Date);
}

void TDateButtonEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    // Keys with Ctrl, Meta or Alt, and keys that type nothing printable, reach QLineEdit
    // unfiltered.
    if (command || typed.isEmpty() || !typed.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event); // Backspace, Enter, editing and moving keys, shortcuts
        return;
    }
    for (QChar c : typed)
        if (!DateCharacter(c)) {
            event->accept();
            return;
        }
    // Selected text counts as replaced. With 8 characters and 3 of them selected, the field counts
    // as holding 5.
    if (text().size() - selectedText().size() >= MaxDateLength) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

TUpperCaseValidator::TUpperCaseValidator(QObject *parent) : QValidator(parent) {}

QValidator::State TUpperCaseValidator::validate(QString &input, int &) const
{
    // Nothing is ever rejected; input is only upper-cased in place, so "ab1" becomes "AB1".
    input = input.toUpper();
    return Acceptable;
}

void TUpperCaseValidator::fixup(QString &input) const
{
    input = input.toUpper();
}

void FillCodes(QComboBox *Combo, const QStringList &Names, const QStringList &Codes)
{
    // The code, not the index, is kept, so it is reselected wherever it lands. If the code is
    // gone, findData gives -1 and nothing is selected. When there are fewer codes than names, the
    // extra items get empty data.
    const QString code = Combo->currentIndex() >= 0 ? Combo->currentData().toString() : QString();
    const QSignalBlocker blocker(Combo);
    Combo->clear();
    for (int i = 0; i < Names.size(); ++i)
        Combo->addItem(Names.at(i), Codes.value(i));
    Combo->setCurrentIndex(code.isEmpty() ? -1 : Combo->findData(code));
}

void FillItems(QComboBox *Combo, const QStringList &Items)
{
    // The position is kept here; an index past the new list's end becomes -1.
    const int index = Combo->currentIndex();
    const QSignalBlocker blocker(Combo);
    Combo->clear();
    Combo->addItems(Items);
    Combo->setCurrentIndex(index < Combo->count() ? index : -1);
}

void SelectCode(QComboBox *Combo, const QString &Code)
{
    // A blank code clears the selection. Otherwise the trimmed code is looked up.
    Combo->setCurrentIndex(Code.trimmed().isEmpty() ? -1 : Combo->findData(Code.trimmed()));
}

QString CodeOf(const QComboBox *Combo)
{
    return Combo->currentIndex() >= 0 ? Combo->currentData().toString().trimmed() : QString();
}

void SetIndex(QComboBox *Combo, int Index)
{
    Combo->setCurrentIndex(Index >= 0 && Index < Combo->count() ? Index : -1);
}

TPageFocus::TPageFocus(QTabWidget *Pages) : QObject(Pages), m_pages(Pages)
{
    // The pages are changed from the fields (and with Ctrl+Tab), so the tab bar is no stop of its own.
    Pages->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Only children that exist at construction are filtered; fields added later get no filter.
    for (int i = 0; i < Pages->count(); ++i)
        for (QWidget *w : Pages->widget(i)->findChildren<QWidget *>())
            if (w->focusPolicy() & Qt::TabFocus)
                w->installEventFilter(this);
}

int TPageFocus::PageOf(const QWidget *Field) const
{
    // A null field, or one on no page, gives -1.
    for (int i = 0; Field && i < m_pages->count(); ++i)
        if (m_pages->widget(i)->isAncestorOf(Field))
            return i;
    return -1;
}

void TPageFocus::ShowPageOf(const QWidget *Field) const
{
    const int page = PageOf(Field);
    if (page >= 0)
        m_pages->setCurrentIndex(page);
}

bool TPageFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool back =
        key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
    // Plain Tab, Shift+Tab and Backtab are handled; Ctrl+Tab and Alt combinations go on to the tab
    // widget.
    if ((key->key() != Qt::Key_Tab && !back) || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    auto *from = static_cast<QWidget *>(watched);
    // The next stop as the tab order gives it, counting fields of the pages not shown as if
    // their page were. Bringing a page forward moves the focus on its own, so the stop is
    // focused here and the key goes no further.
    for (QWidget *w = back ? from->previousInFocusChain() : from->nextInFocusChain(); w && w != from;
         w = back ? w->previousInFocusChain() : w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || w->focusProxy())
            continue;
        const int page = PageOf(w);
        // A field on a page counts as visible if it would be visible when its page is shown. A
        // stop on the current page or outside the pages is left to Qt's own tab handling.
        if (page < 0 ? w->isVisible() : w->isVisibleTo(m_pages->widget(page))) {
            if (page < 0 || page == m_pages->currentIndex())
                return false;
            m_pages->setCurrentIndex(page);
            w->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
        }
    }
    // A full lap of the focus chain without a stop leaves the key to Qt.
    return false;
}
