/*
 * Turns the APPLICATIONS table into the review grid's rows. It holds the SQL text for the page,
 * count and expanding-code statements, builds cell texts in the current language, and provides a
 * table model that reads rows lazily. Reload must run first: it counts the rows with
 * ReviewCountSelect and decides whether one application can take several rows. The view then asks
 * data() for cells, which go through Row and Page. Page reads PageSize rows with ReviewPageSelect
 * on first use and keeps them in m_pages until the next Reload. RowOf counts the rows before a key
 * and walks forward from there.
 */
#include "AppReviewModel.h"

#include "ManualApplications.h"
#include "accounts/Accounts.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "rules/AccountState.h"
#include "rules/ApplicationRules.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// An English and a Spanish text. Pick chooses between them each time it is called, so titles and
// words follow a language switch without anything being rebuilt.
struct TTitle {
    const char *English;
    const char *Spanish;
};
// ColumnInfo / ColumnaInf: the titles of columns 1 to 41.
const TTitle ColumnTitles[ReviewColumnCount - 1] = {
    {"Mgt.ID", "Adm.ID"},
    {"Acct #", "Cuenta #"},
    {"DOB", "Fecha Nac."},
    {"Barn Name", "Nombre Establo"},
    {"Country", "País"},
    {"USDA", "USDA"},
    {"Nal.ID", "ID Nal."},
    {"Name", "Nombre"},
    {"Sex", "Sexo"},
    {"Color", "Color"},
    {"# Calves", "# Terneros"},
    {"Opp twin", "Op.gemelos"},
    {"Reg Stat", "Reg.Estado"},
    {"Rush", "Expreso"},
    {"Certificate", "Certificado"},
    {"Ped Request", "Ped.Pedido"},
    {"Sire ID", "ID Progenit."},
    {"Country", "País"},
    {"Dam ID", "ID Madre"},
    {"Country", "País"},
    {"Barn Name", "Nombre Establo"},
    {"Breeding Type", "Tipo Casta"},
    {"Serv Date", "Fecha Serv."},
    {"Prev Serv Date", "Fecha Serv.Prev."},
    {"Prev Serv Sire", "Prog.Serv.Prev."},
    {"ET Type", "Tipo ET"},
    {"ET Frozen", "ET Congelado"},
    {"Aspiration Date", "Aspiration Date"},
    {"Recov Date", "Fecha Recup."},
    {"Transfer Date", "Fecha Transf."},
    {"Recip Cntry", "País Recep."},
    {"Recip ID", "Recep.ID"},
    {"ID Option", "Opción ID"},
    {"Tag Type", "Tipo Etiq."},
    {"L Tag", "Et.Izq."},
    {"R Tag", "Et.Der."},
    {"Sketch/Photos", "Diag./Fotos"},
    {"L Tattoo", "Tatuaje Izq."},
    {"R Tattoo", "Tatuaje Der."},
    {"L Freeze", "Congel.Izq."},
    {"R Freeze", "Congel.Der."},
};

QString Pick(const TTitle &t)
{
    return QString::fromUtf8(IsSpanish() ? t.Spanish : t.English);
}

// The word of a coded value; empty for a null value or a code outside the list.
QString Word(const QVariant &Value, std::initializer_list<TTitle> Words)
{
    // Value indexes the list from 0. With {{"B&W", "N/B"}, {"R&W", "R/B"}}, a value of 1 gives R&W
    // in English and R/B in Spanish, while 2, -1 or a non-numeric value give an empty text.
    if (Value.isNull())
        return {};
    bool ok = false;
    const int i = Value.toInt(&ok);
    if (!ok || i < 0 || i >= int(Words.size()))
        return {};
    return Pick(Words.begin()[i]);
}

QString Text(const QVariant &Value)
{
    return Value.isNull() ? QString() : Value.toString().trimmed();
}

