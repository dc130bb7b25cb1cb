#include "TagKeys.h"

#include "TarvoDataModule.h"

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
