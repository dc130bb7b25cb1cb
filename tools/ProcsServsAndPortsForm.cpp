#include "ProcsServsAndPortsForm.h"
#include "ui_ProcsServsAndPortsForm.h"

#include "core/TarvoLog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QScreen>

namespace {
QStringList Items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}
} // namespace

TFrmListingAll::TFrmListingAll(QWidget *parent)
    : TFrmListingAll(parent, MakeSources ? MakeSources() : TListingSources::System())
{
}

TFrmListingAll::TFrmListingAll(QWidget *parent, TListingSources sources)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmListingAll>()), m_sources(std::move(sources))
{
    ui->setupUi(this);
    // A close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Fixed pitch, so that the columns padded with blanks line up.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QListWidget *list : {ui->ListBox1, ui->ListBox2, ui->ListBox3}) {
        list->setFont(fixed);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded); // as wide as the widest line
    }
    connect(ui->btnGenerate, &QPushButton::clicked, this, &TFrmListingAll::btnGenerateClick);
    connect(ui->btnDone, &QPushButton::clicked, this, &QWidget::close);
    FormCreate();
}

TFrmListingAll::~TFrmListingAll() = default;

void TFrmListingAll::FormCreate()
{
    for (QListWidget *list : {ui->ListBox1, ui->ListBox2, ui->ListBox3}) {
        list->clear();
        list->hide();
    }
    ui->ListBox3->addItems(PortHeaderLines());
    RunPortTests(); // the screen shows once the three tests are over
}

void TFrmListingAll::RunPortTests()
{
    // The tests run side by side; each ends within its time-outs, the name look-up's included,
    // so a name server that never answers holds the screen no longer than that.
    QList<TPortTest *> tests;
    for (const TPortTarget &target : m_sources.ports)
        tests << new TPortTest(target, m_sources, this);
    QEventLoop loop;
    int left = int(tests.size());
    for (TPortTest *test : tests)
        connect(test, &TPortTest::Finished, &loop, [&left, &loop] {
            if (--left == 0)
                loop.quit();
        });
    for (TPortTest *test : tests)
        test->Start();
    if (left > 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Painting and timers go on; clicks wait until the tests are over.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        QApplication::restoreOverrideCursor();
    }
    // Listed in their fixed order, whichever answered first.
    for (TPortTest *test : tests) {
        ui->ListBox3->addItems(PortLines(test->Target(), test->Open(), test->Error()));
        test->deleteLater();
    }
}

void TFrmListingAll::btnGenerateClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui->ListBox2->clear();
    const std::optional<QStringList> programs = m_sources.processes ? m_sources.processes() : std::nullopt;
    if (programs)
        ui->ListBox2->addItems(SortedPrograms(*programs));
    TarvoLogWriteLines(ProgramsLogLines(Items(ui->ListBox2)));

    TarvoLogWriteLines(ServicesLogTitle());
    // The services list is not cleared: a second press lists them again below the first.
    ui->ListBox1->addItems(ServiceHeaderLines());
    const std::optional<QList<TServiceInfo>> services =
        m_sources.services ? m_sources.services() : std::nullopt;
    if (services) // no service manager: the header lines alone
        ui->ListBox1->addItems(ServiceLines(*services));
    TarvoLogWriteLines(Items(ui->ListBox1) << QString(100, u'='));

    for (QListWidget *list : {ui->ListBox1, ui->ListBox2, ui->ListBox3})
        list->show();
    QApplication::restoreOverrideCursor();
}

void TFrmListingAll::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !m_placed) {
        m_placed = true;
        if (const QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - rect().center()); // centred on the desktop
    }
}

void TFrmListingAll::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void TFrmListingAll::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        // Written even when Generate was never pressed; each write reaches the disk at once.
        TarvoLogWriteLines(PortsLogLines(Items(ui->ListBox3)));
    }
    event->accept();
    QWidget::closeEvent(event);
}
