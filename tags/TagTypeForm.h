#pragma once
// The "Tag Type Setup" screen: one tag type at a time, its dependent selectors, the front and
// back previews from TAG_PICTURES, the live description sentence; saves only what changed.
// Opens on the tag type named in PTagType (or the first) and leaves the shown name there when
// it closes.

#include "TagTypes.h"

#include <QByteArray>
#include <QList>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmTagType;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFrmTagType : public QWidget {
    Q_OBJECT
public:
    explicit TFrmTagType(QWidget *parent = nullptr);
    ~TFrmTagType() override;

    // The three states of the screen (shown by its buttons).
    enum class State { NoRecords, Unchanged, Editing };
    State CurrentState() const;
    // The code of the tag type shown ("" when none).
    QString ShownCode() const;
    // The picture codes the previews show ("" for no picture).
    QString FrontPictureCode() const;
    QString BackPictureCode() const;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Picture {
        QString code;
        QByteArray image;
    };

    void FormCreate();
    void FormClose();
    void cbxTagTypeChange();
    void cbxTagSizeChange();
    void cbxSettingChange();
    void cbxTagCounChange();
    void edtCusTxtChange();
    void btnNewClick();
    void btnSaveClick();
    void btnCancelClick();
    void btnDeleteClick();
    void btnRenameClick();
    void btnPrintClick();
    void btnFrntPriorClick();
    void btnFrntFirstClick();
    void btnFrntLastClick();
    void btnFrntNextClick();
    void btnBackPriorClick();
    void btnBackFirstClick();
    void btnBackLastClick();
    void btnBackNextClick();

    // The selector of tag types, ordered by upper-cased name, code as item data.
    void LoadTagTypesSelector(const QString &selectName);
    void SortSelector();
    void ShowRecord(const QString &code);
    // The list and the unchanged record as stored now (another computer may have changed them).
    void ReloadStored();
    void AddNewTagType();
    void ResetFields();
    void InitComboBoxes();
    void LoadPictures();
    bool CompareFields() const;
    void UpdateState();
    void ShowNoRecords();
    bool InsertOrReplace();
    // Saves a changed record before leaving it (asking first when AskCommt is set). False when
    // the save failed: the screen stays on the record.
    bool LeaveRecord();
    void DropNewRecord();
    void RetranslateCodeTexts();

    // The screen's values.
    TTagTypeRecord ScreenValues() const;
    void SetScreenValues(const TTagTypeRecord &r);

    bool OpenFrontPictures();
    bool OpenBackPictures();
    void ShowFrontPicture(int pos);
    void ShowBackPicture(int pos);
    void MoveFront(int pos);
    void MoveBack(int pos);
    static void SetPicture(QLabel *label, const QByteArray &png);

    std::unique_ptr<Ui::TFrmTagType> ui;

    // Working copy of the record being edited.
    QString VTypeNum, VDescrip, VAccNmbr;
    int VTagSize = -1, VTagBack = -1, VTagFrnt = -1, VTagColr = -1, VTagCoun = -1;
    int VLbl1Ln1 = -1, VLbl1Ln2 = -1, VLbl2Ln1 = -1, VLbl2Ln2 = -1;
    QString VCusTxt1, VCusTxt2;
    bool VNewRecd = false;
    QString VOldDesc;

    QList<Picture> m_front;
    QList<Picture> m_back;
    int m_frontPos = -1;
    int m_backPos = -1;
    int m_updating = 0; // > 0 while the code itself fills the selectors
    bool m_closed = false;
    bool m_shown = false;
};
