#pragma once
// The service sire list ("Service Sire List"): the association's master list and the user's own
// list side by side, searched, sorted and shown by long, short or user names. Sires are copied
// from the master list, removed one by one or all at once, added by hand ("Add Unlisted
// &Bull") and edited (TFrmNewSire). The sire picked last is handed back through PSelSire.
//
// Opened from the main menu ("&Service Sires") or from manual entry (ServiceSireOpenForSire):
// one instance, created with new TFrmServiceSire(nullptr) and shown non-modally.

#include "Sires.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmServiceSire;
}
class QStatusBar;
class QTableView;
class QTimer;
class TFrmNewSire;

class TFrmServiceSire : public QWidget {
    Q_OBJECT
public:
    explicit TFrmServiceSire(QWidget *parent = nullptr);
    ~TFrmServiceSire() override;

    TSireListModel *MasterModel() const { return m_master; }
    TSireListModel *UserModel() const { return m_user; }
    // The editor while it is open.
    TFrmNewSire *Editor() const;
    QStatusBar *StatusBar() const;
    // The query the lists show now (search text, fields, names, order).
    TSireListQuery CurrentQuery() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The sire shown in the information panel.
    struct TShownSire {
        bool Valid = false;
        bool User = false; // from the user list
        TSireRecord Sire;
    };

    void FormShow();
    void FormActivate();
    void FormClose();
    void ExecuteQuery(TSireListModel *Model, QTableView *Grid);
    void ExecuteQueries();
    void btnSearchClick();
    void tmrSearchTimer();
    void rgpDisplayPreferenceClick();
    void rgpSortByClick();
    void btnSortOrderClick();
    void MasterSiresGridClick(const QModelIndex &index);
    void UserSiresGridClick(const QModelIndex &index);
    void SelectSire(TSireListModel *Model, int Row);
    void ShowSire();
    void btnAddToUserListClick();
    void btnRemoveFromUserListClick();
    void btnEraseAllClick();
    void btnAddUnlistedClick();
    void btnEditSireClick();
    void btnPrintClick();
    void OpenEditor();
    void ShowSortOrder();

    std::unique_ptr<Ui::TFrmServiceSire> ui;
    TSireListModel *m_master = nullptr;
    TSireListModel *m_user = nullptr;
    QTimer *tmrSearch = nullptr;
    QPointer<TFrmNewSire> m_editor;
    TShownSire m_shown;
    bool m_descending = false;
    bool m_searchArmed = false; // the one search after the first activation is pending
    bool m_open = false;        // shown and not yet closed
};
