#pragma once
// The "Delete Tag Types" screen: every tag type in a check list, one line each (name and
// settings); the checked ones are deleted, and each deletion is committed and logged. Tag
// types still named by pending applications, animal groups or profiles are deleted only when
// the user agrees.

#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmDeleteTagTypes;
}
class QListWidget;
struct TTagTypeRecord;

class TFrmDeleteTagTypes : public QWidget {
    Q_OBJECT
public:
    explicit TFrmDeleteTagTypes(QWidget *parent = nullptr);
    ~TFrmDeleteTagTypes() override;

    // The line of one tag type: name padded to 30, " - ", "One"/"Two", size, back, colour and
    // print format (in the current language).
    static QString TagTypeLine(const TTagTypeRecord &r);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    void FormClose();
    void btnDeleteClick();
    void UpdateButtons();

    std::unique_ptr<Ui::TFrmDeleteTagTypes> ui;
    bool m_closed = false;
    bool m_shown = false;
};
