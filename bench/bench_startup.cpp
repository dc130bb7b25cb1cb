// From start to the main window on a database holding many applications. The set-up copies the
// delivered database into a temporary program folder (forced writes off, see BenchSupport.h),
// adds one herd account and grows the table to 10,000 and then 50,000 pending applications, each
// size's start-up checks run once untimed first (an older file is converted once; what is measured
// is every later start). Measured at each size, once:
//
// - Checks/N: connecting to the file and the start-up checks, which run while the splash screen
//   shows (at least SplashMinimum);
// - MainWindow/N: the main window made, shown and activated (pending reference updates looked
//   for, reference arrays read), until the event queue is empty.
//
// At the end: start to main window = max(splash minimum, checks) + main window, and what that
// adds to the splash screen's minimum.

#include "BenchSupport.h"
#include "accounts/Accounts.h"
#include "app/TarvoMainForm.h"
#include "core/SchemaChecks.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"

#include <QApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
constexpr int Sizes[] = {10000, 50000};
constexpr double SplashMinimum = 1.5; // seconds: the splash screen's timer
const QString Herd = QStringLiteral("7654321 ");

TBenchFolder *Env = nullptr;
int Pending = 0;

bool Prepare(QString &problem)
{
    Env = new TBenchFolder;
    if (!Env->Open(problem, true))
        return false;
    DialogSeam::setEnabled(true);
    TarvoLogStartSession();
    THerdAccount a = THerdAccount::NewProfile();
    a.AccCode = QStringLiteral("765432");
    a.AccSeqt = 1;
    a.AccNmbr = Herd;
    a.AccName = QStringLiteral("BENCH FARM");
    const TAccountStatement s = InsertAccountStatement(a);
    if (!BenchExec(s.Sql, s.Values, problem))
        return false;
    for (int i = 0; i < 200; ++i)
        if (!BenchExec("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, "
                       "FSHONAME, FTRANSFR) Values (7, 'HO', :CODE, :NAAB, :REG, 'USA', :SHORT, 'N')",
                       {{"CODE", 1000 + i},
                        {"NAAB", QStringLiteral("007HO%1").arg(1000 + i, 5, 10, QChar(u'0'))},
                        {"REG", QString::number(3000000 + i)},
                        {"SHORT", QStringLiteral("SIRE%1").arg(i)}},
                       problem))
            return false;
    return DmdTarvoData->hardCommit();
}

// Untimed: the table grown to Rows pending applications, then one start's checks.
bool GrowTo(int Rows, QString &problem)
{
    QSqlQuery app = DmdTarvoData->newQuery();
    app.prepare(
        "Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FDATBIRT, FBARNAME, FCALFSEX, FCOUNCOD, FREGSETS, "
        "FREGTYPE, FNUMCALV, FBREETYP, FSIREREG, FACDAMID, FDAMCTRY, FACCSETS, FIDOPTIO, FNAMSETS, "
        "FCALFNAM, FACCHIST, FAPPISOK, FATTTYPE) Values (?, ?, ?, ?, 'F', 'USA', 'Y', 1, 1, 0, ?, 'UNK', "
        "'USA', 'Y', 4, 'Y', ?, 'N', 1, 'N')");
    const bool inserted = BenchInsertRows(
        app, Pending, Rows,
        [&app](int i) {
            app.bindValue(0, Herd);
            app.bindValue(1, i + 1);
            app.bindValue(2, QDate(2026, 1, 1).addDays(i % 300));
            app.bindValue(3, QStringLiteral("BARN%1").arg(i % 500));
            app.bindValue(4, i % 10 ? QStringLiteral("007HO%1").arg(1000 + i % 200, 5, 10, QChar(u'0'))
                                    : QStringLiteral("UNK"));
            app.bindValue(5, QStringLiteral("BENCH CALF %1").arg(i + 1));
        },
        problem);
    if (!inserted)
        return false;
    Pending = Rows;
    RunSchemaChecks();
    return true;
}

void Checks(benchmark::State &state)
{
    QString problem;
    if (!GrowTo(int(state.range(0)), problem)) {
        state.SkipWithError(qPrintable(problem));
        return;
    }
    const QString file = TarvoDatabaseFile();
    for (auto _ : state) {
        DmdTarvoData->disconnect();
        QSqlError error;
        if (!DmdTarvoData->connectTo(file, &error)) {
            state.SkipWithError(qPrintable("cannot connect: " + error.text()));
            return;
        }
        RunSchemaChecks();
    }
    if (!DialogSeam::shown().isEmpty())
        state.SkipWithError(qPrintable("the checks showed: " + DialogSeam::shown().first().text));
}

void MainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        TFrmTarvoMain main;
        main.show();
        main.activateWindow();
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        state.PauseTiming();
        main.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (!DialogSeam::shown().isEmpty())
        state.SkipWithError(qPrintable("the main window showed: " + DialogSeam::shown().first().text));
}

std::string RunName(const char *Name, int Rows)
{
    return std::string(Name) + "/" + std::to_string(Rows) + "/iterations:1";
}

class StartReporter : public TTimesReporter {
public:
    void Finalize() override
    {
        TTimesReporter::Finalize();
        std::printf("\nStart to main window (splash screen minimum %.0f ms):\n", SplashMinimum * 1e3);
        for (int rows : Sizes) {
            const double checks = Seconds(RunName("Checks", rows));
            const double window = Seconds(RunName("MainWindow", rows));
            if (checks <= 0 || window <= 0)
                continue;
            const double start = std::max(SplashMinimum, checks) + window;
            std::printf(
                "  %6d applications: checks %6.0f ms (%5.2f us per application), main window %6.0f ms; "
                "start %6.0f ms, %4.0f ms over the minimum\n",
                rows, checks * 1e3, checks / rows * 1e6, window * 1e3, start * 1e3,
                (start - SplashMinimum) * 1e3);
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int rows : Sizes) {
        benchmark::RegisterBenchmark("Checks", Checks)
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("MainWindow", MainWindow)
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    QString problem;
    if (!Prepare(problem)) {
        std::fprintf(stderr, "set-up failed: %s\n", qPrintable(problem));
        return 1;
    }
    StartReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    TarvoLogClose();
    delete Env;
    return 0;
}
