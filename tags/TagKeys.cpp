#include "TagKeys.h"

#include "TarvoDataModule.h"
#include "TarvoMessages.h"

QString TagKey(const QString &prefix, int number)
{
    return prefix + QString::number(number).rightJustified(4, '0');
}

QString TagOwnerCondition(const QString &owner)
{
    return owner.isEmpty() ? QStringLiteral(" FACCNMBR is NULL") : QStringLiteral(" FACCNMBR = :ACC");
}

int GetNextTag(const QString &FldName, const QString &TblName, const QString &AccNmbr, TagKeyScope scope)
{
    // Field and table names are the program's own constants; the account is bound.
    QString sql = "Select " + FldName + " From " + TblName;
    if (scope == TagKeyScope::Owner)
        sql += " Where" + TagOwnerCondition(AccNmbr.trimmed());
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(sql);
    if (scope == TagKeyScope::Owner && !AccNmbr.trimmed().isEmpty())
        q.bindValue(":ACC", AccNmbr);
    int highest = 0;
    if (!q.exec())
        return highest;
    while (q.next()) {
        bool ok = false;
        const int n = q.value(0).toString().trimmed().mid(2, 4).toInt(&ok);
        if (ok && n > highest)
            highest = n;
    }
    return highest;
}

bool DeleteTagRecord(QWidget *Parent, const QString &TblName, const QString &FldName, const QString &Code,
                     const QString &Owner, const QString &Failure)
{
    QVariantMap values{{QStringLiteral("CODE"), Code}};
    if (!Owner.isEmpty())
        values.insert(QStringLiteral("ACC"), Owner);
    QSqlError error;
    // Table and column names are the program's own constants; the values are bound.
    if (!DmdTarvoData->execSql(QStringLiteral("Delete From ") + TblName + QStringLiteral(" Where ") +
                                   FldName + QStringLiteral(" = :CODE And") + TagOwnerCondition(Owner),
                               values, &error)) {
        DmdTarvoData->rollback();
        ReportDbError(Parent, Failure, error);
        return false;
    }
    return DmdTarvoData->hardCommit();
}
