#pragma once
// The review's grids: the pending or the submitted applications of every account, one row per
// application and distinct country of its matching user sires, read from the tables with the
// joins of the review view, a page at a time as the grid asks for rows (the view's DISTINCT
// would sort every application before the first row). Each row carries its own key (account,
// management ID, submission time); nothing is read back from the cells' texts.

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVector>

// One application of the review.
struct TReviewKey {
    QString AccNmbr;     // trimmed
    QString MngmtId;     // the number as text
    QDateTime Submitted; // null for a pending application
    bool isValid() const { return !AccNmbr.isEmpty() && !MngmtId.isEmpty(); }
    bool operator==(const TReviewKey &Other) const
    {
        return AccNmbr == Other.AccNmbr && MngmtId == Other.MngmtId && Submitted == Other.Submitted;
    }
};
Q_DECLARE_METATYPE(TReviewKey)

// The grid's columns: the status word (or the submission date) and 41 fields.
inline constexpr int ReviewColumnCount = 42;
// A column's title in the current language; column 0 depends on the page.
QString ReviewColumnTitle(int Column, bool Submitted);

// The fields one row is read with, in the order of the review view's list.
enum TReviewField {
    RfAppIsOk,
    RfMngmtId,
    RfAccCode,
    RfAccName,
    RfDatBirt,
    RfBarName,
    RfCounCod,
    RfUsdaCod,
    RfAmIdCod,
    RfCalfNam,
    RfCalfSex,
    RfCalfCol,
    RfNumCalv,
    RfOppTSex,
    RfRegType,
    RfActRush,
    RfReqCert,
    RfPedReqt,
    RfSireReg,
    RfSirCoun,
    RfAcDamId,
    RfDamCtry,
    RfDamBarn,
    RfBreeTyp,
    RfSerDate,
    RfPrevDat,
    RfPrevSir,
    RfAetType,
    RfEtFrozn,
    RfRecDate,
    RfTranDat,
    RfRecCtry,
    RfRecipId,
    RfIdOptio,
    RfDescrip,
    RfLeftEar,
    RfRighEar,
    RfAttType,
    RfLeftTat,
    RfRighTat,
    RfLeftFrz,
    RfRighFrz,
    RfAccHist,
    RfDatSubm,
    RfRfidAin,
    RfCalfExt,
    RfAccNmbr,
    RfAsprDat,
    RfFieldCount
};
using TReviewRow = QVector<QVariant>; // RfFieldCount values

// The text of one cell in the current language: coded values as words (a code out of range
// is empty), negative numbers empty, numeric countries as three letters.
QString ReviewCellText(int Column, const TReviewRow &Row, bool Submitted);
// A country as the grid shows it: a numeric ISO code becomes its three-letter code.
QString ReviewCountry(const QString &Stored);

class TAppReviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageSize = 200;
    static constexpr int KeyRole = Qt::UserRole; // a TReviewKey (as QVariant)

    explicit TAppReviewModel(bool Submitted, QObject *parent = nullptr);

    bool Submitted() const { return m_submitted; }
    // Counts the rows again and forgets every page read; false with *Error when it failed
    // (the grid is then empty).
    bool Reload(QSqlError *Error = nullptr);
    bool Loaded() const { return m_loaded; }
    // The row of Key (the first of its rows); -1 when it is not listed or the look-up failed.
    int RowOf(const TReviewKey &Key);
    TReviewKey Key(int Row) const;
    // The stored values of a row (read with its page).
    const TReviewRow *Row(int Row) const;
    // The texts the column titles and coded cells show changed (a language switch).
    void Retranslate();
    // The number of pages read from the database since the last Reload.
    int PagesRead() const { return m_pagesRead; }
    QSqlError LastError() const { return m_error; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // A page could not be read (shown once by the screen).
    void PageFailed(const QSqlError &Error) const;

private:
    const QVector<TReviewRow> *Page(int Index) const;

    bool m_submitted;
    bool m_loaded = false;
    int m_rows = 0;
    mutable int m_pagesRead = 0;
    mutable QHash<int, QVector<TReviewRow>> m_pages;
    mutable QSqlError m_error;
    bool m_expanded = false;       // an application may take several rows
    mutable bool m_failed = false; // a page failed since the last Reload: no more tries
};

// The statements of the grids (the benchmark runs them against the engine alone).
// One page of the grid (:HIST, :FIRSTROW, :LASTROW); Expanded when some sire code is answered by
// user sires of several countries (an application may then take several rows).
QString ReviewPageSelect(bool Expanded);
// The number of such sire codes.
QString ReviewExpandingCodesSelect();
// The number of rows of the grid (:HIST) whose application meets Condition (on the columns of
// "@", e.g. "@.FACCNMBR < :ACC").
QString ReviewCountSelect(const QString &Condition = QString());
