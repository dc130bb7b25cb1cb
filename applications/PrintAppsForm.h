#pragma once
// "Print Calf Applications": the applications of the review's page (pending, or submitted when
// AppStat), checked for printing as an overview or as one registration form per page. Each
// entry keeps the application's key and status as item data; the entry of PActNmbr/PAppCode
// starts checked. Non-modal and kept on top, except while a report is previewed.

#include "ApplicationReports.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TFrmPrintApps;
}
class QListWidgetItem;

class TFrmPrintApps : public QWidget {
    Q_OBJECT
public:
    explicit TFrmPrintApps(QWidget *parent = nullptr);
    ~TFrmPrintApps() override;

    // The keys of the checked entries, in list order.
    QList<TAppKey> CheckedKeys() const;
    int CheckedCount() const { return m_checked; }
    // The text of one entry: management ID, barn name, calf name, status word.
    static QString EntryText(int MngmtId, const QString &BarnName, const QString &CalfName, int Status);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void btnCompleteAppsClick();
    void btnIncompleteAppsClick();
    void btnMissingTagsClick();
    void btnSelectAllClick();
    void btnUnselectAllClick();
    void btnPrintPreviewClick();
    void chlApplicationsChange(QListWidgetItem *item);

private:
    void FormCreate();
    // Fills the list; Keep (after a language change) are checked again, else the shown one.
    void LoadApplications(const QList<TAppKey> *Keep = nullptr);
    void SetByStatus(int Check, int UncheckA, int UncheckB);
    void SetAll(bool Checked);
    void ShowCount();

    std::unique_ptr<Ui::TFrmPrintApps> ui;
    int m_checked = 0;
    bool m_filling = false;
    bool m_closed = false;
};
