#pragma once
// The screen "Import Applications": the account, the program or flexible layout, the file, the
// delete and duplicate options, the tips of the chosen program, and Start, which runs the
// import (ImportSets) with a progress window and shows the three counters.

#include "ImportSets.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TFrmImportApps;
}
class QListWidget;

class TFrmImportApps : public QWidget {
    Q_OBJECT
public:
    explicit TFrmImportApps(QWidget *parent = nullptr);
    ~TFrmImportApps() override;

    // Installed by the main window: "&Edit Profile" opens the profile screen, "&Review
    // Applications" the review (the button stays disabled while none is installed).
    static inline std::function<void()> OpenAccountProfile;
    static inline std::function<void()> OpenReview;

    // The tips of a program (ImportType 0) or of the flexible layout, in the current language,
    // read from CorvantaFiles/; the "no tips" text when the file is missing.
    static QString ImportTips(int ImportType, int Program);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private Q_SLOTS:
    void cbxProfileChange();
    void rgpImportTypeClick();
    void cbxProgramChange();
    void btnBrowseClick();
    void btnAddClick();
    void btnRemoveClick();
    void btnUpClick();
    void btnDownClick();
    void btnResetClick();
    void btnStartClick();
    void BitBtn1Click();
    void btnEditProfilesClick();

private:
    QString CurrentAccount() const;
    // The accounts as stored now, Chosen selected while it exists.
    void LoadProfiles(const QString &Chosen);
    void LoadImportSet(const QString &AccNmbr);
    void ChangeImpProg();
    void MoveFlexibleItems(QListWidget *From, QListWidget *To);
    void ItemUpOrDown(int Delta);
    QList<int> WriteFlexibleLayout() const;
    void LoadFlexibleList(const QList<int> &Layout);
    void FillDateFormats(int Index);
    void RetranslateItems();
    void ShowLastImport();

    std::unique_ptr<Ui::TFrmImportApps> ui;
    TImportSettings m_settings;
    bool m_filling = false;
    bool m_closed = false;
    bool m_running = false;
};
