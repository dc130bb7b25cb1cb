#pragma once
// The "Delete Account" warning: names the profile about to be deleted and asks whether to go
// ahead. No is the default answer.

#include <QDialog>
#include <memory>

namespace Ui {
class TFrmDeleteAccount;
}

class TFrmDeleteAccount : public QDialog {
    Q_OBJECT
public:
    // AccountText: the profile as the profile list shows it.
    explicit TFrmDeleteAccount(const QString &AccountText, QWidget *parent = nullptr);
    ~TFrmDeleteAccount() override;

    // Shows the warning modally; true when the user chose to go ahead.
    static bool Confirm(QWidget *parent, const QString &AccountText);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmDeleteAccount> ui;
};
