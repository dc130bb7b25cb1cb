#pragma once
// The Backup and Restore screen: one screen in two modes, chosen by the menu item that opens it.

#include <QWidget>
#include <memory>

namespace Ui {
class TFrmBackupRestore;
}
struct TToolRun;

class TFrmBackupRestore : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Backup, Restore };
    explicit TFrmBackupRestore(QWidget *parent = nullptr);
    ~TFrmBackupRestore() override;

    void SetMode(Mode mode);
    Mode CurrentMode() const { return m_mode; }
    bool Running() const { return m_running; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void btnStartBackupClick();
    void btnStartRestoreClick();

private:
    void FormShow();
    void Retranslate();
    void StartRun(const QString &status, const char *logLine);
    void EndRun(const TToolRun &run, bool backup);
    void AddLine(const QString &line);

    std::unique_ptr<Ui::TFrmBackupRestore> ui;
    Mode m_mode = Mode::Backup;
    bool m_running = false;
    bool m_done = false;
    bool m_closed = false;
    // The texts the last run left, kept across a change of language.
    const char *m_status = nullptr;
    const char *m_message = nullptr;
    QString m_kept; // after a restore: the file that holds the database from before it
};
