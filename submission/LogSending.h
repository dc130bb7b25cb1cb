#pragma once
// Sending the activity log to the association's FTP server for support (Log Tools).

#include <QString>

class QStatusBar;
class QWidget;

struct SendLogResult {
    bool connected = false; // the server was reached and accepted the login
    bool sent = false;      // the copy on the server has the size of the log sent
    QString note;           // what was shown in the error box; empty when none was shown
};

// Connects to the association's server, enters the folder "tarvotest" and, when the log file
// exists and is not empty, uploads a copy of the flushed log under remoteName (an older copy
// of that name is deleted first) and checks the size of the copy on the server. The FTP
// status goes to statusBar; problems are shown at the end in one error box over parent.
// The transfer runs off the user-interface thread; the window stays live meanwhile.
SendLogResult SendLogFile(QWidget *parent, QStatusBar *statusBar, const QString &remoteName);
