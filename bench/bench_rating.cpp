// Rating and storing pending applications in a batch, as `tarvoid-cli rate`, the review's
// refresh and the propagation of settings do. The set-up copies the delivered database into a
// temporary program folder and adds two herd accounts (automatic names with the sire's short
// name, one custom tag type whose labels print the barn name and the sire's short name), 200
// user sires and 2,000 pending dams. Before the runs of each size, untimed, the table is grown to
// that many pending applications (10,000 of the first account; at 50,000 another 40,000 of the
// second), so that the time per application shows how the cost grows with the table.
// Measured at 10,000 and 50,000 applications, each once:
//
// - Engine/N: the engine's own cost of the same work, the baseline: the same rows selected (every
//   column and the tag type's label columns) and one keyed update per row storing a status, with
//   a plan on the key index alone, in one transaction;
// - EngineNames/N: the same with the update the propagation makes (name, random names, tag type
//   and status);
// - Rate/N: RatePendingApplications over every pending application, as `tarvoid-cli rate`;
// - Propagate/N: UpdateAppsFromHerdOrSires, the re-naming, re-tagging and re-rating of every
//   pending application after a sire or a profile's naming changed.
//
// At the end each is printed with its time per application and its ratio to its baseline, and
// the growth of the time per application from 10,000 to 50,000.

#include "BenchSupport.h"
#include "accounts/Accounts.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"
#include "rating/ApplicationRating.h"
#include "rating/Propagation.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <random>

