#pragma once
// The "User Options" screen: the five preferences, stored in USER_OPTIONS by OK; on closing
// (OK, Cancel or the close box) the boxes apply to the running session at once.

#include "UserOptions.h"

#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class TFrmUsrControls;
}
class QCheckBox;

class TFrmUsrControls : public QDialog {
    Q_OBJECT
public:
    explicit TFrmUsrControls(QWidget *parent = nullptr);
    ~TFrmUsrControls() override;

    // The window it is centred on when shown at its normal size.
    QPointer<QWidget> CentreOn;

    // The five boxes, in the order of the options.
    QCheckBox *Box(int index) const;
    // The values the boxes show.
    TUserOptions Checked() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormValues();
    void UpdateOK();
    void btnResetClick();
    void btnOKClick();
    void btnHelpClick();
    void FormClose();
    void SetBoxes(const TUserOptions &values);

    std::unique_ptr<Ui::TFrmUsrControls> ui;
    // The stored values.
    bool VHiLight = false;
    bool VConfDel = false;
    bool VConfCom = false;
    bool VMaxScrn = false;
    bool VEntrTab = false;
    bool m_closed = false;
};