// An integer; negative (or null) shows empty.
QString Number(const QVariant &Value)
{
    // Null and non-numeric values fail the conversion and show empty. 0 shows as 0 and -1 shows
    // empty.
    bool ok = false;
    const qint64 n = Value.toLongLong(&ok);
    return Value.isNull() || !ok || n < 0 ? QString() : QString::number(n);
}

QString Date(const QVariant &Value)
{
    return Value.isNull() ? QString() : ShortDateText(Value.toDate());
}

// %1 is the user sire alias. Since And binds tighter than Or, the application's sire matches the
// sire's FREGNAAB. It matches the sire's FREGNUMB only when both FREGNUMB and FREGNAAB are
// non-empty.
const char *const SireMatch = "(A.FSIREREG = %1.FREGNAAB Or A.FSIREREG = %1.FREGNUMB And %1.FREGNUMB <> '' "
                              "And %1.FREGNAAB <> '')";

// The sire join: the review view's match, one row per distinct country of the matching sires
// (the first matching sire of each country stands for it).
QString SireJoin()
{
    // Among the matching sires with the same country, the Not Exists keeps only the one with the
    // smallest RDB$DB_KEY. Is Not Distinct From puts sires with a null country in one group. Two
    // matching sires of one country therefore add no row; two of different countries add one.
    return QStringLiteral("Left Join USER_SIRES S On ") +
           QString::fromLatin1(SireMatch).arg(QStringLiteral("S")) +
           QStringLiteral(" And Not Exists (Select 1 From USER_SIRES S2 Where ") +
           QString::fromLatin1(SireMatch).arg(QStringLiteral("S2")) +
           QStringLiteral(
               " And S2.FSIRCOUN Is Not Distinct From S.FSIRCOUN And S2.RDB$DB_KEY < S.RDB$DB_KEY) ");
}

} // namespace

// The sire codes that user sires of more than one country answer (K), with the number of
// countries (N).
static QString ExpandingCodes()
{
    // Each code is listed once per country. Codes come from FREGNAAB and, under SireMatch's
    // non-empty rule, from FREGNUMB. Through '<null>', a null country counts as one country of its
    // own. A code answered by sires of three countries gives N = 3.
    return QStringLiteral(
        "Select K, Count(Distinct C) N From (Select FREGNAAB K, Coalesce(FSIRCOUN, '<null>') C "
        "From USER_SIRES Union Select FREGNUMB, Coalesce(FSIRCOUN, '<null>') From USER_SIRES "
        "Where FREGNUMB <> '' And FREGNAAB <> '') Group By K Having Count(Distinct C) > 1");
}

QString ReviewColumnTitle(int Column, bool Submitted)
{
    // Column 0 is the status word on the pending page and the submission date on the submitted
    // one. ColumnTitles starts at column 1, hence Column - 1.
    if (Column == 0)
        return Submitted ? Pick({"Submitted", "Enviada"}) : Pick({"Status", "Estado"});
    if (Column < 1 || Column >= ReviewColumnCount)
        return {};
    return Pick(ColumnTitles[Column - 1]);
}

QString ReviewCountry(const QString &Stored)
{
    const QString c = Stored.trimmed();
    // Only a non-empty, all-digit text is treated as a numeric code: "76" is padded to "076" and
    // looked up. A text with letters, an empty text or a code with no match is returned as it
    // stands.
    bool numeric = !c.isEmpty();
    for (QChar ch : c)
        numeric = numeric && ch.isDigit();
    if (!numeric)
        return c;
    const QString code = GetShortOrLong(c.rightJustified(3, u'0'), Iso3166Codes, CountryCodes);
    return code.isEmpty() ? c : code;
}