namespace {
const QString FirstHerd = QStringLiteral("6543211 ");
const QString SecondHerd = QStringLiteral("6543212 ");
constexpr int FirstCount = 10000;
constexpr int SecondCount = 40000;

TBenchFolder *Env = nullptr;
QStringList Sires; // the codes of the user sires

bool Prepare(QString &problem)
{
    Env = new TBenchFolder;
    if (!Env->Open(problem, true))
        return false;
    VLogFile.clear(); // the figures are those of the rules, not of the trace lines
    DialogSeam::setEnabled(true);
    LoadReferenceArrays();
    if (!BenchAddAccount(1, problem) || !BenchAddAccount(2, problem))
        return false;
    if (!BenchExec(
            "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
            "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2) Values ('TT0001', 'Barn and sire', 3, 1, 3, 1, 1, 2, "
            "4, -1, -1)",
            {}, problem))
        return false;

    if (!BenchAddSires(problem, &Sires))
        return false;
    QSqlQuery dam = DmdTarvoData->newQuery();
    dam.prepare("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:M, :A, 'N')");
    for (int i = 1; i <= 2000; ++i) {
        dam.bindValue(":M", 90000 + i);
        dam.bindValue(":A", i % 2 ? FirstHerd : SecondHerd);
        if (!dam.exec()) {
            problem = "cannot insert a pending dam: " + dam.lastError().text();
            return false;
        }
    }

    if (!DmdTarvoData->hardCommit()) {
        problem = "cannot commit the set-up";
        return false;
    }
    return true;
}

int Pending = 0; // applications inserted so far

// Inserts pending applications until the table holds Rows of them (untimed set-up).
bool GrowTo(int Rows, QString &problem)
{
    QSqlQuery app = DmdTarvoData->newQuery();
    app.prepare(
        "Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FDATBIRT, FBARNAME, FCALFSEX, FCOUNCOD, FREGSETS, "
        "FREGTYPE, FNUMCALV, FBREETYP, FSERDATE, FSIREREG, FACDAMID, FDAMCTRY, FDAMBARN, FAMIDCOD, FACCSETS, "
        "FIDOPTIO, FNAMSETS, FRANNAM3, FACCHIST, FAPPISOK) Values (:A, :M, :B, :BARN, :SEX, 'USA', 'Y', 1, "
        "1, 0, :S, :SIRE, :DAM, 'USA', :DBARN, :NAT, 'Y', 4, 'Y', 'BELLA', 'N', 9)");
    std::mt19937 rng(20261212 + Pending);
    const QDate today = QDate::currentDate();
    const bool inserted = BenchInsertRows(
        app, Pending, Rows,
        [&app, &rng, &today](int i) {
            const bool first = i < FirstCount;
            const QDate birth = today.addDays(-int(rng() % 300));
            app.bindValue(":A", first ? FirstHerd : SecondHerd);
            app.bindValue(":M", 1 + (first ? i : i - FirstCount));
            app.bindValue(":B", birth);
            app.bindValue(":BARN", i % 10 ? QStringLiteral("BARN%1").arg(i % 500) : QString());
            app.bindValue(":SEX", i % 2 ? "F" : "M");
            app.bindValue(":S", birth.addDays(-(230 + int(rng() % 90))));
            app.bindValue(":SIRE", i % 50 ? Sires[int(rng() % Sires.size())] : QStringLiteral("UNK"));
            app.bindValue(":DAM", i % 4 == 0 ? QStringLiteral("CM%1").arg(90001 + int(rng() % 2000))
                                             : QStringLiteral("UNK"));
            app.bindValue(":DBARN", QStringLiteral("DAM%1").arg(i % 300));
            app.bindValue(":NAT", i % 3 ? QStringLiteral("123456788") : QString());
        },
        problem);
    if (!inserted)
        return false;
    Pending = std::max(Pending, Rows);
    return true;
}

// Grows the table, then reads every row once (untimed): the old versions the previous run left
// are collected now rather than by the next run's reads, and every run starts from the same
// warm cache.
bool Grown(benchmark::State &state)
{
    QString problem;
    if (!GrowTo(int(state.range(0)), problem)) {
        state.SkipWithError(qPrintable(problem));
        return false;
    }
    if (!BenchReadAll(QStringLiteral("APPLICATIONS"), problem)) {
        state.SkipWithError(qPrintable(problem));
        return false;
    }
    return true;
}

// The engine's own cost: the same rows selected, and each stored by one keyed update whose plan
// is on the key index alone, in one transaction. Names: the propagation's columns as well.
void EngineUpdates(benchmark::State &state, bool Names)
{
    if (!Grown(state))
        return;
    const int rows = int(state.range(0));
    for (auto _ : state) {
        QSqlQuery select = DmdTarvoData->newQuery();
        select.setForwardOnly(true);
        select.prepare(
            "Select A.*, T.FLB1LIN1, T.FLB1LIN2, T.FLB2LIN1, T.FLB2LIN2 From APPLICATIONS A Left Join "
            "TAG_TYPES T On T.FTYPNMBR = A.FTYPNMBR Where A.FACCHIST = 'N' Order By A.FACCNMBR, "
            "A.FMNGMTID");
        QSqlQuery update = DmdTarvoData->newQuery();
        update.prepare(
            Names ? QStringLiteral(
                        "Update APPLICATIONS Set FCALFNAM = ?, FRANNAM1 = ?, FRANNAM2 = ?, FRANNAM3 = ?, "
                        "FTYPNMBR = ?, FAPPISOK = ? Where FACCNMBR = ? And FMNGMTID = ? And FACCHIST = "
                        "'N' Plan (APPLICATIONS Index (APPLICATIONS_KEY))")
                  : QStringLiteral(
                        "Update APPLICATIONS Set FAPPISOK = ? Where FACCNMBR = ? And FMNGMTID = ? And "
                        "FACCHIST = 'N' Plan (APPLICATIONS Index (APPLICATIONS_KEY))"));
        if (!select.exec()) {
            state.SkipWithError(qPrintable("select failed: " + select.lastError().text()));
            return;
        }
        const QSqlRecord layout = select.record();
        const int account = layout.indexOf("FACCNMBR"), mngmt = layout.indexOf("FMNGMTID");
        const int name = layout.indexOf("FCALFNAM"), random3 = layout.indexOf("FRANNAM3");
        int n = 0;
        while (select.next()) {
            int p = 0;
            if (Names) {
                update.bindValue(p++, select.value(name));
                update.bindValue(p++, QString());
                update.bindValue(p++, QString());
                update.bindValue(p++, select.value(random3));
                update.bindValue(p++, QStringLiteral("TT0001"));
            }
            update.bindValue(p++, n % 4);
            update.bindValue(p++, select.value(account));
            update.bindValue(p++, select.value(mngmt));
            if (!update.exec()) {
                state.SkipWithError(qPrintable("update failed: " + update.lastError().text()));
                return;
            }
            ++n;
        }
        DmdTarvoData->hardCommit();
        if (n != rows) {
            state.SkipWithError("unexpected row count");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void Engine(benchmark::State &state)
{
    EngineUpdates(state, false);
}

void EngineNames(benchmark::State &state)
{
    EngineUpdates(state, true);
}

void Check(benchmark::State &state, const TRatingRun &run)
{
    const int rows = int(state.range(0));
    if (run.Rated != rows || run.Failed || run.SelectFailed || !run.Errors.isEmpty())
        state.SkipWithError("the pass failed");
    state.counters["ok"] = run.Counts[0];
    state.counters["incomplete"] = run.Counts[1];
    state.counters["no_tag"] = run.Counts[3];
    state.SetItemsProcessed(state.iterations() * rows);
}

void Rate(benchmark::State &state)
{
    if (!Grown(state))
        return;
    TRatingRun run;
    if (!BenchRateAnew(state, run))
        return;
    Check(state, run);
}

void Propagate(benchmark::State &state)
{
    if (!Grown(state))
        return;
    TRatingRun run;
    for (auto _ : state)
        run = UpdateAppsFromHerdOrSires(QString());
    Check(state, run);
}

constexpr int Sizes[] = {FirstCount, FirstCount + SecondCount};

std::string RunName(const char *Name, int Rows)
{
    return std::string(Name) + "/" + std::to_string(Rows) + "/iterations:1";
}

// Each size in turn (the table only grows), each benchmark once.
void Register()
{
    const std::pair<const char *, void (*)(benchmark::State &)> benchmarks[] = {
        {"Engine", Engine}, {"Rate", Rate}, {"EngineNames", EngineNames}, {"Propagate", Propagate}};
    for (int rows : Sizes)
        for (const auto &[name, function] : benchmarks)
            benchmark::RegisterBenchmark(name, function)
                ->Arg(rows)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
}

// Prints the usual table, then each pass with its time per application and its ratio to the
// engine's own cost, and how the time per application grows with the table.
class RatioReporter : public TTimesReporter {
public:
    void Finalize() override
    {
        TTimesReporter::Finalize();
        std::printf("\nTime per application and ratio to the engine's own cost of the same rows:\n");
        const std::pair<const char *, const char *> pairs[] = {{"Rate", "Engine"},
                                                               {"Propagate", "EngineNames"}};
        for (const auto &[name, baseline] : pairs) {
            double perApp[2] = {0, 0};
            for (size_t i = 0; i < 2; ++i) {
                const int rows = Sizes[i];
                const double base = Seconds(RunName(baseline, rows));
                const double t = Seconds(RunName(name, rows));
                if (base <= 0 || t <= 0)
                    continue;
                perApp[i] = t / rows;
                std::printf("  %-9s %6d applications: %8.1f ms (%6.1f us each), %-11s %8.1f ms (%6.1f us "
                            "each), %5.2fx\n",
                            name, rows, t * 1e3, t / rows * 1e6, baseline, base * 1e3, base / rows * 1e6,
                            t / base);
            }
            if (perApp[0] > 0 && perApp[1] > 0)
                std::printf("  %-9s time per application at %d over %d: %5.2fx\n", name, Sizes[1], Sizes[0],
                            perApp[1] / perApp[0]);
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    Register();
    RatioReporter reporter;
    return RunBenchmarks(argc, argv, Prepare, reporter, [] { delete Env; });
}
