#pragma once
// The log viewer: the whole activity log in a read-only fixed-pitch view, with printing.

#include <QDialog>
#include <memory>

namespace Ui {
class TFrmLogReport;
}
class QPlainTextEdit;
class QPrinter;

class TFrmLogReport : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLogReport(QWidget *parent = nullptr);
    ~TFrmLogReport() override;

    // Loads a whole file into the view; false when it cannot be read.
    bool LoadFile(const QString &fileName);
    void SetText(const QString &text);
    QString Text() const;
    QPlainTextEdit *View() const;

    // Prints the text as the document "TarvoId Log File" on a printer already set up
    // (the print dialog's choice, or a PDF file).
    void PrintTo(QPrinter *printer) const;
    QString DocumentTitle() const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void btnPrintClick();
    void PlaceOnScreen();

    std::unique_ptr<Ui::TFrmLogReport> ui;
};