QString ReviewCellText(int Column, const TReviewRow &Row, bool Submitted)
{
    // A row with fewer values than RfFieldCount gives every cell empty, so the at() calls below
    // stay in range.
    if (Row.size() < RfFieldCount)
        return {};
    const auto v = [&Row](TReviewField f) { return Row.at(f); };
    // Gives the first character of the trimmed text, or empty for null.
    const auto yesNo = [&](TReviewField f) { return Text(v(f)).left(1); };
    switch (Column) {
    case 0:
        if (Submitted)
            return Date(v(RfDatSubm));
        // A null status shows empty; otherwise CalfAppStatusWord gives the word for the code.
        return v(RfAppIsOk).isNull() ? QString() : CalfAppStatusWord(v(RfAppIsOk).toInt());
    case 1:
        return Number(v(RfMngmtId));
    case 2:
        return Text(v(RfAccCode)) + QStringLiteral(" - ") + Text(v(RfAccName));
    case 3:
        return Date(v(RfDatBirt));
    case 4:
        return Text(v(RfBarName));
    case 5:
        return Text(v(RfCounCod));
    case 6:
        return Text(v(RfUsdaCod));
    case 7:
        // The national ID falls back to the RfRfidAin value when FAMIDCOD is empty.
        return Text(v(RfAmIdCod)).isEmpty() ? Text(v(RfRfidAin)) : Text(v(RfAmIdCod));
    case 8:
        // The extension follows the name with no separator.
        return Text(v(RfCalfNam)) + Text(v(RfCalfExt));
    case 9:
        return Text(v(RfCalfSex));
    case 10:
        return Word(v(RfCalfCol), {{"B&W", "N/B"}, {"R&W", "R/B"}});
    case 11:
        return Number(v(RfNumCalv));
    case 12:
        return yesNo(RfOppTSex);
    case 13:
        return Word(v(RfRegType),
                    {{"Basic", "Básico"}, {"Herdbook", "Herdbook"}, {"Cattle ID", "ID de Ganado"}});
    case 14:
        return yesNo(RfActRush);
    case 15:
        return yesNo(RfReqCert);
    case 16:
        return Word(v(RfPedReqt), {{"Peds", "Peds"}, {"Coupons", "Cupones"}, {"None", "Nada"}});
    case 17:
        return Text(v(RfSireReg));
    case 18:
        // The sire country comes from the joined user sire (S.FSIRCOUN), not the application. On
        // an expanded page, each row of one application can therefore show a different country.
        return ReviewCountry(Text(v(RfSirCoun)));
    case 19:
        return Text(v(RfAcDamId));
    case 20:
        return ReviewCountry(Text(v(RfDamCtry)));
    case 21:
        return Text(v(RfDamBarn));
    case 22:
        return Word(v(RfBreeTyp), {{"AI", "AI"}, {"NS", "NS"}, {"ET", "ET"}, {"IVF", "IVF"}});
    case 23:
        return Date(v(RfSerDate));
    case 24:
        return Date(v(RfPrevDat));
    case 25:
        return Text(v(RfPrevSir));
    case 26:
        return Word(v(RfAetType), {{"ET", "ET"}, {"ETS", "ETS"}, {"ETN", "ETN"}, {"IVF", "IVF"}});
    case 27:
        return yesNo(RfEtFrozn);
    case 28:
        return Date(v(RfAsprDat));
    case 29:
        return Date(v(RfRecDate));
    case 30:
        return Date(v(RfTranDat));
    case 31:
        return ReviewCountry(Text(v(RfRecCtry)));
    case 32:
        return Text(v(RfRecipId));
    case 33: {
        // The ID option is an index into the current language's list. Null, non-numeric or
        // out-of-list values show empty.
        const QStringList &options = IsSpanish() ? OpcionesID : IDOptions;
        bool ok = false;
        const int i = v(RfIdOptio).toInt(&ok);
        return !v(RfIdOptio).isNull() && ok && i >= 0 && i < options.size() ? options.at(i) : QString();
    }
    case 34:
        return Text(v(RfDescrip));
    case 35:
        return yesNo(RfLeftEar);
    case 36:
        return yesNo(RfRighEar);
    case 37: {
        const QString t = Text(v(RfAttType)).toUpper();
        // Only the first letter counts: N, P and S give 0, 1 and 2, so "photos" shows Photo(s).
        // Any other letter shows empty.
        const int i = t.isEmpty() ? -1 : QStringLiteral("NPS").indexOf(t.at(0));
        return i < 0 ? QString()
                     : Word(i, {{"(None)", "(Nada)"}, {"Photo(s)", "Foto(s)"}, {"Sketch", "Diagrama"}});
    }
    case 38:
        return Number(v(RfLeftTat));
    case 39:
        return Number(v(RfRighTat));
    case 40:
        return Number(v(RfLeftFrz));
    case 41:
        return Number(v(RfRighFrz));
    default:
        return {};
    }
}

