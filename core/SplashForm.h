#pragma once
// The splash screen: shown modally at start-up for at least 1.5 seconds while the start-up
// start-up checks run (once, on its first activation).

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

namespace Ui {
class TSplashScreen;
}

class TSplashScreen : public QDialog {
    Q_OBJECT
public:
    explicit TSplashScreen(QWidget *parent = nullptr);
    ~TSplashScreen() override;

    // Creates the splash, shows it modally while checks run once on its first activation,
    // releases it; returns the modal result.
    static int Execute(std::function<void()> checks);

    QString Filename; // the picture's file, in the program folder

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void SplashTimerTimer();

    std::unique_ptr<Ui::TSplashScreen> ui;
    std::function<void()> m_checks;
    QTimer SplashTimer;
    bool m_activated = false;
    bool m_checksDone = false;
    bool m_timerFired = false;
};
