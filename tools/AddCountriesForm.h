#pragma once
// The Add Unlisted Country screen: a check list of the countries the program carries; the
// checked ones are added to COUNTRIES, and the country arrays reload when the screen closes.

#include <QWidget>
#include <memory>

namespace Ui {
class TFrmAddCountries;
}
class QListWidgetItem;

class TFrmAddCountries : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAddCountries(QWidget *parent = nullptr);
    ~TFrmAddCountries() override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void clbUnlistedCountriesClick(QListWidgetItem *item);
    void btnAddClick();

private:
    void FillList();
    void ItemChanged(QListWidgetItem *item);

    std::unique_ptr<Ui::TFrmAddCountries> ui;
    bool m_closed = false;
    bool m_filling = false;
};
