/*
 * Start-up splash dialog that closes only when the start-up checks have run and a 1.5-second
 * single-shot timer has fired. Execute runs it modally. The first show posts FormActivate, which
 * runs the checks on this thread. FormActivate and the timer handler each accept the dialog only
 * when the other's flag is already set.
 */
#include "SplashForm.h"
#include "ui_SplashForm.h"

#include "TarvoGlobals.h"
#include "TarvoLog.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMovie>
#include <QPainter>
#include <QScreen>

namespace {
// Our own artwork, drawn when the picture file is not in the program folder.
QPixmap DrawSplashPicture()
{
    // The card fills the whole pixmap with rounded corners, and the transparent fill keeps those
    // corners see-through on the translucent window.
    QPixmap pix(600, 440);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 440);
    g.setColorAt(0, QColor(0, 0, 136));
    g.setColorAt(1, QColor(40, 110, 200));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(pix.rect(), 28, 28);
    p.setBrush(QColor(255, 200, 0)); // an ear tag
    p.drawRoundedRect(QRect(60, 150, 140, 170), 30, 30);
    p.setBrush(QColor(0, 0, 136));
    p.drawEllipse(QPoint(130, 180), 14, 14);
    p.setPen(Qt::white);
    QFont f("DejaVu Sans", 44, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(220, 130, 360, 90), Qt::AlignLeft | Qt::AlignVCenter, "TarvoID");
    f.setPointSize(16);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(220, 220, 360, 60), Qt::AlignLeft | Qt::AlignVCenter, "Tarvo Identification System");
    p.drawText(QRect(220, 270, 360, 40), Qt::AlignLeft | Qt::AlignVCenter, "Version 6");
    return pix;
}
} // namespace

TSplashScreen::TSplashScreen(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TSplashScreen>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground); // only the picture shows
    setFixedSize(640, 520);
    SplashTimer.setInterval(1500);
    SplashTimer.setTimerType(Qt::PreciseTimer); // a coarse timer may fire early
    SplashTimer.setSingleShot(true);
    connect(&SplashTimer, &QTimer::timeout, this, &TSplashScreen::SplashTimerTimer);
    FormCreate();
}

TSplashScreen::~TSplashScreen() = default;

void TSplashScreen::FormCreate()
{
    TarvoLogWriteLn("Splash Screen has been started succesfully.");
    ui->lblLoading->setStyleSheet("color: white; font-weight: bold; background: rgba(0,0,136,200);");
    Filename = MainProgPath + "TQ6.gif";
    if (QFileInfo::exists(Filename)) {
        // The dialog is the movie's parent and deletes it; when the file is missing, the drawn
        // picture below is used instead.
        auto *movie = new QMovie(Filename, QByteArray(), this);
        ui->ImageGIF->setMovie(movie);
        movie->start();
    } else {
        ui->ImageGIF->setPixmap(DrawSplashPicture());
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    SplashTimer.start(); // counts from creation
}

void TSplashScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Guards against repeated show events, so the checks run only on the first one.
    if (!m_activated) {
        m_activated = true;
        // Queued with zero delay, so the checks start from exec's event loop after the show event
        // has returned.
        QTimer::singleShot(0, this, &TSplashScreen::FormActivate);
    }
}

void TSplashScreen::FormActivate()
{
    if (m_checks)
        m_checks();
    // Set even when no checks were given. If the timer has already fired, the checks were the last
    // thing waited on, so the dialog closes here.
    m_checksDone = true;
    if (m_timerFired)
        accept();
}

void TSplashScreen::SplashTimerTimer()
{
    SplashTimer.stop();
    m_timerFired = true;
    // The checks run on this thread, so they have always finished here unless the timer
    // fired before the window was first shown.
    if (m_checksDone)
        accept();
}

int TSplashScreen::Execute(std::function<void()> checks)
{
    // A local dialog that is destroyed when Execute returns, after the log line is written.
    TSplashScreen splash;
    splash.m_checks = std::move(checks);
    const int result = splash.exec();
    TarvoLogWriteLn("Splash Screen has been closed succesfully.");
    return result;
}