// The selected columns follow TReviewField exactly, because Page copies value i into field i. Rows
// :FIRSTROW To :LASTROW is 1-based and inclusive.
QString ReviewPageSelect(bool Expanded)
{
    const QString columns = QStringLiteral(
        "Select A.FAPPISOK, A.FMNGMTID, H.FACCCODE, H.FACCNAME, A.FDATBIRT, A.FBARNAME, A.FCOUNCOD, "
        "A.FUSDACOD, "
        "A.FAMIDCOD, A.FCALFNAM, A.FCALFSEX, A.FCALFCOL, A.FNUMCALV, A.FOPPTSEX, A.FREGTYPE, A.FACTRUSH, "
        "A.FREQCERT, A.FPEDREQT, A.FSIREREG, S.FSIRCOUN, A.FACDAMID, A.FDAMCTRY, A.FDAMBARN, A.FBREETYP, "
        "A.FSERDATE, A.FPREVDAT, A.FPREVSIR, A.FAETTYPE, A.FETFROZN, A.FRECDATE, A.FTRANDAT, A.FRECCTRY, "
        "A.FRECIPID, A.FIDOPTIO, T.FDESCRIP, A.FLEFTEAR, A.FRIGHEAR, A.FATTTYPE, A.FLEFTTAT, A.FRIGHTAT, "
        "A.FLEFTFRZ, A.FRIGHFRZ, A.FACCHIST, A.FDATSUBM, A.FRFIDAIN, A.FCALFEXT, A.FACCNMBR, A.FASPRDAT ");
    const QString joins = SireJoin() + QStringLiteral("Left Join HERD_ACCOUNT H On H.FACCNMBR = A.FACCNMBR "
                                                      "Left Join TAG_TYPES T On T.FTYPNMBR = A.FTYPNMBR ");
    // When an application can take several rows, the window is applied after the joins. It then
    // counts the same joined rows as ReviewCountSelect, so row indexes agree with rowCount.
    if (Expanded)
        return columns + QStringLiteral("From APPLICATIONS A ") + joins +
               QStringLiteral(
                   "Where A.FACCHIST = :HIST Order By A.FACCNMBR, A.FMNGMTID Rows :FIRSTROW To :LASTROW");
    // One row per application: the page's applications are found on the key index first, and
    // only they are joined.
    return columns +
           QStringLiteral(
               "From (Select * From APPLICATIONS Where FACCHIST = :HIST Order By FACCNMBR, FMNGMTID "
               "Rows :FIRSTROW To :LASTROW) A ") +
           joins + QStringLiteral("Order By A.FACCNMBR, A.FMNGMTID");
}

// Reload treats a count above zero as an expanded grid.
QString ReviewExpandingCodesSelect()
{
    return QStringLiteral("Select Count(*) From (") + ExpandingCodes() + u')';
}

