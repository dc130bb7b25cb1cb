#pragma once
// The "Applications Submission" screen: one herd account's pending applications, how many are
// ready, which incomplete ones to include, how to send them (internet transfer, or files saved
// to a folder for e-mail or disk), the user's message and how test forms come back; then the
// submission run (SubmissionRun.h) and its result page.
//
// Opened from the main menu's Submit item: one instance, created on first use and shown beside
// the main window; it starts on the account in PActNmbr.

#include "SubmissionRun.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TFrmSubmitApps;
}
class QCloseEvent;
class QStatusBar;

class TFrmSubmitApps : public QWidget {
    Q_OBJECT
public:
    explicit TFrmSubmitApps(QWidget *parent = nullptr);
    ~TFrmSubmitApps() override;

    // "&Edit Profile" puts the account into PActNmbr and calls this to show the herd account
    // screen (the main window sets it to its own instance); without it the screen opens one.
    static inline std::function<void()> OpenAccountProfile;
    // "&Display Requested Test Form": opens a text file in the system's text editor.
    static inline std::function<bool(const QString &Path)> OpenTextFile;
    // The internet path (the run, the upload and the update check), wired with the FTP
    // exchange; "&Transmit" stays disabled while there is none.
    static inline std::function<void(TFrmSubmitApps &Screen)> Transmit;

    // What the screen shows.
    QString AccNmbr() const;
    const TSubmitCounts &Counts() const { return m_counts; }
    int VTotApps() const;
    const TSubmissionFileNames &FileNames() const { return m_names; }
    int SubType() const { return m_subType; }
    bool ResultShown() const;
    // The packing-slip-printed flag a run records (VSlipPrt).
    bool SlipPrinted() const { return m_slipPrt; }
    const TSubmissionOutcome &LastOutcome() const { return m_outcome; }
    // The choices of a run as the controls hold them (the folder for a save).
    TSubmitOptions RunOptions(const QString &Folder = QString()) const;
    // Runs the submission with the progress window and shows the result (or, with TellFailure,
    // tells the failure); used by both methods.
    bool ProcessApplications(const TSubmitOptions &Options, bool TellFailure = true);
    QStatusBar *StatusBar() const;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private Q_SLOTS:
    void cbxAccountsChange(int index);
    void ckbIncludeClick();
    void rbtMethodClick();
    void rbtTestFormsClick();
    void edtEMailChange();
    void btnEditProfileClick();
    void btnTransmitClick();
    void btnCustomLocationClick();
    void btnDisplayTestsClick();
    void btnPrintSlipClick();
    void btnExitClick();

private:
    void FormCreate();
    void DisplaySubmitSet();
    // The accounts, the next number and the counts as stored now (another computer may have
    // changed them), the choices on screen kept.
    void ReloadStored();
    void DisplayMessageClick();
    void DrawMessages();
    void UpdateButtons();
    void CheckEMail();
    bool TestsRequested() const { return m_counts.WantTsts > 0; }
    bool EMailReady() const;
    void DisplayResult();
    void RetranslateTexts();

    std::unique_ptr<Ui::TFrmSubmitApps> ui;
    TSubmitSet m_set;
    TSubmitCounts m_counts;
    TSubmissionFileNames m_names;
    TSubmissionOutcome m_outcome;
    int m_sequent = 1;
    int m_subType = SubTypeInternet;
    bool m_slipPrt = false;
    bool m_running = false;
    bool m_transmitting = false; // the Transmit hook is at work (connect, run, upload, updates)
    bool m_closed = false;
    int m_filling = 0;
};

// The internet path as the screen runs it (Transmission.cpp): connect to the association's
// server, run the submission with the screen's choices, upload its files, check for updates.
// The main window installs it as TFrmSubmitApps::Transmit.
void TransmitFromScreen(TFrmSubmitApps &Screen);
