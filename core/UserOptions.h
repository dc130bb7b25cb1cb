#pragma once
// The user's five preferences: stored in the single row of USER_OPTIONS (FOPTSKEY '1'),
// loaded into these process-wide values when the main window is created, edited on the
// User Options screen. Screens read the values at the moment they need them.

#include <QSqlError>
#include <optional>

inline bool HighLite = false; // FHILIGHT: highlight the focused input field
inline bool ConfDele = false; // FCONFDEL: ask before deleting records
inline bool AskCommt = false; // FCONFCOM: ask before saving changed records
inline bool ResizeSc = false; // FMAXSCRN: screens fill the screen above the taskbar
inline bool UseEnter = false; // FENTRTAB: Enter moves to the next field

struct TUserOptions {
    bool HighLite = false;
    bool ConfDele = false;
    bool AskCommt = false;
    bool ResizeSc = false;
    bool UseEnter = false;

    bool operator==(const TUserOptions &) const = default;
    // The settings the program is delivered with: on, on, on, on, off.
    static TUserOptions Original() { return {true, true, true, true, false}; }
    // The values now in effect (the globals above).
    static TUserOptions Current();
};

// The stored row; nullopt when the table holds no row or cannot be read (the error, if
// any, is returned through error).
std::optional<TUserOptions> ReadUserOptions(QSqlError *error = nullptr);
// Writes the row (inserted when missing) and commits at once; false with the error otherwise
// (nothing is kept then).
bool StoreUserOptions(const TUserOptions &options, QSqlError *error = nullptr);

// Puts the values into the globals and makes them take effect at once.
void SetUserOptions(const TUserOptions &options);
// Reads the stored row into the globals (all off without a row); a read error is shown and
// logged. Without a connection nothing is read and the globals keep their values.
void LoadUserOptions();

// Makes the current values take effect: the progress monitor's size, the Log Tools screen's
// maximise answer, and the application-wide Enter-as-Tab filter (installed once; it reads
// UseEnter at every key press).
void ApplyUserOptions();

// Whether Enter, pressed in widget w, moves the focus on (UseEnter on, and w is neither a
// multi-line editor, nor a push button, nor part of a list or grid that handles Enter itself).
class QWidget;
bool EnterMovesFocus(const QWidget *w);
