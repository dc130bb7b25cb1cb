#pragma once
// The Upgrades screen: which groups of the previous generation's data to take over, from which
// folder; the warning and an offered backup before the run, the status and progress during it,
// and the report in the log viewer at the end.

#include <QWidget>
#include <memory>

namespace Ui {
class TFrmUpgrades;
}

class TFrmUpgrades : public QWidget {
    Q_OBJECT
public:
    explicit TFrmUpgrades(QWidget *parent = nullptr);
    ~TFrmUpgrades() override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void BtnStartClick();
    void ckbSelectAllClick();
    void ckbUnselectAllClick();
    void GroupClick();
    void btnBrowseClick();

private:
    void ShowFolder();
    bool OfferBackup();

    std::unique_ptr<Ui::TFrmUpgrades> ui;
    bool m_closed = false;
    bool m_concluded = false;
    bool m_running = false;
};
