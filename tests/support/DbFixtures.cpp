/*
 * Builds test fixture rows through DmdTarvoData. ExecSql and QueryRows bind named values, run one
 * statement and commit, rolling back when it fails. InsertRow turns a column map into an insert
 * and hands it to ExecSql. Each Add function starts from a map of default column values, lets
 * Changes replace or add columns, and ends in one committed InsertRow, so no state is kept between
 * calls.
 */
#include "DbFixtures.h"

#include "TarvoDataModule.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

bool ExecSql(const QString &Sql, const QVariantMap &Values)
{
    QSqlError error;
    // The commit is tried only after the statement succeeds, and a failed commit takes the same
    // warning-and-rollback path as a failed statement.
    if (DmdTarvoData->execSql(Sql, Values, &error) && DmdTarvoData->hardCommit())
        return true;
    qWarning().noquote() << Sql << ":" << error.text();
    DmdTarvoData->rollback();
    return false;
}

QStringList QueryRows(const QString &Sql, const QVariantMap &Values, QChar Separator)
{
    QStringList out;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare(Sql);
    for (auto it = Values.cbegin(); it != Values.cend(); ++it)
        q.bindValue(u':' + it.key(), it.value());
    if (!q.exec()) {
        // A failure becomes a row rather than an empty list, so a test comparing rows sees the
        // engine's message instead of a silent "no rows".
        out << QStringLiteral("ERROR ") + q.lastError().text();
        DmdTarvoData->rollback();
        return out;
    }
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString().trimmed());
        out << values.join(Separator);
    }
    DmdTarvoData->hardCommit();
    return out;
}

bool InsertRow(const QString &Table, const QVariantMap &Columns)
{
    // Column names and placeholders both come from the same key list, so they stay in step:
    // {"A",1},{"B",2} gives "Insert Into T (A, B) Values (:A, :B)", and Columns then supplies the
    // bound values.
    const QStringList names = Columns.keys();
    return ExecSql(QStringLiteral("Insert Into ") + Table + QStringLiteral(" (") +
                       names.join(QStringLiteral(", ")) + QStringLiteral(") Values (:") +
                       names.join(QStringLiteral(", :")) + u')',
                   Columns);
}

bool AddAccountRow(const QString &Code, int Sequence, const QVariantMap &Changes)
{
    // With Code "AB" and Sequence 3, FACCSEQT is "3", FACCNMBR "AB3" and FACCNAME "FARM 3".
    const QString seq = QString::number(Sequence);
    QVariantMap v{
        {"FACCCODE", Code}, {"FACCSEQT", seq}, {"FACCNMBR", Code + seq}, {"FACCNAME", "FARM " + seq},
        {"FIDOPTON", 0},    {"FREGTYPE", 1},   {"FPEDRQST", 2},          {"FREQCERT", "N"},
        {"FTAGLEAR", "N"},  {"FTAGREAR", "N"}, {"FTATLEAR", -1},         {"FTATREAR", -1},
        {"FFRZLSID", -1},   {"FFRZRSID", -1},  {"FNAMEOPT", 0},          {"FNAMEOP1", 0},
        {"FNAMEOP2", 0},    {"FNAMEOP3", 0},   {"FACCBREE", 0},          {"FTAGSERS", 0},
        {"FTAGASSN", 0},    {"FUSDATAG", "N"}, {"FOVPRTAG", "N"},        {"FALWRUSH", "N"},
        {"FSUBCOUN", 0}};
    // Keys in Changes replace the defaults above, and new keys add columns to the insert.
    v.insert(Changes);
    return InsertRow(QStringLiteral("HERD_ACCOUNT"), v);
}

QVariantMap PlainApplication(int MngmtId, const QString &AccNmbr)
{
    return {{"FMNGMTID", MngmtId}, {"FACCNMBR", AccNmbr}, {"FCOUNCOD", "USA"}, {"FCALFSEX", "F"},
            {"FREGSETS", "Y"},     {"FREGTYPE", 1},       {"FCALFCOL", 0},     {"FNUMCALV", 1},
            {"FOPPTSEX", "N"},     {"FPEDREQT", 2},       {"FBREETYP", 0},     {"FDATISOK", "N"},
            {"FAETTYPE", -1},      {"FREQCERT", "N"},     {"FACCSETS", "Y"},   {"FIDOPTIO", 4},
            {"FLEFTTAT", -1},      {"FRIGHTAT", -1},      {"FLEFTFRZ", -1},    {"FRIGHFRZ", -1},
            {"FNAMSETS", "Y"},     {"FIMPSTRG", "20"},    {"FOVPTAGS", "N"},   {"FAPOLLED", "N"},
            {"FACCHIST", "N"},     {"FREQGENT", "N"},     {"FREQBLAD", "N"},   {"FREQTCVM", "N"},
            {"FREQCOCO", "N"},     {"FGENTEST", 0},       {"FATTTYPE", "N"},   {"FAPPISOK", 0},
            {"FREQBY", "N"},       {"FREQHP", "N"}};
}

bool AddApplication(int MngmtId, const QString &AccNmbr, const QVariantMap &Changes)
{
    QVariantMap v = PlainApplication(MngmtId, AccNmbr);
    v.insert(Changes);
    return InsertRow(QStringLiteral("APPLICATIONS"), v);
}

bool AddUserSire(const QString &Naab, const QString &Reg, const QString &ShortName, const QString &Country)
{
    // The NAAB text is split by position: "007XY00042" gives stud 7 from the first three
    // characters, breed "XY" from the next two, and sire 42 from the rest; non-numeric parts turn
    // into 0.
    return InsertRow(QStringLiteral("USER_SIRES"), {{"FSTUDCOD", Naab.left(3).toInt()},
                                                    {"FBREECOD", Naab.mid(3, 2)},
                                                    {"FSIRECOD", Naab.mid(5).toInt()},
                                                    {"FREGNAAB", Naab},
                                                    {"FREGNUMB", Reg},
                                                    {"FSIRCOUN", Country},
                                                    {"FSHONAME", ShortName},
                                                    {"FLONNAME", ShortName},
                                                    {"FTRANSFR", "N"}});
}

bool AddTagType(const QString &Code, const QString &Name, const QVariantMap &Changes)
{
    QVariantMap v{{"FTYPNMBR", Code}, {"FDESCRIP", Name}, {"FTAGSIZE", 3}, {"FTAGBACK", 1},
                  {"FTAGFRNT", 1},    {"FTAGCOLR", 1},    {"FTAGCOUN", 0}};
    v.insert(Changes);
    return InsertRow(QStringLiteral("TAG_TYPES"), v);
}
