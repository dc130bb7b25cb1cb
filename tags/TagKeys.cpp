/*
 * Builds and numbers the keys of the tag tables and runs the delete, rename and commit steps that
 * the tag screens share, all through the data module. TagOwnerCondition supplies the owner clause
 * that GetNextTag and DeleteTagRecord append, and each binds :ACC only when that clause names it.
 * DeleteTagRecordAsked and RenameTagRecord read the table, columns and texts from a
 * TTagRecordTable. Database failures are rolled back and reported through ReportDbError.
 */
#include "TagKeys.h"

#include "TarvoDataModule.h"
#include "TarvoLanguage.h"
#include "TarvoMessages.h"
#include "UserOptions.h"

#include <QComboBox>

QString TagKey(const QString &prefix, int number)
{
    // The number is zero-padded to four digits: "TA" with 12 gives "TA0012". A number above 9999
    // keeps all its digits, so the key is longer.
    return prefix + QString::number(number).rightJustified(4, '0');
}

QString TagOwnerCondition(const QString &owner)
{
    // The shared rows carry no account, and "= NULL" matches nothing in SQL, so the empty owner
    // needs "is NULL" and has no parameter to bind.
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
    // Binds :ACC only in the case where TagOwnerCondition put it into the statement.
    if (scope == TagKeyScope::Owner && !AccNmbr.trimmed().isEmpty())
        q.bindValue(":ACC", AccNmbr);
    int highest = 0;
    if (!q.exec()) {
        // No number at all rather than one that may already be taken.
        ReportDbError(nullptr,
                      QStringLiteral("Errors trying to Open ") + TblName +
                          QStringLiteral(" for Numbering a New Record."),
                      q.lastError());
        return -1;
    }
    while (q.next()) {
        bool ok = false;
        // Takes four characters from the third one: "TA0012" gives 12. Codes that are not numeric
        // there fail ok and are skipped.
        const int n = q.value(0).toString().trimmed().mid(2, 4).toInt(&ok);
        if (ok && n > highest)
            highest = n;
    }
    return highest;
}

bool CommitTagWork(QWidget *Parent, const QString &Failure)
{
    if (DmdTarvoData->hardCommit())
        return true;
    // The commit's error is read before the rollback, so the report shows the commit's error.
    const QSqlError error = DmdTarvoData->database().lastError();
    DmdTarvoData->database().rollback();
    ReportDbError(Parent, Failure, error);
    return false;
}

bool DeleteTagRecord(QWidget *Parent, const QString &TblName, const QString &FldName, const QString &Code,
                     const QString &Owner, const QString &Failure)
{
    QVariantMap values{{QStringLiteral("CODE"), Code}};
    // :ACC is bound only for an account owner, matching the clause that TagOwnerCondition returns.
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

bool DeleteTagRecordAsked(QWidget *Parent, const TTagRecordTable &Records, const QString &Code,
                          const QString &Owner, const QString &Question)
{
    // With ConfDele off, the delete runs without asking.
    if (ConfDele && YesNoMessage(Parent, Question) != mrYes)
        return false;
    return DeleteTagRecord(Parent, Records.Table, Records.KeyColumn, Code, Owner, Records.DeleteFailure);
}

QString RenameTagRecord(const TTagRecordTable &Records, const QString &Code, const QString &Name,
                        const QString &Owner, bool IsNew, QComboBox *Selector)
{
    if (Code.isEmpty())
        return QString();
    const QString renamed = PromptRename(Name, Records.Title, Records.KeyColumn, IsNew, Owner, Records.Table,
                                         Records.NameColumn, Code);
    if (renamed.isEmpty())
        return QString();
    // Only an existing record commits its new name. If that commit fails, the selector keeps the
    // old text and "" is returned.
    if (!IsNew && !CommitTagWork(Selector->window(),
                                 QStringLiteral("Errors Trying to UPDATE Names on ") + Records.Table + u'.'))
        return QString();
    Selector->setItemText(Selector->currentIndex(), renamed);
    return renamed;
}
