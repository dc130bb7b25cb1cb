// The program folder of an installed program: which folder each way of starting finds, the
// user's folder made whole from the installed template on the first start and never touched
// again, and the engine's lock folder of an ordinary user.
#include "TestSupport.h"

#include "ProgramFolder.h"
#include "platform/EngineLockFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// A template as the package installs it: read-only files, no empty folders.
void MakeTemplate(const QString &dir)
{
    WriteFile(dir + "/Data/TARVODB.GDB", "database bytes");
    WriteFile(dir + "/CorvantaFiles/girlnames.txt", "Añoranza\r\nBelén\r\n");
    WriteFile(dir + "/TarvoID.html", "<html>guide</html>");
    for (const char *file : {"/Data/TARVODB.GDB", "/CorvantaFiles/girlnames.txt", "/TarvoID.html"})
        QFile::setPermissions(dir + file,
                              QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

mode_t ModeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}
} // namespace

class TestProgramFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsTheFolderOfEachWayOfStarting_data()
    {
        QTest::addColumn<bool>("home");
        QTest::addColumn<bool>("buildFolder");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("templateDir");
        QTest::newRow("installed") << false << false << "data/TarvoID/"
                                   << "share/tarvoid";
        QTest::newRow("build's program folder") << false << true << "bin/"
                                                << "";
        QTest::newRow("TARVOID_HOME") << true << false << "other herds/"
                                      << "";
        QTest::newRow("TARVOID_HOME beats a build's folder") << true << true << "other herds/"
                                                             << "";
    }
    void findsTheFolderOfEachWayOfStarting()
    {
        QFETCH(bool, home);
        QFETCH(bool, buildFolder);
        QFETCH(QString, expected);
        QFETCH(QString, templateDir);
        QTemporaryDir root;
        const QString base = root.path() + '/';
        if (buildFolder)
            WriteFile(base + "bin/Data/TARVODB.GDB", "db");
        QDir(base).mkpath("bin");
        const TProgramFolder folder =
            FindProgramFolder(home ? base + "other herds" : QString(), base + "bin", base + "data");
        QCOMPARE(folder.Path, base + expected);
        QCOMPARE(folder.Template, templateDir.isEmpty() ? QString() : base + templateDir);
    }

    void firstStartMakesTheFolderFromTheTemplate_data()
    {
        QTest::addColumn<bool>("existsEmpty");
        QTest::newRow("no folder") << false;
        QTest::newRow("an empty folder") << true;
    }
    void firstStartMakesTheFolderFromTheTemplate()
    {
        QFETCH(bool, existsEmpty);
        QTemporaryDir root;
        const QString templ = root.path() + "/share/tarvoid";
        MakeTemplate(templ);
        const QString folder = root.path() + "/data/Tarvo Ñ/TarvoID/";
        if (existsEmpty)
            QDir().mkpath(folder);
        QString error;
        QVERIFY2(MakeProgramFolder(folder, templ, &error), qPrintable(error));
        QCOMPARE(Entries(folder), (QStringList{"Archive", "CorvantaFiles", "Data", "TarvoID.html"}));
        QCOMPARE(ReadAll(folder + "Data/TARVODB.GDB"), QByteArray("database bytes"));
        QCOMPARE(ReadAll(folder + "CorvantaFiles/girlnames.txt"), QByteArray("Añoranza\r\nBelén\r\n"));
        QCOMPARE(ReadAll(folder + "TarvoID.html"), QByteArray("<html>guide</html>"));
        // The herd's data is the user's alone, and the user's copies are writable.
        QCOMPARE(ModeOf(folder), mode_t(0700));
        QVERIFY(ModeOf(folder + "Data/TARVODB.GDB") & S_IWUSR);
        QVERIFY(ModeOf(folder + "CorvantaFiles/girlnames.txt") & S_IWUSR);
        QCOMPARE(Entries(root.path() + "/data/Tarvo Ñ"), QStringList{"TarvoID"}); // nothing left beside it
    }

    // Later starts and package upgrades keep what the user has, even a folder without a database
    // (an office's server setting) or one whose database was lost (the start says so).
    void aFolderThatHoldsAnythingIsNeverTouched_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("older database") << "Data/TARVODB.GDB";
        QTest::newRow("server setting only") << "TarvoDB.conf";
        QTest::newRow("a backup beside a lost database") << "Data/TARVODB.GDB.bak";
        QTest::newRow("hidden file") << ".keep";
    }
    void aFolderThatHoldsAnythingIsNeverTouched()
    {
        QFETCH(QString, file);
        QTemporaryDir root;
        const QString templ = root.path() + "/share/tarvoid";
        MakeTemplate(templ);
        const QString folder = root.path() + "/TarvoID/";
        WriteFile(folder + file, "the user's");
        QString error;
        QVERIFY2(MakeProgramFolder(folder, templ, &error), qPrintable(error));
        QCOMPARE(ReadAll(folder + file), QByteArray("the user's"));
        QVERIFY(!QFile::exists(folder + "TarvoID.html"));
        if (file != "Data/TARVODB.GDB")
            QVERIFY(!QFile::exists(folder + "Data/TARVODB.GDB"));
    }

    // A copy that fails half-way leaves no folder (the next start tries again) and says why.
    void aFailedCopyLeavesNothing()
    {
        QTemporaryDir root;
        const QString templ = root.path() + "/share/tarvoid";
        MakeTemplate(templ);
        QVERIFY(QFile::link(root.path() + "/gone", templ + "/CorvantaFiles/zz-broken.txt"));
        const QString folder = root.path() + "/data/TarvoID";
        QString error;
        QVERIFY(!MakeProgramFolder(folder, templ, &error));
        QVERIFY2(error.contains(folder) && error.contains("zz-broken.txt"), qPrintable(error));
        QCOMPARE(Entries(root.path() + "/data"), QStringList());

        // A template without its database is refused before anything is made.
        QVERIFY(QFile::remove(templ + "/CorvantaFiles/zz-broken.txt"));
        QFile::setPermissions(templ + "/Data/TARVODB.GDB", QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        QVERIFY(QFile::remove(templ + "/Data/TARVODB.GDB"));
        QVERIFY(!MakeProgramFolder(folder, templ, &error));
        QVERIFY2(error.contains("template holds no database"), qPrintable(error));
        QCOMPARE(Entries(root.path() + "/data"), QStringList());
    }

    // A start killed while copying leaves its hidden folder: the next start clears it, but not
    // the folder of a start still copying.
    void leftoversOfStartsCutShortAreCleared()
    {
        QTemporaryDir root;
        const QString templ = root.path() + "/share/tarvoid";
        MakeTemplate(templ);
        QProcess gone;
        gone.start("true");
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        const QString dead = root.path() + QStringLiteral("/.TarvoID-%1.part").arg(deadPid);
        const QString alive = root.path() + QStringLiteral("/.TarvoID-%1.part").arg(::getppid());
        WriteFile(dead + "/Data/TARVODB.GDB", "half");
        WriteFile(alive + "/Data/TARVODB.GDB", "still copying");
        QString error;
        QVERIFY2(MakeProgramFolder(root.path() + "/TarvoID", templ, &error), qPrintable(error));
        QVERIFY(!QFile::exists(dead));
        QVERIFY(QFile::exists(alive));
        QCOMPARE(ReadAll(root.path() + "/TarvoID/Data/TARVODB.GDB"), QByteArray("database bytes"));
    }

    // The companion, started from an installed layout (bin/ beside share/tarvoid) without
    // TARVOID_HOME, makes the user's folder on its first command and works in it; the program
    // finds the same folder through the same function.
    void companionMakesAndUsesTheUserFolder()
    {
        QTemporaryDir root;
        const QString base = root.path() + '/';
        QVERIFY(QDir().mkpath(base + "usr/bin"));
        QVERIFY(QFile::copy(TARVO_PROGRAM_DIR "/tarvoid-cli", base + "usr/bin/tarvoid-cli"));
        QVERIFY(QDir().mkpath(base + "usr/share/tarvoid/Data"));
        QVERIFY(QFile::copy(DeliveredDatabase(), base + "usr/share/tarvoid/Data/TARVODB.GDB"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("TARVOID_HOME");
        env.insert("XDG_DATA_HOME", base + "home data");
        const auto run = [&](const QStringList &args) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(base + "usr/bin/tarvoid-cli", args);
            p.waitForFinished(60000);
            return std::pair(p.exitCode(),
                             QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()));
        };
        const auto [idCode, idOut] = run({"id", "naab", "7HO8190"});
        QCOMPARE(idCode, 0);
        QCOMPARE(idOut, QString("7HO8190\t007HO08190\t0\t\n"));
        const QString folder = base + "home data/TarvoID/";
        // The engine has opened the copy since (its header changed), so its size tells it.
        QCOMPARE(QFileInfo(folder + "Data/TARVODB.GDB").size(), QFileInfo(DeliveredDatabase()).size());
        const auto [rateCode, rateOut] = run({"rate"});
        QVERIFY2(rateCode == 0, qPrintable(rateOut));
        // TARVOID_HOME still names another folder, which is not made from the template.
        env.insert("TARVOID_HOME", base + "elsewhere");
        const auto [homeCode, homeOut] = run({"rate"});
        QCOMPARE(homeCode, 1);
        QVERIFY2(homeOut.contains("TARVOID Database not found: " + base + "elsewhere/Data/TARVODB.GDB"),
                 qPrintable(homeOut));
        QVERIFY(!QFile::exists(base + "elsewhere"));
    }

    void anOrdinaryUsersEngineLocksInAFolderOfItsOwn()
    {
        QTemporaryDir tmp;
        const unsigned uid = ::geteuid();
        const QString own = OwnEngineLockFolder(tmp.path(), uid);
        QCOMPARE(own, tmp.path() + QStringLiteral("/firebird-%1").arg(uid));
        QCOMPARE(ModeOf(own), mode_t(0700));
        QCOMPARE(OwnEngineLockFolder(tmp.path(), uid), own); // found again

        // One that others can enter, a link, or another user's folder is refused.
        QVERIFY(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ExeOther));
        QCOMPARE(OwnEngineLockFolder(tmp.path(), uid), QString());
        QVERIFY(QDir(own).removeRecursively());
        QVERIFY(QDir().mkpath(tmp.path() + "/planted"));
        QVERIFY(QFile::link(tmp.path() + "/planted", own));
        QCOMPARE(OwnEngineLockFolder(tmp.path(), uid), QString());
        QCOMPARE(OwnEngineLockFolder(tmp.path(), uid + 1), QString()); // made by this user, not uid + 1
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
