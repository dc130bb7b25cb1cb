#pragma once
// The main window: the menu that opens every screen, the language choice, and the
// activation work (reference arrays) done each time it becomes active.

#include <QMainWindow>
#include <QPointer>
#include <memory>

namespace Ui {
class TFrmTarvoMain;
}
class TFrmLogManagement;

class TFrmTarvoMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmTarvoMain(QWidget *parent = nullptr);
    ~TFrmTarvoMain() override;

    // The activation work, also run by tests.
    void FormActivate();

    // Brings a screen forward, creating it on first use (one instance per screen).
    template <class Screen> Screen *OpenScreen(QPointer<Screen> &instance)
    {
        if (!instance) {
            instance = new Screen(nullptr);
            instance->setAttribute(Qt::WA_DeleteOnClose);
        }
        instance->show();
        instance->raise();
        instance->activateWindow();
        return instance;
    }

    QPointer<TFrmLogManagement> FrmLogManagement;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void CheckLanguageItems();
    void LanguageClick(int language);
    void AboutClick();
    void LogToolsClick();

    std::unique_ptr<Ui::TFrmTarvoMain> ui;
};

inline TFrmTarvoMain *FrmTarvoMain = nullptr;
