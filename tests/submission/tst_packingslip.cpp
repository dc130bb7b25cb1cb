// The packing slip from the Submit screen's result page: exactly the run's applications, the
// account's address block, the run's message read back as Windows-1252, the count of the rows
// listed and the tag order overview; the packing-slip-printed flag recorded by the next run.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "Accounts.h"
#include "PackingSlipForm.h"
#include "SubmissionFiles.h"
#include "SubmitApplicationsForm.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoReport.h"
#include "TarvoUtils.h"
#include "tags/TagTypes.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString Account = QStringLiteral("A123451");

bool AddAccount()
{
    THerdAccount a = THerdAccount::NewProfile();
    a.AccCode = "A12345";
    a.AccSeqt = 1;
    a.AccNmbr = Account;
    a.AccName = "O'NEIL FARM";
    a.Address = "12 Elm St";
    a.City = "Madison";
    a.State = "WI";
    a.Zip = "53703";
    a.Phone = "7155551234";
    a.PinNmbr = "42";
    a.IDOption = 4;
    const TAccountStatement s = InsertAccountStatement(a);
    return ExecSql(s.Sql, s.Values);
}

bool AddPending(int MngmtId, const QVariantMap &Changes = {})
{
    return ::AddApplication(MngmtId, Account, Changes);
}

QString SlipFlag()
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec("Select FSLIPPRT From SUBMIT") || !q.next())
        return "(none)";
    const QString v = q.value(0).toString().trimmed();
    DmdTarvoData->hardCommit();
    return v;
}

// The texts of the detail rows: every text that follows the last caption and precedes the
// summary, page after page, grouped by the slip's 14 columns.
QList<QStringList> SlipRows(const ReportSeam::Rendered &r)
{
    QList<QStringList> rows;
    for (const QStringList &page : r.Pages) {
        qsizetype i = page.indexOf("Sketch/ Photos");
        if (i < 0)
            continue;
        for (++i; i < page.size() && !page[i].endsWith(" record(s) listed"); ++i) {
            if (page[i].startsWith("Page ") || page[i].startsWith("File '"))
                continue;
            bool number = false;
            page[i].toInt(&number);
            if (number && page[i].size() == 4)
                rows.append(QStringList());
            if (!rows.isEmpty())
                rows.last() << page[i];
        }
    }
    return rows;
}
} // namespace

class TestPackingSlip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        FLanguage = 1;
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        TarvoLogOpenAppend();
        LoadReferenceArrays();
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        ReportSeam::setEnabled(true, m_pdfs.path());
        ReportSeam::clear();
        SlipPrintedAccounts.clear();
        PActNmbr = Account;
    }
    void cleanup()
    {
        TarvoLogClose();
        m_folder.reset();
        ReportSeam::setEnabled(false);
        DialogSeam::setEnabled(false);
    }

    void slipOfARunAndTheFlagOfTheNext();

private:
    // Saves the account's applications to a folder through the screen, with Message.
    bool Submit(TFrmSubmitApps &screen, const QString &message)
    {
        screen.show();
        if (!QTest::qWaitForWindowExposed(&screen))
            return false;
        screen.findChild<QRadioButton *>("rbtCustomLocation")->click();
        screen.findChild<QPlainTextEdit *>("memMessage")->insertPlainText(message);
        DialogSeam::setNextFileName(m_out.path());
        QTest::mouseClick(screen.findChild<QPushButton *>("btnCustomLocation"), Qt::LeftButton);
        return screen.ResultShown();
    }
    std::unique_ptr<TempProgramFolder> m_folder;
    QTemporaryDir m_pdfs;
    QTemporaryDir m_out;
};

