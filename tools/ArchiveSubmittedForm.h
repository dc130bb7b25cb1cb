#pragma once
// The archive of submitted applications: store chosen submitted applications into an archive
// file (and delete them from the table), and retrieve archive files back.

#include "ArchiveFiles.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TFrmArchiving;
}
class QListWidget;

class TFrmArchiving : public QWidget {
    Q_OBJECT
public:
    explicit TFrmArchiving(QWidget *parent = nullptr);
    ~TFrmArchiving() override;

    // The archive file of a typed name: the program folder's Archive/NAME.tvr.
    static QString ArchivePath(const QString &name);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void tbsStoreShow();
    void tbsRetrieveShow();
    void cbxSubmittedDatesStoChange();
    void cbxStoreAccountsChange();
    void edtFileNameChange(const QString &text);
    void btnStoreClick();
    void btnRetrieveClick();

private:
    void FillAllLists();
    void UpdateComponents();
    void CheckAll(QListWidget *list, bool on);
    int SelectCount() const;

    std::unique_ptr<Ui::TFrmArchiving> ui;
    QList<TStoredApp> m_apps;     // parallel to the entries of clbStored
    QStringList m_accountNumbers; // parallel to the entries of cbxStoreAccounts
    QString DateStrg;
    QString AcctDesc;
    bool m_filling = false;
    bool m_closed = false;
};
