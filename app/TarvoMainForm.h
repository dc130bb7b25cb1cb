#pragma once
// The main window: a borderless 640 by 480 window with its own window buttons, the main
// menu and the graphical label menu that open every screen, the language choice, the two
// maintenance commands of its own (Clean Cows Table, Fix Apps.Review Table), and the
// activation work (pending reference updates, reference arrays, the maximise preference)
// done each time it becomes active.

#include "ScreenHelpers.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <memory>

namespace Ui {
class TFrmTarvoMain;
}
class QAction;
class QLabel;
class QMenu;
class TFrmLogManagement;
class TFrmDeleteTagTypes;
class TFrmAccountProfile;
class TFrmServiceSire;
class TFrmSubmitApps;
class TFrmUsrControls;
class TFrmBackupRestore;
class TFrmAddCountries;
class TFrmUpgrades;
class TFrmArchiving;
class TFrmListingAll;
class TFrmImportApps;

class TFrmTarvoMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmTarvoMain(QWidget *parent = nullptr);
    ~TFrmTarvoMain() override;

    // The activation work: pending reference updates, the reference arrays, then the
    // maximise preference. Not run again while it runs (a box it shows activates the
    // window again).
    void FormActivate();

    // Makes a menu item (and the label of the same name) open its screen. Items without a
    // screen stay disabled; the application items also need a herd account.
    void WireScreen(QAction *item, std::function<void()> open);

    // The herd accounts changed (the profile screen calls this): the application items
    // follow at once.
    void AccountsChanged();
    int AccountCount() const { return m_accountCount; }

    // The Submit declaration; ConfirmSubmit shows it and answers whether the user said Yes.
    static QString SubmitDeclaration();
    bool ConfirmSubmit();

    // "Now" for Clean Cows Table (tests set a clock; empty means the system clock).
    static inline std::function<QDateTime()> Now;

    QPointer<TFrmLogManagement> FrmLogManagement;
    QPointer<TFrmUsrControls> FrmUsrControls;
    QPointer<TFrmDeleteTagTypes> FrmDeleteTagTypes;
    QPointer<TFrmAccountProfile> FrmAccountProfile;
    QPointer<TFrmServiceSire> FrmServiceSire;
    QPointer<TFrmSubmitApps> FrmSubmitApps;
    QPointer<TFrmBackupRestore> FrmBackupRestore;
    QPointer<TFrmAddCountries> FrmAddCountries;
    QPointer<TFrmUpgrades> FrmUpgrades;
    QPointer<TFrmArchiving> FrmArchiving;
    QPointer<TFrmListingAll> FrmListingAll;
    QPointer<TFrmImportApps> FrmImportApps;

public Q_SLOTS:
    void CleanCowsTableClick();
    void FixAppsReviewTableClick();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void StampBuild();
    void CheckLanguageItems();
    void LanguageClick(int language);
    void AboutClick();
    void HelpClick();
    void ControlsClick();
    void InstallTools();
    bool CloseScreensForRestore();
    void ActiveControlChange(QWidget *now);

    // Window buttons and dragging.
    void MinimizeClick();
    void MaximizeClick();
    void RestoreClick();
    void PlaceWindowButtons();
    void PlaceControls();
    bool DragByFrame(QEvent *event);

    // Graphical menu: each item label belongs to a group label, has a connector shape and
    // opens the screen of the menu item of the same name (the language label pops up
    // pmnLanguage instead).
    struct TMenuEntry {
        QLabel *group;
        QLabel *item;
        QWidget *shape;
        QAction *action; // nullptr for the language label
    };
    void ProcessMouseMove(QObject *object);
    void UpdateState();
    void UpdateItems();
    void LabelClick(QLabel *label);
    const TMenuEntry *Entry(const QObject *itemOrShape) const;
    QList<QAction *> ScreenItems() const;
    bool NeedsAccount(const QAction *item) const;
    void PaintBackground(QWidget *on);
    void PaintConnector(QWidget *shape);
    void PaintFrame(QWidget *shape);
    void Retranslate();

    std::unique_ptr<Ui::TFrmTarvoMain> ui;
    QList<TMenuEntry> m_entries;
    QMenu *pmnLanguage = nullptr;
    QAction *EngPopup = nullptr;
    QAction *SpaPopup = nullptr;
    QObject *FHighlightObject = nullptr;
    QHash<QAction *, std::function<void()>> m_wired;
    int m_accountCount = 0;
    bool m_activating = false;
    bool m_skipNextActivation = false;
    bool m_maximized = false;
    QPoint m_dragOffset;
    bool m_dragging = false;
    QPixmap m_background;
};

inline TFrmTarvoMain *FrmTarvoMain = nullptr;