// The total is the application count plus N - 1 for each application whose FSIREREG is an
// expanding code. For example, 10 applications, one of whose sire codes is answered in 3
// countries, give 10 + 2 = 12. Condition is applied to both aliases, so the extra rows are counted
// under the same restriction.
QString ReviewCountSelect(const QString &Condition)
{
    // The grid's rows without its join: one per application, and one more for each further
    // country of the user sires its sire code matches (the few codes matched in several
    // countries are found among the user sires first).
    const auto on = [&Condition](const char *Alias) {
        // "@." in Condition becomes the alias, so "@.FACCNMBR < :ACC" becomes "A2.FACCNMBR <
        // :ACC". An empty Condition adds nothing.
        if (Condition.isEmpty())
            return QString();
        return QStringLiteral(" And (") +
               QString(Condition).replace(QStringLiteral("@."), QString::fromLatin1(Alias)) + u')';
    };
    const QString a = QStringLiteral("Where A.FACCHIST = :HIST") + on("A.");
    const QString a2 = QStringLiteral("And A2.FACCHIST = :HIST") + on("A2.");
    return QStringLiteral("Select Count(*) + Coalesce((Select Sum(X.N - 1) From (") + ExpandingCodes() +
           QStringLiteral(") X Join APPLICATIONS A2 On A2.FSIREREG = X.K ") + a2 +
           QStringLiteral("), 0) From APPLICATIONS A ") + a;
}

TAppReviewModel::TAppReviewModel(bool Submitted, QObject *parent)
    : QAbstractTableModel(parent), m_submitted(Submitted)
{
}

bool TAppReviewModel::Reload(QSqlError *Error)
{
    // The reset begins before the cache is cleared, so attached views drop their indexes first.
    // Clearing m_failed lets pages be read again after an earlier failure.
    beginResetModel();
    m_pages.clear();
    m_pagesRead = 0;
    m_rows = 0;
    m_failed = false;
    m_error = QSqlError();
    m_loaded = false;
    bool ok = DmdTarvoData && DmdTarvoData->connected();
    if (ok) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        // A failed prepare makes ok false, so exec is skipped by short-circuit and lastError
        // carries the reason.
        ok = q.prepare(ReviewCountSelect());
        q.bindValue(QStringLiteral(":HIST"), m_submitted ? QStringLiteral("Y") : QStringLiteral("N"));
        ok = ok && q.exec() && q.next();
        if (ok)
            m_rows = q.value(0).toInt();
        else
            m_error = q.lastError();
        // Without sire codes answered in several countries each application is one row.
        QSqlQuery codes = DmdTarvoData->newQuery();
        codes.setForwardOnly(true);
        // The code count runs only after the row count succeeded. Either failure leaves m_loaded
        // false and sets m_error.
        if (ok && !(codes.exec(ReviewExpandingCodesSelect()) && codes.next())) {
            ok = false;
            m_error = codes.lastError();
        }
        m_expanded = ok && codes.value(0).toInt() > 0;
    }
    m_loaded = ok;
    endResetModel();
    // Error is written only on failure; on success the caller's value stays as it was.
    if (!ok && Error)
        *Error = m_error;
    return ok;
}

// Page Index holds rows Index * PageSize + 1 to (Index + 1) * PageSize, so page 2 is rows 401 to
// 600. A cached page is returned without a query. After one failed read, every uncached page
// returns null until Reload, and PageFailed is emitted only for that first failure.
const QVector<TReviewRow> *TAppReviewModel::Page(int Index) const
{
    if (auto it = m_pages.constFind(Index); it != m_pages.cend())
        return &it.value();
    if (m_failed || !DmdTarvoData)
        return nullptr;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    bool ok = q.prepare(ReviewPageSelect(m_expanded));
    q.bindValue(QStringLiteral(":HIST"), m_submitted ? QStringLiteral("Y") : QStringLiteral("N"));
    q.bindValue(QStringLiteral(":FIRSTROW"), Index * PageSize + 1);
    q.bindValue(QStringLiteral(":LASTROW"), (Index + 1) * PageSize);
    ok = ok && q.exec();
    if (!ok) {
        m_failed = true;
        m_error = q.lastError();
        Q_EMIT PageFailed(m_error);
        return nullptr;
    }
    QVector<TReviewRow> rows;
    rows.reserve(PageSize);
    // A page can come back shorter than PageSize, as the last page does. Row then returns null for
    // the missing positions.
    while (q.next()) {
        TReviewRow row(RfFieldCount);
        for (int i = 0; i < RfFieldCount; ++i)
            row[i] = q.value(i);
        rows.push_back(std::move(row));
    }
    ++m_pagesRead;
    return &m_pages.insert(Index, std::move(rows)).value();
}

