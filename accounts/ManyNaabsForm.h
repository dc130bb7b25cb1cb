#pragma once
// "Sires with more than one NAAB Code": one registration number is held under several NAAB
// codes; the user picks the code to use, or keeps the one being saved ("NEW NAAB CODE: ").
// Modal; closes on the choice.

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class TFrmManyNaabs;
}
class QListWidget;
class QListWidgetItem;

class TFrmManyNaabs : public QDialog {
    Q_OBJECT
public:
    explicit TFrmManyNaabs(QWidget *parent = nullptr);
    ~TFrmManyNaabs() override;

    // The registration, its NAAB codes, and the code being saved (no last entry when empty).
    void Setup(const QString &Registration, const QStringList &Codes, const QString &NewCode);
    // The chosen code; "" while nothing was chosen.
    QString Chosen() const { return m_chosen; }
    QListWidget *List() const;
    // Opens the chooser modally; the chosen code or "" (the sire look-ups' NAAB chooser).
    static QString Ask(QWidget *Parent, const QString &Registration, const QStringList &Codes,
                       const QString &NewCode);

protected:
    void changeEvent(QEvent *event) override;

private:
    void lbxNaabCodesClick(QListWidgetItem *item);
    void FillTexts();

    std::unique_ptr<Ui::TFrmManyNaabs> ui;
    QString m_registration;
    QStringList m_codes;
    QString m_newCode;
    QString m_chosen;
};
