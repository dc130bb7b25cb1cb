#pragma once
// The Log Tools screen: review and print, archive, reset and re-check the activity log.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TFrmLogManagement;
}
class QLabel;
class QStatusBar;
class TFrmLogReport;

class TFrmLogManagement : public QWidget {
    Q_OBJECT
public:
    explicit TFrmLogManagement(QWidget *parent = nullptr);
    ~TFrmLogManagement() override;

    // Whether screens fill the screen above the taskbar (the user's preference). Until the
    // preferences are loaded nobody answers and the screen shows at its normal size.
    static inline std::function<bool()> MaximizePreference;
    // Sends the log to the association's FTP server: the screen (parent of the messages), its
    // status bar (for the FTP status) and the remote name. Set at start-up by the program,
    // which owns the FTP client; without it the Send label stays disabled.
    using LogSender = std::function<void(QWidget *parent, QStatusBar *statusBar, const QString &remoteName)>;
    static inline LogSender SendLog;

    // The archive name of today: "TL" + MM + DD + YY + ".log".
    static QString ArchiveName(const QDate &day);
    QString NewLog;

    QLabel *Label(const QString &objectName) const;
    QStatusBar *StatusBar() const;
    // The viewer once Review/Print has created it.
    TFrmLogReport *Viewer() const;

    // The label handlers, also run by tests.
    void olblPrintLogClick();
    void olblSendLogClick();
    void olblArchiveLogClick();
    void olblResetLogClick();
    void olblSystemCheckClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void UpdateLabels();
    void HotTrack(QLabel *active);
    QList<QLabel *> Labels() const;
    QLabel *Picture(QLabel *label) const;

    std::unique_ptr<Ui::TFrmLogManagement> ui;
    QPointer<TFrmLogReport> FrmLogReport;
    QColor m_defaultColor;
};