// Row 450 is position 50 of page 2. A row outside 0 to m_rows - 1 gives null without a read.
const TReviewRow *TAppReviewModel::Row(int Row) const
{
    if (Row < 0 || Row >= m_rows)
        return nullptr;
    const QVector<TReviewRow> *page = Page(Row / PageSize);
    const int i = Row % PageSize;
    return page && i < page->size() ? &page->at(i) : nullptr;
}

TReviewKey TAppReviewModel::Key(int Row) const
{
    const TReviewRow *row = this->Row(Row);
    if (!row)
        return {};
    // The key holds the trimmed account number and the management ID as number text. The
    // submission time is set only on the submitted page, and only when one is stored.
    return {row->at(RfAccNmbr).toString().trimmed(), QString::number(row->at(RfMngmtId).toLongLong()),
            m_submitted && !row->at(RfDatSubm).isNull() ? row->at(RfDatSubm).toDateTime() : QDateTime()};
}

int TAppReviewModel::RowOf(const TReviewKey &Key)
{
    // Needs a successful Reload and a key with both account and management ID.
    if (!m_loaded || !Key.isValid() || !DmdTarvoData)
        return -1;
    // The rows before the key's first row, in the grid's order.
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // The number of rows ordered before the key is the index of its first row, because the
    // condition follows the page statement's Order By FACCNMBR, FMNGMTID. The account number is
    // bound through PadAccNmbr.
    q.prepare(
        ReviewCountSelect(QStringLiteral("@.FACCNMBR < :ACC Or @.FACCNMBR = :ACC And @.FMNGMTID < :MGMT")));
    q.bindValue(QStringLiteral(":HIST"), m_submitted ? QStringLiteral("Y") : QStringLiteral("N"));
    q.bindValue(QStringLiteral(":ACC"), PadAccNmbr(Key.AccNmbr));
    q.bindValue(QStringLiteral(":MGMT"), Key.MngmtId.toLongLong());
    if (!q.exec() || !q.next())
        return -1;
    const int first = q.value(0).toInt();
    // From the first row, the walk stays on rows of the same application, which arise from several
    // submissions or several sire countries. It stops at the first row matching the submission
    // time, or at the first row when the key has none. Reading these keys may load pages. With
    // first = 3, rows 3, 4 and so on are checked until the account or ID changes.
    for (int r = first; r < m_rows; ++r) {
        const TReviewKey k = this->Key(r);
        if (k.AccNmbr != Key.AccNmbr || k.MngmtId != Key.MngmtId)
            break;
        if (!Key.Submitted.isValid() || k.Submitted == Key.Submitted)
            return r;
    }
    return -1;
}

void TAppReviewModel::Retranslate()
{
    // Cell texts are built on each data() call from the stored values, so announcing every header
    // and cell as changed is enough. No page is read again.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ReviewColumnCount - 1);
    if (m_rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, ReviewColumnCount - 1));
}

int TAppReviewModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : m_rows;
}

int TAppReviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ReviewColumnCount;
}

QVariant TAppReviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Only the rows the view asks for are read, one page at a time.
    if (role == Qt::DisplayRole) {
        const TReviewRow *row = Row(index.row());
        return row ? ReviewCellText(index.column(), *row, m_submitted) : QString();
    }
    // The key comes from the row's own values, never from the cell texts.
    if (role == KeyRole)
        return QVariant::fromValue(Key(index.row()));
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return int(Qt::AlignCenter);
    return {};
}

QVariant TAppReviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return ReviewColumnTitle(section, m_submitted);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}
