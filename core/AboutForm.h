/*
 * Declares the About dialog, whose fade level starts at 0 and is raised by the private timer slot.
 * FadeTimer and alphaValue are public, so other code can see the fade.
 */
#pragma once
// The About box: version text and the association's addresses, fading in.

#include <QDialog>
#include <QTimer>
#include <memory>

namespace Ui {
class TFrmAbout;
}

class TFrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAbout(QWidget *parent = nullptr);
    ~TFrmAbout() override;
    static int Execute(QWidget *parent = nullptr);

    enum class FadeType { FadeIn, FadeOut };
    FadeType fFadeType = FadeType::FadeIn;
    // Gives the fade level, from 0 up to 255 once the fade-in has finished.
    int alphaValue() const { return m_alpha; }
    QTimer FadeTimer;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FadeTimerTimer();
    void retranslate();
    std::unique_ptr<Ui::TFrmAbout> ui;
    int m_alpha = 0;
};
