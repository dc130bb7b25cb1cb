#pragma once
// "Calf Application Overview": every application of every account on two pages, the pending
// and the submitted ones, one row per application with its status word (or submission date) in
// front and the first two columns frozen. The grids read a page of rows at a time as they
// scroll; each row carries its own key. From here the user opens an application in the entry
// screen (editable when pending, read-only when submitted), starts a new one, opens the delete,
// resubmit and print windows, and re-rates every pending application (Refresh).
//
// One instance (FrmAppReview). Each activation re-counts both pages and reloads the active one,
// keeping the selected application selected.

#include "AppReviewModel.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmAppReview;
}
class QTableView;
class TReviewGrid;

class TFrmAppReview : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAppReview(QWidget *parent = nullptr);
    ~TFrmAppReview() override;

    // The grids and their models (pending: Submitted false).
    TAppReviewModel *Model(bool Submitted) const;
    // The scrolling part of a page's grid (columns 2 on) and its frozen part (columns 0 and 1).
    QTableView *Grid(bool Submitted) const;
    QTableView *FrozenGrid(bool Submitted) const;
    bool SubmittedPage() const;
    // The selected row of the active page (-1 when none) and its key.
    int SelRow() const;
    TReviewKey SelectedKey() const;
    void SelectRow(int Row);

    // What the grids of the screen next show: the key to select (another screen's choice).
    void ShowKey(const TReviewKey &Key, bool Submitted);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void pgcCalfsAppsChange();
    void LoadApps(bool Submitted);
    void UpdateButtons();
    void AssignGridAndArray();
    void GridEdit();
    void btnNewClick();
    void btnRemoveClick();
    void btnResubmitClick();
    void btnPrintClick();
    void btnRefreshClick();
    void btnHelpClick();
    void ShowProgress(const QString &Text);
    void HideProgress();
    void Retranslate();
    void WatchEntryScreen();

    std::unique_ptr<Ui::TFrmAppReview> ui;
    TReviewGrid *m_grids[2] = {nullptr, nullptr};
    TAppReviewModel *m_models[2] = {nullptr, nullptr};
    TReviewKey m_selected[2]; // the application selected on each page
    bool m_closed = false;
    bool m_shown = false;
    int m_busy = 0;
};

inline QPointer<TFrmAppReview> FrmAppReview;
// Brings the review forward, created on first use.
TFrmAppReview *OpenAppReview();
