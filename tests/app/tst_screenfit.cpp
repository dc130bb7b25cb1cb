// Every screen fits a laptop's work area (1280x720 less a title bar) in English and in Spanish,
// at the default font: its layout's minimum size fits, no visible control lies outside the
// window, no text that does not wrap is wider than the control that shows it, and no two
// controls it shows answer the same Alt key, except captions the screens are given with.

#include "DbFixtures.h"
#include "TestSupport.h"
#include "accounts/AccountProfileForm.h"
#include "accounts/DeleteAccountForm.h"
#include "accounts/ManyNaabsForm.h"
#include "accounts/NewServiceSireForm.h"
#include "accounts/ServiceSireForm.h"
#include "app/TarvoMainForm.h"
#include "applications/AppReviewForm.h"
#include "applications/DeleteAppsForm.h"
#include "applications/ManualApplicationsForm.h"
#include "applications/ResubmitAppsForm.h"
#include "applications/import/ImportApplicationsForm.h"
#include "core/AboutForm.h"
#include "core/HelpForm.h"
#include "core/LogManagementForm.h"
#include "core/LogReportForm.h"
#include "core/ProgressMonitorForm.h"
#include "core/ReferenceTables.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/UserControlsForm.h"
#include "submission/SubmitApplicationsForm.h"
#include "tags/DeleteTagTypesForm.h"
#include "tags/TagAssignmentForm.h"
#include "tags/TagSeriesForm.h"
#include "tags/TagTypeForm.h"
#include "tools/AddCountriesForm.h"
#include "tools/ArchiveSubmittedForm.h"
#include "tools/BackupRestoreForm.h"
#include "tools/ProcsServsAndPortsForm.h"
#include "tools/UpgradesForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>
#include <functional>

namespace {

// The work area of a 1366x768 laptop less its panel, less the window's title bar.
constexpr QSize WorkArea(1280, 720 - 30);

using TMaker = std::function<QWidget *()>;

// Shows a screen in its fullest state: the record part of a screen with records comes up by New.
void ShowFull(QWidget *Screen)
{
    if (qobject_cast<TFrmAppReview *>(Screen))
        return; // its New opens the entry screen, a window of its own
    if (auto *entry = qobject_cast<TFrmManualApps *>(Screen)) {
        entry->StartNew();
        // The page of fields the case names (New brings the first forward).
        Screen->findChild<QTabWidget *>(QStringLiteral("tabData"))
            ->setCurrentIndex(Screen->property("page").toInt());
    } else if (auto *button = Screen->findChild<QAbstractButton *>(QStringLiteral("btnNew"));
               button && button->isEnabled())
        button->click();
}

// The text a control shows, without its mnemonic marks.
QString Shown(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// What does not fit on Window: controls outside it, texts wider than their control.
QStringList Faults(QWidget *Window)
{
    QStringList out;
    const QRect area(QPoint(0, 0), Window->size());
    for (QWidget *w : Window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(Window) || w->window() != Window || w->objectName().startsWith(u"qt_"))
            continue;
        // Only controls a user reads or clicks; containers may extend behind a scroll area.
        const bool control = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) ||
                             w->inherits("QLineEdit") || w->inherits("QComboBox");
        if (!control)
            continue;
        const QRect r(w->mapTo(Window, QPoint(0, 0)), w->size());
        if (!area.contains(r))
            out << QStringLiteral("%1 lies outside the window (%2,%3 %4x%5 in %6x%7)")
                       .arg(w->objectName())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height())
                       .arg(area.width())
                       .arg(area.height());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->wordWrap() || label->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(label->text()) || label->text().contains(u'\n'))
                continue;
            const int needed = label->fontMetrics().horizontalAdvance(Shown(label->text()));
            if (needed > label->contentsRect().width() + 1)
                out << QStringLiteral("%1 cuts \"%2\" (%3 of %4 pixels)")
                           .arg(label->objectName(), label->text())
                           .arg(label->contentsRect().width())
                           .arg(needed);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (!button->text().isEmpty() && button->width() < button->minimumSizeHint().width())
                out << QStringLiteral("%1 cuts \"%2\" (%3 of %4 pixels)")
                           .arg(button->objectName(), button->text())
                           .arg(button->width())
                           .arg(button->minimumSizeHint().width());
        }
    }
    return out;
}

// Captions of the screens' own design that share a letter (the controls, sorted by name); every
// other mnemonic is unique on its screen in both languages.
const QHash<QByteArray, QList<QStringList>> GivenMnemonics{
    {"herd owner profile", {{"btnDelete", "btnEditTagAssignments"}}},
    {"manual applications", {{"btnDelete", "btnEditTags"}}},
    {"submission", {{"btnEditProfile", "btnExit", "rbtCustomLocation"}, {"btnCustomLocation", "ckbBasNSir"}}},
    {"user options", {{"btnCancel", "ckbConfirmCommit"}, {"btnHelp", "ckbHighlight"}}},
};

} // namespace

Q_DECLARE_METATYPE(TMaker)

