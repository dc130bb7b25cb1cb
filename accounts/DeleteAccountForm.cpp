/*
 * Builds the delete-account warning from its designer form, shows the profile text and bold
 * headings, and runs it modally through Confirm, which returns true only when Yes closed the
 * dialog.
 */
#include "DeleteAccountForm.h"
#include "ui_DeleteAccountForm.h"

#include <QEvent>
#include <QFont>

TFrmDeleteAccount::TFrmDeleteAccount(const QString &AccountText, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFrmDeleteAccount>())
{
    ui->setupUi(this);
    ui->lblAccount->setText(AccountText);
    QFont bold = ui->lblTitle->font();
    bold.setBold(true);
    ui->lblTitle->setFont(bold);
    ui->lblAccount->setFont(bold);
    ui->lblQuestion->setFont(bold);
    connect(ui->btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnNo, &QPushButton::clicked, this, &QDialog::reject);
    // Focus starts on No, so activating the focused button without moving focus declines the
    // deletion.
    ui->btnNo->setFocus();
}

TFrmDeleteAccount::~TFrmDeleteAccount() = default;

bool TFrmDeleteAccount::Confirm(QWidget *parent, const QString &AccountText)
{
    TFrmDeleteAccount dialog(AccountText, parent);
    return dialog.exec() == QDialog::Accepted;
}

void TFrmDeleteAccount::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts back the designer's text in every label, so the profile text is kept
        // before it and restored after.
        const QString account = ui->lblAccount->text();
        ui->retranslateUi(this);
        ui->lblAccount->setText(account);
    }
    QDialog::changeEvent(event);
}