void TestPackingSlip::slipOfARunAndTheFlagOfTheNext()
{
    QVERIFY(AddAccount());
    QVERIFY(ExecSql(
        "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
        "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2) Values ('TT0001', 'Yellow Maxi', 4, 1, 0, 4, 0, -1, -1, "
        "-1, -1)"));
    QVERIFY(AddPending(1003, {{"FTYPNMBR", "TT0001"},
                              {"FAMIDCOD", "840003001234567"},
                              {"FDATBIRT", QDate(2026, 3, 1)},
                              {"FSIREREG", "7HO8190"},
                              {"FACDAMID", "55555"},
                              {"FBREETYP", 3},
                              {"FSERDATE", QDate(2025, 6, 1)},
                              {"FCALFNAM", "ACME BELLA"},
                              {"FCALFEXT", "-ET"},
                              {"FUSDACOD", "55ABC1234"},
                              {"FBARNAME", "BESS"}}));
    QVERIFY(AddPending(1001, {{"FRFIDAIN", "040003001234567"}, {"FATTTYPE", "N"}}));
    QVERIFY(AddPending(1002, {{"FTYPNMBR", "TT0099"}, {"FCALFSEX", "M"}}));
    QVERIFY(AddPending(1004, {{"FAPPISOK", 1}})); // incomplete: not in the run

    auto screen = std::make_unique<TFrmSubmitApps>();
    QVERIFY(!screen->SlipPrinted());
    QVERIFY(Submit(*screen, QString::fromUtf8("Llamar mañana")));
    QCOMPARE(SlipFlag(), QString("N"));
    const QDateTime run = screen->LastOutcome().ProcDate;
    // Another account's application submitted at the same moment is not on this slip.
    QVERIFY(ExecSql(
        "Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FACCHIST, FDATSUBM) Values (1001, 'B123451', 'Y', "
        ":D)",
        {{"D", run}}));

    auto *print = screen->findChild<QPushButton *>("btnPrintSlip");
    QVERIFY(print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY(screen->SlipPrinted());
    QCOMPARE(ReportSeam::rendered().size(), 1);
    const ReportSeam::Rendered r = ReportSeam::rendered().first();
    QCOMPARE(r.PrintTitle, QString("Tarvo ID. Calf Application Packing Slip"));
    QCOMPARE(r.Orientation, QPageLayout::Landscape);
    const QStringList &first = r.Pages.first();
    for (const char *t :
         {"Application submitted by:", "Account: A12345", "Name: O'NEIL FARM", "Address: 12 Elm St",
          "Madison, WI 53703", "Phone: 715-555-1234", "Memo:", "Corvanta Cattle Breeders Association",
          "Calf ID", "Natl ID", "Tag Serial", "Tag Order Code", "Sketch/ Photos", "Page 1"})
        QVERIFY2(first.contains(t), t);
    // The message file is Windows-1252 text and reads back as the user typed it.
    QVERIFY(first.contains(QString::fromUtf8("Llamar mañana")));
    const QString archive = QDir::toNativeSeparators(ArchiveFolder());
    QVERIFY(first.contains("File '" + archive + "A12345.001' created using: " + TarvoVersionString()));

    // Exactly the run's applications, by management ID, each column as the slip gives it.
    const QList<QStringList> rows = SlipRows(r);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], QStringList({"1001", "040003001234567", "F", "NO TAG", "AI", "(None)"}));
    QCOMPARE(rows[1], QStringList({"1002", "M", "MISSING TAG", "AI", "(None)"}));
    QCOMPARE(rows[2], QStringList({"1003", "840003001234567", "03/01/2026", "F", "7HO8190", "55555",
                                   TagProductCode(4, 1, 0, 4), "Yellow Maxi", "IVF", "06/01/2025",
                                   "ACME BELLA-ET", "55ABC1234", "BESS", "(None)"}));
    // The summary: the rows listed, then the tag order overview of the run.
    const QStringList &last = r.Pages.last();
    const qsizetype listed = last.indexOf("3 record(s) listed");
    QVERIFY(listed >= 0);
    const QStringList overview = last.mid(listed + 1);
    QVERIFY2(overview.contains("Customized tags being ordered: "), qPrintable(overview.join('|')));
    QVERIFY(overview.contains("      1 application(s) - Yellow Maxi"));
    QVERIFY(overview.contains("      3 Custom Tag requests"));
    const QString log = QString::fromUtf8(ReadAll(VLogFile));
    QVERIFY(log.contains(QString(100, '-') + "\r\nPACKING SLIP PRINT ACCESS\r\n" + QString(25, '-') +
                         "\r\nAccess to Packing Slip Print Initiated on: "));
    QVERIFY(log.contains("\r\n3 record(s) listed\r\n"));
    QVERIFY(log.contains("Access to Packing Slip Print Terminated on: "));
    screen->close();
    screen.reset();

    // The account's next run records that the slip was printed; it has no message file, and
    // its slip has no memo.
    QVERIFY(AddPending(1005));
    // Runs are stamped to the second: the next run starts in a later second than this one.
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTime().toSecsSinceEpoch() > run.toSecsSinceEpoch(), 2000);
    ReportSeam::clear();
    // In a later session too: the mark beside the run's submission file tells it.
    SlipPrintedAccounts.clear();
    QVERIFY(QFile::exists(ArchiveFolder() + "A12345.001.slip"));
    screen = std::make_unique<TFrmSubmitApps>();
    QVERIFY(screen->SlipPrinted());
    QVERIFY(Submit(*screen, QString()));
    QCOMPARE(SlipFlag(), QString("Y"));
    QTest::mouseClick(screen->findChild<QPushButton *>("btnPrintSlip"), Qt::LeftButton);
    QCOMPARE(ReportSeam::rendered().size(), 1);
    QVERIFY(!ReportSeam::rendered().first().Pages.first().contains("Memo:"));
    const QList<QStringList> next = SlipRows(ReportSeam::rendered().first());
    QCOMPARE(next.size(), 1);
    QCOMPARE(next.first().first(), QString("1005"));
    screen->close();
}

QTEST_MAIN(TestPackingSlip)
#include "tst_packingslip.moc"
