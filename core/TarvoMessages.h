#pragma once
// The program's message boxes and input dialogs, with a seam through which tests answer
// them without a modal loop (the next answers are queued; every box shown is recorded).

#include <QList>
#include <QString>
#include <optional>

class QWidget;
class QSqlError;

inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

// Question box, caption "Tarvo ID Confirmation"; returns 6 for Yes, 7 for No.
int YesNoMessage(QWidget *parent, const QString &msg);
// Information box, caption "Tarvo ID Message".
void InfoMessage(QWidget *parent, const QString &msg);
// Error box, caption "Tarvo ID Message".
void ErrorMessage(QWidget *parent, const QString &msg);
// A plain box without an icon, for the few start-up warnings.
void PlainMessage(QWidget *parent, const QString &msg);

// Whether the engine refused because another transaction changed or holds the row (a lock
// conflict, an update conflict, a deadlock or the lock time-out).
bool IsLockConflict(const QSqlError &Error);
// A caught database error: the box shows the message and the engine's text (after a sentence in
// the user's language when another computer holds the data), and the log gets the message and
// the engine's text.
void ReportDbError(QWidget *parent, const QString &message, const QSqlError &error);

// While one lives, error boxes are not shown: their texts are collected (a database error is
// still logged at once), so that a batch can tell them once at its end. Scopes nest; the
// innermost collects.
class TCollectedErrors {
public:
    TCollectedErrors();
    ~TCollectedErrors();
    TCollectedErrors(const TCollectedErrors &) = delete;
    TCollectedErrors &operator=(const TCollectedErrors &) = delete;
    static TCollectedErrors *Active();
    void add(const QString &msg);
    const QList<QString> &texts() const { return m_texts; }
    // One error box with the distinct texts (at most ten, and how many more), when any.
    void showOnce(QWidget *parent) const { Show(parent, m_texts); }
    static void Show(QWidget *parent, const QList<QString> &texts);

private:
    QList<QString> m_texts;
    TCollectedErrors *m_outer = nullptr;
};

// The wait cursor for the length of an operation; release() takes it away before a message box.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor() { release(); }
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;
    void release();

private:
    bool m_on = true;
};

// One-line input dialog; OK puts the text into value and returns true.
bool TQInputQuery(const QString &caption, const QString &prompt, QString &value);

// File dialogs of the program.
QString TarvoOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString TarvoSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString TarvoExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);

namespace DialogSeam {
enum class Kind { YesNo, Info, Error, Plain, Input, File };
struct Shown {
    Kind kind;
    QString caption;
    QString text;
};
// While enabled no dialog is shown: answers come from the queues, and an empty queue gives
// No, Cancel or an empty file name.
void setEnabled(bool on);
bool enabled();
void setNextAnswer(int yesNo);
void setNextInput(std::optional<QString> text); // nullopt cancels
void setNextFileName(const QString &name);
QList<Shown> &shown();
void clear();
} // namespace DialogSeam
