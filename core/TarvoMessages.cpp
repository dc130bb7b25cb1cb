/*
 * Routes message boxes, input boxes and file dialogs through one place, so that they can be
 * scripted or suppressed. While the DialogSeam is enabled, each request is recorded in the shown
 * list and answered from queued values instead of a window. After EndUnattended, boxes return No
 * without appearing. ErrorMessage first gives its text to the innermost TCollectedErrors. Those
 * scopes chain through m_outer and activeCollector, so a batch's errors are gathered and then
 * shown once by Show. ReportDbError adds a readable cause for lock conflicts in front of the
 * engine text and logs the message with the engine text.
 */
#include "TarvoMessages.h"
#include "SessionEnd.h"

#include "TarvoLog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QScreen>
#include <QSqlError>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

namespace {
struct SeamState {
    bool enabled = false;
    QQueue<int> answers;
    QQueue<std::optional<QString>> inputs;
    QQueue<QString> fileNames;
    QList<DialogSeam::Shown> shown;
};
SeamState &seam()
{
    static SeamState s;
    return s;
}

QString confirmationCaption()
{
    return QCoreApplication::translate("TarvoMessages", "Tarvo ID Confirmation");
}
QString messageCaption()
{
    return QCoreApplication::translate("TarvoMessages", "Tarvo ID Message");
}

bool unattended = false;

int showBox(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &msg,
            QMessageBox::StandardButtons buttons)
{
    // Once unattended, every box returns No at once. A Yes/No caller therefore reads No, and
    // Ok-only boxes are simply not shown.
    if (unattended)
        return QMessageBox::No;
    QMessageBox box(icon, caption, msg, buttons, parent);
    // With a parent, only that window is blocked; without one, the whole application is.
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    const int result = box.exec();
    QCoreApplication::processEvents(); // pending repaints once the box has gone
    return result;
}

bool seamTake(DialogSeam::Kind kind, const QString &caption, const QString &text)
{
    if (!seam().enabled)
        return false;
    // The request is recorded even when the caller then finds no queued answer.
    seam().shown.append({kind, caption, text});
    return true;
}
} // namespace

namespace DialogSeam {
void setEnabled(bool on)
{
    seam().enabled = on;
}
bool enabled()
{
    return seam().enabled;
}
void setNextAnswer(int yesNo)
{
    seam().answers.enqueue(yesNo);
}
void setNextInput(std::optional<QString> text)
{
    seam().inputs.enqueue(std::move(text));
}
void setNextFileName(const QString &name)
{
    seam().fileNames.enqueue(name);
}
QList<Shown> &shown()
{
    return seam().shown;
}
void clear()
{
    // The enabled flag is left as it is; only queued answers and the record are emptied.
    seam().answers.clear();
    seam().inputs.clear();
    seam().fileNames.clear();
    seam().shown.clear();
}
} // namespace DialogSeam

void EndUnattended()
{
    // The flag is set before rejecting, so any box opened in response to a rejection returns
    // immediately.
    unattended = true;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
            dialog->reject();
}

bool Unattended()
{
    return unattended;
}

int YesNoMessage(QWidget *parent, const QString &msg)
{
    if (seamTake(DialogSeam::Kind::YesNo, confirmationCaption(), msg))
        return seam().answers.isEmpty() ? mrNo : seam().answers.dequeue();
    const int r = showBox(parent, QMessageBox::Question, confirmationCaption(), msg,
                          QMessageBox::Yes | QMessageBox::No);
    return r == QMessageBox::Yes ? mrYes : mrNo;
}

void InfoMessage(QWidget *parent, const QString &msg)
{
    if (seamTake(DialogSeam::Kind::Info, messageCaption(), msg))
        return;
    // Windows kept on top would hide the box: lower them while it is shown.
    QList<QWidget *> lowered;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // setWindowFlag hides a visible window, so show() is needed after changing the flag, both
        // here and when restoring it.
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) {
            w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
            w->show();
            lowered << w;
        }
    }
    showBox(parent, QMessageBox::Information, messageCaption(), msg, QMessageBox::Ok);
    for (QWidget *w : lowered) {
        w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        w->show();
    }
}

TWaitCursor::TWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TWaitCursor::release()
{
    // Restores the cursor only while m_on is set, and then clears it, so a second call restores
    // nothing.
    if (m_on)
        QApplication::restoreOverrideCursor();
    m_on = false;
}

namespace {
TCollectedErrors *activeCollector = nullptr;
}

// Each new scope becomes the active collector and remembers the one before it. The destructor
// restores that earlier collector, so scopes must end in the reverse order of their creation.
TCollectedErrors::TCollectedErrors() : m_outer(activeCollector)
{
    activeCollector = this;
}

TCollectedErrors::~TCollectedErrors()
{
    activeCollector = m_outer;
}

TCollectedErrors *TCollectedErrors::Active()
{
    return activeCollector;
}

void TCollectedErrors::add(const QString &msg)
{
    m_texts.append(msg);
}

