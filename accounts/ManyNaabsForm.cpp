/*
 * Lets the user pick one NAAB code for a registration number, from a list that can end with an
 * entry for a new code. Ask creates the dialog, fills it through Setup, runs it and returns the
 * code chosen; a click or activation of an item stores that item's code and accepts.
 */
#include "ManyNaabsForm.h"
#include "ui_ManyNaabsForm.h"

#include <QEvent>

namespace {
// Each item keeps its bare code in this role, so the new-code entry can show a label yet still
// return just the code.
constexpr int CodeRole = Qt::UserRole;
}

TFrmManyNaabs::TFrmManyNaabs(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TFrmManyNaabs>())
{
    ui->setupUi(this);
    setModal(true);
    connect(ui->lbxNaabCodes, &QListWidget::itemClicked, this, &TFrmManyNaabs::lbxNaabCodesClick);
    connect(ui->lbxNaabCodes, &QListWidget::itemActivated, this, &TFrmManyNaabs::lbxNaabCodesClick);
}

TFrmManyNaabs::~TFrmManyNaabs() = default;

QListWidget *TFrmManyNaabs::List() const
{
    return ui->lbxNaabCodes;
}

void TFrmManyNaabs::Setup(const QString &Registration, const QStringList &Codes, const QString &NewCode)
{
    m_registration = Registration;
    m_codes = Codes;
    m_newCode = NewCode;
    // Cleared so that closing without a click leaves no code chosen.
    m_chosen.clear();
    ui->lbxNaabCodes->clear();
    for (const QString &code : Codes) {
        auto *item = new QListWidgetItem(code, ui->lbxNaabCodes);
        item->setData(CodeRole, code);
    }
    if (!NewCode.isEmpty()) {
        // Added last without text; FillTexts gives it its label so the label follows a language
        // change.
        auto *item = new QListWidgetItem(ui->lbxNaabCodes);
        item->setData(CodeRole, NewCode);
    }
    FillTexts();
    ui->lbxNaabCodes->setCurrentRow(0);
}

QString TFrmManyNaabs::Ask(QWidget *Parent, const QString &Registration, const QStringList &Codes,
                           const QString &NewCode)
{
    TFrmManyNaabs chooser(Parent);
    chooser.Setup(Registration, Codes, NewCode);
    chooser.exec();
    return chooser.Chosen();
}

void TFrmManyNaabs::FillTexts()
{
    ui->grpRegistration->setTitle(tr("Registration Number: ") + m_registration);
    // The count test makes sure the extra new-code item exists before it is relabelled.
    if (!m_newCode.isEmpty() && ui->lbxNaabCodes->count() > m_codes.size())
        ui->lbxNaabCodes->item(ui->lbxNaabCodes->count() - 1)->setText(tr("NEW NAAB CODE: ") + m_newCode);
}

void TFrmManyNaabs::lbxNaabCodesClick(QListWidgetItem *item)
{
    if (!item)
        return;
    m_chosen = item->data(CodeRole).toString();
    accept();
}

void TFrmManyNaabs::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        FillTexts();
    }
    QDialog::changeEvent(event);
}
