#pragma once
// The "Animal Group Definitions" screen: the tag assignment rules of one account (custom tag
// option TagAssPr 3, account PAssnAcc), or the rules shared by all accounts, as they say when
// the screen is created. The sentence under the rule explains it as it is typed; a changed rule
// is saved when the user leaves it.

#include "TagAssignment.h"

#include "TagKeys.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmTagAssignment;
}
class TFrmTagType;

class TFrmTagAssignment : public QWidget {
    Q_OBJECT
public:
    explicit TFrmTagAssignment(QWidget *parent = nullptr);
    ~TFrmTagAssignment() override;

    // The owner of the rules shown: the account number, or "" for the shared rules.
    QString Owner() const { return m_owner; }
    // The tag type screen opened by "Edit Tag Types" (null until then or once closed).
    TFrmTagType *TagTypeScreen() const;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private Q_SLOTS:
    void cbxAnimalGroupChange(int index);
    void cbxTagTypeChange();
    void FieldChange();
    void btnEditTagTypesClick();
    void btnNewClick();
    void btnRenameClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnPrintClick();
    void btnCancelClick();
    void FormActivate();

private:
    TTagRecordTable Records() const; // the table the record cycle works on
    struct TRuleRow {
        QString Code, Name, TypNmbr;
        int StrMgId = 0, EndMgId = 0;
        int RegStat = AnyRegStatus, CalfSex = AnyCalfSex, AnBulSt = AnyAncestor, AnDamSt = AnyAncestor;
    };

    void LoadGroupList(const QString &ShowCode);
    void LoadTagTypeList();
    void ShowRecord(int index);
    void ShowNoRecords();
    void AddNewTagAssignment();
    void ValidateFields();
    bool InsertOrReplace();
    // Leaving the rule shown: saves a changed rule (asking first when AskCommt is set) when it
    // names a tag type and its range is valid; offers to drop the changes of one that cannot be
    // saved. False when the user stays.
    bool LeaveRecord();
    void SetButtons();
    void RetranslateTexts();

    // The values on screen.
    QString ScreenTypNmbr() const;
    int ScreenStrMgId() const;
    int ScreenEndMgId() const;
    bool Differs() const;
    bool SaveBlocked() const;     // a range whose start is not below its end
    bool StorableOnLeave() const; // a tag type is named and the range is valid

    std::unique_ptr<Ui::TFrmTagAssignment> ui;
    QString m_owner;
    QList<TRuleRow> m_rows; // the owner's rules, by group name
    bool m_filling = false;
    bool m_closed = false;
    int m_shownIndex = -1;
    QPointer<TFrmTagType> FrmTagType;
    bool m_fromTagTypes = false; // the tag type screen was opened from here

    // The working copy of the rule shown.
    QString VAssNmbr;
    QString VAssDesc;
    QString VTypNmbr;
    int VStrMgId = 0;
    int VEndMgId = 0;
    int VRegStat = AnyRegStatus;
    int VCalfSex = AnyCalfSex;
    int VAnBulSt = AnyAncestor;
    int VAnDamSt = AnyAncestor;
    bool VNewRecd = false;
    QString VOldCode; // the rule to show again when a new one is dropped
};