class TestScreenFit : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        // The default font of a fresh desktop, the same on every machine.
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        TarvoLogOpenAppend();
        DialogSeam::setEnabled(true);
        LoadReferenceArrays();
        QVERIFY(AddAccountRow(QStringLiteral("123456"), 1, {{"FACCNAME", "FIRST FARM"}}));
    }

    void cleanupTestCase()
    {
        ApplyLanguage(1);
        m_folder.reset();
    }

    void fitsTheWorkArea_data()
    {
        QTest::addColumn<TMaker>("make");
        QTest::addColumn<int>("language");
        QTest::addColumn<QList<QStringList>>("given");
        const QList<QPair<const char *, TMaker>> screens{
            {"main window", [] { return new TFrmTarvoMain; }},
            {"herd owner profile", [] { return new TFrmAccountProfile; }},
            {"delete profile", [] { return new TFrmDeleteAccount(QStringLiteral("1234561 FIRST FARM")); }},
            {"service sires", [] { return new TFrmServiceSire; }},
            {"sire editor", [] { return new TFrmNewSire; }},
            {"several NAAB codes",
             [] {
                 auto *w = new TFrmManyNaabs;
                 w->Setup(QStringLiteral("123456789"), {QStringLiteral("007HO08190")},
                          QStringLiteral("200HO01234"));
                 return w;
             }},
            {"manual applications", [] { return new TFrmManualApps; }},
            {"manual applications, sire and dam page",
             [] {
                 auto *w = new TFrmManualApps;
                 w->setProperty("page", 1);
                 return w;
             }},
            {"submission", [] { return new TFrmSubmitApps; }},
            {"tag types", [] { return new TFrmTagType; }},
            {"tag series", [] { return new TFrmTagSeries; }},
            {"animal groups", [] { return new TFrmTagAssignment; }},
            {"delete tag types", [] { return new TFrmDeleteTagTypes; }},
            {"log tools", [] { return new TFrmLogManagement; }},
            {"log report", [] { return new TFrmLogReport; }},
            {"user options", [] { return new TFrmUsrControls; }},
            {"help", [] { return new TFrmHelp; }},
            {"about", [] { return new TFrmAbout; }},
            {"progress", [] { return new TFrmProgressMonitor; }},
            {"backup and restore", [] { return new TFrmBackupRestore; }},
            {"add unlisted countries", [] { return new TFrmAddCountries; }},
            {"upgrade from the previous generation", [] { return new TFrmUpgrades; }},
            {"archive, retrieve page", [] { return new TFrmArchiving; }},
            {"services, processes and ports",
             [] {
                 // Its lists as Generate shows them, from a machine of our own.
                 TListingSources sources;
                 sources.processes = [] { return QStringList{QStringLiteral("tarvoid")}; };
                 sources.services = [] {
                     return QList<TServiceInfo>{{QStringLiteral("cron"), QStringLiteral("Regular jobs"),
                                                 QStringLiteral("active"), QStringLiteral("running"),
                                                 QStringLiteral("loaded")}};
                 };
                 sources.ports = {{QStringLiteral("127.0.0.1"), 9}};
                 auto *w = new TFrmListingAll(nullptr, sources);
                 w->findChild<QAbstractButton *>(QStringLiteral("btnGenerate"))->click();
                 return w;
             }},
            {"application review", [] { return new TFrmAppReview; }},
            {"application review, submitted page",
             [] {
                 auto *w = new TFrmAppReview;
                 w->findChild<QTabWidget *>(QStringLiteral("pgcCalfsApps"))->setCurrentIndex(1);
                 return w;
             }},
            {"delete applications", [] { return new TFrmDeleteApps(true, {}); }},
            {"resubmit applications", [] { return new TFrmResubmitApps({}); }},
            {"import, program", [] { return new TFrmImportApps; }},
            {"import, flexible layout",
             [] {
                 auto *w = new TFrmImportApps;
                 w->findChild<QAbstractButton *>(QStringLiteral("rbtFlexible"))->click();
                 return w;
             }},
            {"archive, store page",
             [] {
                 auto *w = new TFrmArchiving;
                 w->findChild<QTabWidget *>(QStringLiteral("pgcArchiving"))->setCurrentIndex(0);
                 return w;
             }},
        };
        for (const auto &[name, make] : screens) {
            const QList<QStringList> given = GivenMnemonics.value(QByteArray(name));
            QTest::addRow("%s, English", name) << make << 1 << given;
            QTest::addRow("%s, Spanish", name) << make << 2 << given;
        }
    }

    void fitsTheWorkArea()
    {
        QFETCH(TMaker, make);
        QFETCH(int, language);
        QFETCH(QList<QStringList>, given);
        ApplyLanguage(language);
        std::unique_ptr<QWidget> screen(make());
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        ShowFull(screen.get());
        QApplication::processEvents();
        // As the window comes up on that work area.
        screen->resize(screen->size().boundedTo(WorkArea));
        QApplication::processEvents();
        // scripts/screenshots.sh keeps each screen as it comes up, for the documentation.
        if (const QString folder = qEnvironmentVariable("TARVO_SCREENSHOTS"); !folder.isEmpty()) {
            const QString name = QString::fromUtf8(QTest::currentDataTag())
                                     .toLower()
                                     .replace(QStringLiteral(", "), QStringLiteral("-"))
                                     .replace(u' ', u'-');
            QVERIFY(screen->grab().save(folder + u'/' + name + QStringLiteral(".png")));
        }
        const QSize minimum = screen->minimumSizeHint().expandedTo(screen->minimumSize());
        QVERIFY2(minimum.width() <= WorkArea.width() && minimum.height() <= WorkArea.height(),
                 qPrintable(QStringLiteral("minimum %1x%2").arg(minimum.width()).arg(minimum.height())));
        const QStringList faults = Faults(screen.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const QStringList clashes = MnemonicClashes(screen.get(), given);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
        // Filling the whole work area (maximised) still looks composed: the status bar keeps
        // its own height instead of taking the space.
        screen->resize(WorkArea);
        QApplication::processEvents();
        if (auto *bar = screen->findChild<QStatusBar *>(); bar && bar->isVisibleTo(screen.get()))
            QVERIFY2(bar->height() <= bar->sizeHint().height() + 4,
                     qPrintable(QStringLiteral("status bar %1 pixels high").arg(bar->height())));
        DialogSeam::clear();
        screen->hide();
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
