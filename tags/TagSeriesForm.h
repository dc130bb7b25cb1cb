#pragma once
// The "Inventoried Tag Series" screen: the tag series of one account (series choice TagSerPr 2,
// account TagAccNr), or the series shared by all accounts, as they say when the screen is
// created. Each series is checked as it is typed; the end national ID is calculated from the
// start; a changed series is saved when the user leaves it, and never while it fails its checks.

#include "TagSeries.h"

#include "TagKeys.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmTagSeries;
}

class TFrmTagSeries : public QWidget {
    Q_OBJECT
public:
    explicit TFrmTagSeries(QWidget *parent = nullptr);
    ~TFrmTagSeries() override;

    // The owner of the series shown: the account number, or "" for the shared series.
    QString Owner() const { return m_owner; }
    // Shows the series named Name, or the first when there is none of that name. A changed
    // series shown before is left as on any other change of series.
    void ShowSeries(const QString &Name);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private Q_SLOTS:
    void cbxTagSeriesChange(int index);
    void FieldChange();
    void btnNewClick();
    void btnRenameClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnPrintClick();
    void btnCancelClick();

private:
    TTagRecordTable Records() const; // the table the record cycle works on
    struct TSeriesRow {
        QString Code, Name, AccNmbr;
        qint64 StrMgId = 0, EndMgId = 0, StrAmId = 0, EndAmId = 0;
        bool Active = true;
    };

    void LoadSeriesList(const QString &ShowCode);
    void ShowRecord(int index);
    void ShowNoRecords();
    void AddNewTagSeries();
    void ValidateFields();
    // The other active series of the owner; *Failed (when given) tells that they could not be
    // read, so that no overlap can be ruled out.
    QList<TSeriesRange> CheckOverlap(QSqlError *Failed = nullptr) const;
    bool InsertOrReplace();
    // Leaving the series shown: saves a changed series (asking first when AskCommt is set),
    // drops an untouched new one, and offers to drop the changes of one that cannot be
    // saved. False when the user stays.
    bool LeaveRecord();
    void DropNewRecord();
    void SetButtons();
    void RetranslateTexts();

    // The values on screen.
    qint64 ScreenStrMgId() const;
    qint64 ScreenEndMgId() const;
    qint64 ScreenStrAmId() const;
    bool ScreenActive() const;
    bool Differs() const;
    bool Storable() const;

    std::unique_ptr<Ui::TFrmTagSeries> ui;
    QString m_owner;
    QList<TSeriesRow> m_rows; // the owner's series, by name
    TSeriesVerdict m_verdict;
    bool m_filling = false;
    bool m_closed = false;
    int m_shownIndex = -1; // the selector entry shown

    // The working copy of the series shown.
    QString VTagNumr;
    QString VTagDesc;
    QString VAccNmbr;
    qint64 VStrMgId = 0;
    qint64 VEndMgId = 0;
    qint64 VStrAmId = 0;
    qint64 VEndAmId = 0;
    bool VIsActiv = true;
    bool VNewRecd = false;
    QString VAcctDes; // the series to show again when a new one is dropped
};