void TCollectedErrors::Show(QWidget *parent, const QList<QString> &texts)
{
    // Duplicates are dropped, keeping the order of first occurrence. For example, 14 distinct
    // texts show the first 10 plus "... and 4 more error(s)".
    QStringList distinct;
    for (const QString &t : texts)
        if (!distinct.contains(t))
            distinct.append(t);
    if (distinct.isEmpty())
        return;
    const qsizetype shown = std::min<qsizetype>(distinct.size(), 10);
    QString text = distinct.mid(0, shown).join(QStringLiteral("\n\n"));
    if (distinct.size() > shown)
        text +=
            QStringLiteral("\n\n") +
            QCoreApplication::translate("TarvoMessages", "... and %1 more error(s) (see the activity log).")
                .arg(distinct.size() - shown);
    // Shown through a scope that no longer collects.
    TCollectedErrors *const saved = activeCollector;
    // Clearing the collector makes ErrorMessage show the box instead of adding the text back to a
    // collector.
    activeCollector = nullptr;
    ErrorMessage(parent, text);
    activeCollector = saved;
}

void ErrorMessage(QWidget *parent, const QString &msg)
{
    // A collector takes precedence over both the seam and unattended mode.
    if (activeCollector) {
        activeCollector->add(msg);
        return;
    }
    if (seamTake(DialogSeam::Kind::Error, messageCaption(), msg))
        return;
    showBox(parent, QMessageBox::Critical, messageCaption(), msg, QMessageBox::Ok);
}

void PlainMessage(QWidget *parent, const QString &msg)
{
    const QString caption = QStringLiteral("Tarvo Identification System Ver.6");
    if (seamTake(DialogSeam::Kind::Plain, caption, msg))
        return;
    showBox(parent, QMessageBox::NoIcon, caption, msg, QMessageBox::Ok);
}

bool IsLockConflict(const QSqlError &Error)
{
    const QString text = Error.databaseText() + u'\n' + Error.driverText();
    // The match works on the engine's and driver's text, ignoring case.
    return text.contains(u"lock conflict", Qt::CaseInsensitive) ||
           text.contains(u"update conflicts", Qt::CaseInsensitive) ||
           text.contains(u"deadlock", Qt::CaseInsensitive) ||
           text.contains(u"lock time-out", Qt::CaseInsensitive);
}

void ReportDbError(QWidget *parent, const QString &message, const QSqlError &error)
{
    const QString engine = error.text().trimmed();
    // The engine's words for a row another program holds mean little to a clerk.
    const QString cause =
        IsLockConflict(error)
            ? QCoreApplication::translate("TarvoMessages",
                                          "Another computer is changing the same data; try again in a "
                                          "moment.") +
                  u'\n'
            : QString();
    // The text is built as: the message, a newline, the lock-conflict line if there is one, then
    // the engine text.
    ErrorMessage(parent, message + "\n" + cause + engine);
    TarvoLogError(message, engine);
}

bool TQInputQuery(const QString &caption, const QString &prompt, QString &value)
{
    if (seamTake(DialogSeam::Kind::Input, caption, prompt)) {
        // A queued nullopt stands for Cancel and is consumed; an empty queue also cancels.
        if (seam().inputs.isEmpty() || !seam().inputs.head().has_value()) {
            if (!seam().inputs.isEmpty())
                seam().inputs.dequeue();
            return false;
        }
        // The text is cut to 255 characters, the same limit as the edit field.
        value = seam().inputs.dequeue().value().left(255);
        return true;
    }
    QDialog dlg;
    dlg.setWindowTitle(caption);
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Sized in dialog units from the average width of the 52 letters, as the original.
    const QFontMetrics fm(dlg.font());
    const int avgWidth =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    // For example, an average letter width of 7 px gives a minimum width of 7 * 180 / 4 = 315 px.
    dlg.setMinimumWidth(avgWidth * 180 / 4);
    auto *layout = new QVBoxLayout(&dlg);
    auto *label = new QLabel(prompt, &dlg);
    label->setWordWrap(true);
    auto *edit = new QLineEdit(value, &dlg);
    edit->setMaxLength(255);
    edit->selectAll();
    auto *buttons = new QDialogButtonBox(&dlg);
    QPushButton *ok =
        buttons->addButton(QCoreApplication::translate("TarvoMessages", "&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QCoreApplication::translate("TarvoMessages", "&Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    // adjustSize runs first so that rect() reflects the laid-out size before the box is centred on
    // the primary screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        dlg.adjustSize();
        dlg.move(screen->geometry().center() - dlg.rect().center());
    }
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // value is changed only on OK; a cancel leaves the caller's text as it was.
    value = edit->text();
    return true;
}

static QString seamFileName(const QString &caption, bool *handled)
{
    *handled = seamTake(DialogSeam::Kind::File, caption, QString());
    // If the seam handles the request but no name is queued, the result is "", the same as
    // cancelling the real dialog.
    if (!*handled || seam().fileNames.isEmpty())
        return QString();
    return seam().fileNames.dequeue();
}

QString TarvoOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    bool handled = false;
    const QString name = seamFileName(caption, &handled);
    return handled ? name : QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString TarvoSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    bool handled = false;
    const QString name = seamFileName(caption, &handled);
    return handled ? name : QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString TarvoExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    bool handled = false;
    const QString name = seamFileName(caption, &handled);
    return handled ? name : QFileDialog::getExistingDirectory(parent, caption, dir);
}
