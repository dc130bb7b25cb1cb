// The import screen as a user works it: the tips of the chosen program (and the text shown when
// none are shipped), a missing file, the flexible layout editor and its warning, Start with the
// three counters, and the account's last settings shown again when the screen reopens.
#include "DbFixtures.h"
#include "TestSupport.h"
#include "applications/import/ImportApplicationsForm.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {
template <class T> T *Child(QWidget *W, const char *Name)
{
    T *c = W->findChild<T *>(QString::fromLatin1(Name));
    if (!c)
        qFatal("no control %s", Name);
    return c;
}
} // namespace

class TestImportScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;

    void WriteFile(const QString &Path, const QByteArray &Bytes)
    {
        QFile f(Path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }

private Q_SLOTS:
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        FLanguage = 1;
        m_folder = std::make_unique<TempProgramFolder>();
        QVERIFY(m_folder->connect());
        LoadReferenceArrays();
        QVERIFY(AddAccountRow("123456", 1));
    }
    void cleanup()
    {
        CloseTopLevelWindows();
        m_folder.reset();
    }

    // The tips file of the chosen program, in the user's language; the support text without one.
    void tips()
    {
        WriteFile(m_folder->file("CorvantaFiles/pcdart.eng"), "Export with the TARVO report.\r\n");
        WriteFile(m_folder->file("CorvantaFiles/pcdart.esp"), "Exporte con el reporte TARVO.\r\n");
        auto *w = new TFrmImportApps;
        w->show();
        auto *notes = Child<QPlainTextEdit>(w, "memNotes");
        auto *program = Child<QComboBox>(w, "cbxProgram");
        QCOMPARE(program->count(), 12);
        QCOMPARE(notes->toPlainText().trimmed(), QStringLiteral("Export with the TARVO report."));
        QCOMPARE(Child<QLabel>(w, "lblDescription")->text(),
                 QStringLiteral("PC Dart -- by Dairy Records Management Systems"));
        program->setCurrentIndex(6);
        Q_EMIT program->activated(6);
        QVERIFY2(notes->toPlainText().startsWith(
                     "NO TIPS FOR THIS PROGRAM!. Please contact CORVANTA ASSOCIATION "),
                 qPrintable(notes->toPlainText()));
        FLanguage = 2;
        QCOMPARE(TFrmImportApps::ImportTips(0, 0).trimmed(), QStringLiteral("Exporte con el reporte TARVO."));
        QVERIFY(TFrmImportApps::ImportTips(0, 6).startsWith(
            QStringLiteral("¡NO HAY PAUTAS PARA ESTE PROGRAMA!")));
        QVERIFY(!Child<QPushButton>(w, "BitBtn1")->isEnabled()); // no review screen yet
    }

    // A file that is not there is named and nothing is imported.
    void missingFile()
    {
        QVERIFY(AddApplication(3, "1234561"));
        auto *w = new TFrmImportApps;
        w->show();
        Child<QLineEdit>(w, "edtFileName")->setText(m_folder->file("none.hfr"));
        Child<QAbstractButton>(w, "chkDeletePending")->setChecked(true);
        QTest::mouseClick(Child<QPushButton>(w, "btnStart"), Qt::LeftButton);
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().first().text,
                 QStringLiteral("The Import File indicated DOES NOT exist. Please review..."));
        QCOMPARE(QueryRows("Select Count(*) From APPLICATIONS"), QStringList{"1"});
    }

    // The flexible layout is built in the editor, imported with, stored, and shown again.
    void flexibleLayout()
    {
        const QString file = m_folder->file("herd.txt");
        WriteFile(file, "M;31\r\nF;32\r\nX;ABC\r\n");
        auto *w = new TFrmImportApps;
        w->show();
        Child<QRadioButton>(w, "rbtFlexible")->click();
        auto *available = Child<QListWidget>(w, "lstAvailable");
        auto *selected = Child<QListWidget>(w, "lstSelected");
        QCOMPARE(available->count(), int(FlexItemCount));
        QCOMPARE(Child<QTabWidget>(w, "pgcImport")->currentWidget()->objectName(),
                 QStringLiteral("tbsSetup"));

        QTest::mouseClick(Child<QPushButton>(w, "btnAdd"), Qt::LeftButton);
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().first().text,
                 QStringLiteral("ATTENTION: You must SELECT AN ITEM before proceed...!"));

        // Management ID, then sex; then sex moved up: the file has sex first.
        available->item(FlexMngmtId)->setSelected(true);
        QTest::mouseClick(Child<QPushButton>(w, "btnAdd"), Qt::LeftButton);
        available->clearSelection();
        available->item(FlexSex - 1)->setSelected(true); // one item has left the list
        QTest::mouseClick(Child<QPushButton>(w, "btnAdd"), Qt::LeftButton);
        QCOMPARE(selected->count(), 2);
        selected->setCurrentRow(1);
        QTest::mouseClick(Child<QPushButton>(w, "btnUp"), Qt::LeftButton);
        QCOMPARE(selected->item(0)->text(), QStringLiteral("Sex"));
        Child<QLineEdit>(w, "edtDelimiter")->setText(";");
        Child<QLineEdit>(w, "edtFileName")->setText(file);
        DialogSeam::clear();
        QTest::mouseClick(Child<QPushButton>(w, "btnStart"), Qt::LeftButton);

        QCOMPARE(Child<QLabel>(w, "lblImported")->text(), QStringLiteral("2"));
        QCOMPARE(Child<QLabel>(w, "lblNotImported")->text(), QStringLiteral("1"));
        QCOMPARE(Child<QTabWidget>(w, "pgcImport")->currentWidget()->objectName(),
                 QStringLiteral("tbsResults"));
        QVERIFY(Child<QPushButton>(w, "btnEndProcess")->isHidden());
        QCOMPARE(QueryRows("Select FMNGMTID, FCALFSEX, FIMPSTRG From APPLICATIONS Order By FMNGMTID"),
                 (QStringList{"31|M|23", "32|F|23"}));
        QVERIFY(Child<QLabel>(w, "lblLastImportDate")->text() != QStringLiteral("N/A"));
        w->close();

        // Opened again: the account's last settings.
        auto *again = new TFrmImportApps;
        again->show();
        QVERIFY(Child<QRadioButton>(again, "rbtFlexible")->isChecked());
        auto *sel = Child<QListWidget>(again, "lstSelected");
        QCOMPARE(sel->count(), 2);
        QCOMPARE(sel->item(0)->text(), QStringLiteral("Sex"));
        QCOMPARE(sel->item(1)->text(), QStringLiteral("Calf Mgmt.ID"));
        QCOMPARE(Child<QLineEdit>(again, "edtDelimiter")->text(), QStringLiteral(";"));
        QCOMPARE(QDir::fromNativeSeparators(Child<QLineEdit>(again, "edtFileName")->text()), file);
    }
};

QTEST_MAIN(TestImportScreen)
#include "tst_importscreen.moc"
