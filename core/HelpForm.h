#pragma once
// The help window: the user guide "TarvoID.html" of the program folder in a text browser,
// opened at the part written in the current language (anchors "en" and "es").

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TFrmHelp;
}
class QTextBrowser;

class TFrmHelp : public QWidget {
    Q_OBJECT
public:
    explicit TFrmHelp(QWidget *parent = nullptr);
    ~TFrmHelp() override;

    QTextBrowser *Browser() const;
    // Shows the guide's contents in the current language, or its Section there ("start": the
    // Getting Started section).
    void ShowContents();
    void ShowSection(const QString &Section);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmHelp> ui;
};

inline QPointer<TFrmHelp> FrmHelp;

// MainProgPath + "TarvoID.html".
QString HelpFileName();
// The anchor where the guide of the current language starts: "en" or "es".
QString HelpAnchor();
// Brings the help window forward (created on first use) at the contents of the current
// language, or at its Section; a missing guide is reported and gives nullptr.
TFrmHelp *ShowTarvoHelp(const QString &Section = QString());
