#pragma once
// The Services, Processes and Ports screen that support asks a user to open: on opening it tests
// whether the association's FTP and web servers and the local database engine's port can be
// reached; Generate lists the running programs and the services; everything it lists goes to
// the activity log, the ports when the screen closes.

#include "SystemListing.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TFrmListingAll;
}

class TFrmListingAll : public QWidget {
    Q_OBJECT
public:
    // With the sources MakeSources gives (the machine's own when it is empty).
    explicit TFrmListingAll(QWidget *parent = nullptr);
    TFrmListingAll(QWidget *parent, TListingSources sources);
    ~TFrmListingAll() override;

    // What a screen opened from the menu reads; tests hand in their own.
    static inline std::function<TListingSources()> MakeSources;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void btnGenerateClick();

private:
    void FormCreate();
    void RunPortTests();

    std::unique_ptr<Ui::TFrmListingAll> ui;
    TListingSources m_sources;
    bool m_closed = false;
    bool m_placed = false;
};
