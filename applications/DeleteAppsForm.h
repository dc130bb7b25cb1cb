#pragma once
// "Delete Calf Applications": the pending or the submitted applications of every account in a
// check list, the review's selection checked; choosing a submission or an account checks its
// applications. Delete removes each checked application, its pending dam and the pictures it
// leaves behind, one transaction per application; failures are shown once at the end.
// Non-modal and kept on top; one instance (FrmDeleteApps).

#include "AppChoiceList.h"
#include "AppReviewModel.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmDeleteApps;
}
class QListWidget;

class TFrmDeleteApps : public QWidget {
    Q_OBJECT
public:
    // Lists the submitted applications when Submitted, else the pending ones; Selected starts
    // checked.
    TFrmDeleteApps(bool Submitted, const TReviewKey &Selected, QWidget *parent = nullptr);
    ~TFrmDeleteApps() override;

    int SelectCount() const { return m_choices->Count(); }
    QListWidget *List() const;
    // The text of one entry.
    static QString EntryText(const QString &MngmtId, const QString &BarnName, const QString &CalfName,
                             int Status, const QString &AccCode, const QDateTime &Submitted);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate(const TReviewKey &Selected);
    void LoadEntries(const TReviewKey &Selected);
    void UpdateComponents(int Count);
    void cbxDatesChange(int Index);
    void btnDeleteClick();
    void Retranslate();

    std::unique_ptr<Ui::TFrmDeleteApps> ui;
    TAppChoiceList *m_choices = nullptr;
    bool m_submitted;
    bool m_closed = false;
};

inline QPointer<TFrmDeleteApps> FrmDeleteApps;
// Opens the window anew for the page and the application the review shows.
TFrmDeleteApps *OpenDeleteApps(bool Submitted, const TReviewKey &Selected);
