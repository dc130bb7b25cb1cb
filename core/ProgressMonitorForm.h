#pragma once
// The progress monitor of long operations: an information line, and either a progress
// line or a bar. Repaints at most every 0.2 seconds unless asked to repaint now.

#include <QDateTime>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmProgressMonitor;
}

class TFrmProgressMonitor : public QWidget {
    Q_OBJECT
public:
    explicit TFrmProgressMonitor(QWidget *parent = nullptr);
    ~TFrmProgressMonitor() override;

    QString InfoText() const;
    void setInfoText(const QString &text); // repaints at once
    int PctComplete() const;
    void setPctComplete(int pct); // hides the progress line
    QString ProgressText() const;
    void setProgressText(const QString &text); // hides the bar

    void Refresh();    // repaints if due
    void RefreshNow(); // repaints at once

    // The maximise-screens preference gives the large size.
    static inline bool LargeSize = false;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmProgressMonitor> ui;
    QDateTime FLastRefresh;
};
