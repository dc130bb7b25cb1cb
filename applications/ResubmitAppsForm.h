#pragma once
// "Re-Submit Calf Applications": the submitted applications of every account in a check list,
// the review's selection checked; choosing a submission checks the applications of its account
// sent then, choosing an account checks all of that account. Re-submit makes each checked copy
// pending again (its dam and the pictures sent with it unsent), one transaction per copy; a key
// already pending is refused and counted as a duplicate. Non-modal and kept on top; one
// instance (FrmResubmitApps).

#include "AppChoiceList.h"
#include "AppReviewModel.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmResubmitApps;
}
class QListWidget;

class TFrmResubmitApps : public QWidget {
    Q_OBJECT
public:
    explicit TFrmResubmitApps(const TReviewKey &Selected, QWidget *parent = nullptr);
    ~TFrmResubmitApps() override;

    int SelectCount() const { return m_choices->Count(); }
    QListWidget *List() const;
    static QString EntryText(const QString &MngmtId, const QString &NationalId, const QString &CalfName,
                             const QDateTime &Submitted, const QString &AccCode);
    // The fixed pattern the submission times are shown in.
    static QString SubmittedText(const QDateTime &When);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate(const TReviewKey &Selected);
    void LoadEntries(const TReviewKey &Selected);
    void UpdateComponents(int Count);
    void cbxDatesChange(int Index);
    void btnResubmitClick();
    void Retranslate();

    std::unique_ptr<Ui::TFrmResubmitApps> ui;
    TAppChoiceList *m_choices = nullptr;
    bool m_closed = false;
    bool m_done = false; // the last run's result stands until the selection changes
};

inline QPointer<TFrmResubmitApps> FrmResubmitApps;
TFrmResubmitApps *OpenResubmitApps(const TReviewKey &Selected);
