#include "UserOptions.h"

#include "LogManagementForm.h"
#include "ProgressMonitorForm.h"
#include "TarvoDataModule.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {
// Enter moves the focus to the next field, on every screen of the program, while UseEnter
// is on. Installed once on the application, so screens need nothing of their own.
class TEnterAsTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !UseEnter)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // Only the widget that has the focus, not its parents when it passes the key on.
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || w != QApplication::focusWidget() || !EnterMovesFocus(w))
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &tab);
        return true;
    }
};
} // namespace

TUserOptions TUserOptions::Current()
{
    return {::HighLite, ::ConfDele, ::AskCommt, ::ResizeSc, ::UseEnter};
}

std::optional<TUserOptions> ReadUserOptions(QSqlError *error)
{
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return std::nullopt;
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec("Select FHILIGHT, FCONFDEL, FCONFCOM, FMAXSCRN, FENTRTAB From USER_OPTIONS")) {
        if (error)
            *error = q.lastError();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return TUserOptions{ReadFlag(q.value(0)), ReadFlag(q.value(1)), ReadFlag(q.value(2)), ReadFlag(q.value(3)),
                        ReadFlag(q.value(4))};
}

bool StoreUserOptions(const TUserOptions &o, QSqlError *error)
{
    if (!DmdTarvoData)
        return false;
    // A table without its row gets one, so the next start finds what was chosen.
    const bool ok = DmdTarvoData->execSql(
        "Update or Insert Into USER_OPTIONS (FOPTSKEY, FHILIGHT, FCONFDEL, FCONFCOM, FMAXSCRN, FENTRTAB) "
        "Values (:FOPTSKEY, :FHILIGHT, :FCONFDEL, :FCONFCOM, :FMAXSCRN, :FENTRTAB) Matching (FOPTSKEY)",
        {{"FOPTSKEY", "1"},
         {"FHILIGHT", WriteBoolean(o.HighLite)},
         {"FCONFDEL", WriteBoolean(o.ConfDele)},
         {"FCONFCOM", WriteBoolean(o.AskCommt)},
         {"FMAXSCRN", WriteBoolean(o.ResizeSc)},
         {"FENTRTAB", WriteBoolean(o.UseEnter)}},
        error);
    if (!ok) {
        DmdTarvoData->rollback();
        return false;
    }
    return DmdTarvoData->hardCommit();
}

void SetUserOptions(const TUserOptions &o)
{
    ::HighLite = o.HighLite;
    ::ConfDele = o.ConfDele;
    ::AskCommt = o.AskCommt;
    ::ResizeSc = o.ResizeSc;
    ::UseEnter = o.UseEnter;
    ApplyUserOptions();
}

void LoadUserOptions()
{
    if (!DmdTarvoData || !DmdTarvoData->connected()) {
        ApplyUserOptions();
        return;
    }
    QSqlError error;
    const auto stored = ReadUserOptions(&error);
    if (error.isValid())
        ReportDbError(nullptr, "Errors trying to Open USER OPTIONS TABLE for Loading Preferences.", error);
    SetUserOptions(stored.value_or(TUserOptions{}));
}

void ApplyUserOptions()
{
    TFrmProgressMonitor::LargeSize = ::ResizeSc;
    TFrmLogManagement::MaximizePreference = [] { return ::ResizeSc; };
    static QObject *enterAsTab = nullptr;
    if (!enterAsTab && qApp) {
        enterAsTab = new TEnterAsTab(qApp);
        qApp->installEventFilter(enterAsTab);
    }
}

bool EnterMovesFocus(const QWidget *w)
{
    if (!::UseEnter || !w)
        return false;
    // Push buttons take Enter as their click; check boxes and radio buttons are fields.
    if (qobject_cast<const QPushButton *>(w) || qobject_cast<const QMenu *>(w) ||
        qobject_cast<const QMenuBar *>(w))
        return false;
    // Multi-line editors take Enter as a line break; lists, grids and open drop-down lists
    // take it as their own command (also the editor of a grid cell).
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const QPlainTextEdit *>(p) || qobject_cast<const QTextEdit *>(p) ||
            qobject_cast<const QAbstractItemView *>(p))
            return false;
        if (p->isWindow())
            break;
    }
    return true;
}
