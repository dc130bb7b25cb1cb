// The application review over a herd agent's pending applications (two accounts, 200 user sires,
// a tag type), compared with the engine's own cost of the same work, at 10,000 and at 50,000
// applications (the table is grown, untimed, before the runs of the larger size). Measured:
//
// - EngineFirstPage: the engine alone runs the grid's counts and its first page (200 rows,
//   every column read);
// - ReviewFirstPage: the review's model counts the rows, reads its first page and makes the
//   texts of every cell of it, as the grid shows them when the window opens;
// - EngineNextPage / ReviewNextPage: the same for a page in the middle of the table,
//   as the user scrolls there;
// - ViewFirstPage: for comparison, the first 200 rows of the view APPREVIEW, whose DISTINCT sorts
//   every application first;
// - Engine: the engine's own cost of a rating pass (every pending row selected with its tag
//   type's labels, one keyed update per row on the key index, one transaction);
// - Refresh: the review's Refresh, the shared rating pass over every pending application.
//
// At the end, for each size, the ratios ReviewFirstPage / EngineFirstPage, ReviewNextPage /
// EngineNextPage (goal: at most 1.5 each) and Refresh / Engine (goal: at most 2.0) are printed,
// with Refresh's time per application and how it grows from the smaller table to the larger.

#include "BenchSupport.h"
#include "accounts/Accounts.h"
#include "applications/AppReviewModel.h"
#include "core/SchemaChecks.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"
#include "rating/ApplicationRating.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <random>

namespace {
const QString FirstHerd = QStringLiteral("6543211 ");
const QString SecondHerd = QStringLiteral("6543212 ");
constexpr int FirstCount = 10000; // the first herd's applications; the rest are the second's
constexpr int Sizes[] = {FirstCount, 50000};

TBenchFolder *Env = nullptr;
QStringList Sires; // the user sires' NAAB codes

bool Prepare(QString &problem)
{
    Env = new TBenchFolder;
    if (!Env->Open(problem, true))
        return false;
    VLogFile.clear();
    DialogSeam::setEnabled(true);
    LoadReferenceArrays();
    if (!RebuildAppReview()) {
        problem = "cannot create the view";
        return false;
    }
    for (int sequence : {1, 2}) {
        THerdAccount a;
        a.AccCode = QStringLiteral("654321");
        a.AccSeqt = sequence;
        a.AccNmbr = AccountNumber(a.AccCode, sequence);
        a.AccName = QStringLiteral("BENCH FARM");
        a.RegType = 1;
        a.IDOption = 4;
        const TAccountStatement s = InsertAccountStatement(a);
        if (!BenchExec(s.Sql, s.Values, problem))
            return false;
    }
    if (!BenchExec(
            "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN) "
            "Values ('TT0001', 'Plain', 3, 1, 1, 1, 1)",
            {}, problem))
        return false;
    if (!BenchAddSires(problem, nullptr, &Sires,
                       [](int i) { return i % 3 ? QStringLiteral("USA") : QStringLiteral("124"); }))
        return false;
    return DmdTarvoData->hardCommit();
}

int Pending = 0; // applications inserted so far

// Inserts pending applications until the table holds Rows of them (untimed set-up).
bool GrowTo(int Rows, QString &problem)
{
    QSqlQuery app = DmdTarvoData->newQuery();
    app.prepare(
        "Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FDATBIRT, FBARNAME, FCALFSEX, FCOUNCOD, FREGSETS, "
        "FREGTYPE, FNUMCALV, FBREETYP, FSERDATE, FSIREREG, FACDAMID, FDAMCTRY, FDAMBARN, FAMIDCOD, "
        "FACCSETS, FIDOPTIO, FNAMSETS, FCALFNAM, FTYPNMBR, FACCHIST, FAPPISOK, FAETTYPE, FLEFTTAT) "
        "Values (:A, :M, :B, :BARN, :SEX, 'USA', 'Y', 1, 1, 0, :S, :SIRE, 'UNK', 'USA', :DBARN, "
        ":NAT, 'Y', 4, 'Y', :NAME, 'TT0001', 'N', 9, -1, -1)");
    std::mt19937 rng(20261213 + Pending);
    const QDate today = QDate::currentDate();
    if (!BenchInsertRows(
            app, Pending, Rows,
            [&](int i) {
                const bool first = i < FirstCount;
                const QDate birth = today.addDays(-int(rng() % 300));
                app.bindValue(":A", first ? FirstHerd : SecondHerd);
                app.bindValue(":M", 1 + (first ? i : i - FirstCount));
                app.bindValue(":B", birth);
                app.bindValue(":BARN", QStringLiteral("BARN%1").arg(i % 500));
                app.bindValue(":SEX", i % 2 ? "F" : "M");
                app.bindValue(":S", birth.addDays(-(230 + int(rng() % 90))));
                app.bindValue(":SIRE", Sires[int(rng() % Sires.size())]);
                app.bindValue(":DBARN", QStringLiteral("DAM%1").arg(i % 300));
                app.bindValue(":NAT", QStringLiteral("8400030%1").arg(i, 8, 10, QChar(u'0')));
                app.bindValue(":NAME", QStringLiteral("CALF%1").arg(i));
            },
            problem))
        return false;
    Pending = std::max(Pending, Rows);
    return true;
}

// Grows the table to the size the run names; false (and the run skipped) when it cannot.
bool Grown(benchmark::State &state)
{
    QString problem;
    if (GrowTo(int(state.range(0)), problem))
        return true;
    state.SkipWithError(qPrintable(problem));
    return false;
}

// The engine alone: the count and one page of the grid's statements, every value read.
void EnginePage(benchmark::State &state, bool Middle)
{
    if (!Grown(state))
        return;
    const int Rows = int(state.range(0)), FirstRow = Middle ? Rows / 2 : 0;
    for (auto _ : state) {
        QSqlQuery count = DmdTarvoData->newQuery();
        count.setForwardOnly(true);
        count.prepare(ReviewCountSelect());
        count.bindValue(":HIST", "N");
        if (!count.exec() || !count.next() || count.value(0).toInt() != Rows) {
            state.SkipWithError("count failed");
            return;
        }
        QSqlQuery codes = DmdTarvoData->newQuery();
        codes.setForwardOnly(true);
        if (!codes.exec(ReviewExpandingCodesSelect()) || !codes.next() || codes.value(0).toInt() != 0) {
            state.SkipWithError("sire codes failed");
            return;
        }
        QSqlQuery page = DmdTarvoData->newQuery();
        page.setForwardOnly(true);
        page.prepare(ReviewPageSelect(false));
        page.bindValue(":HIST", "N");
        page.bindValue(":FIRSTROW", FirstRow + 1);
        page.bindValue(":LASTROW", FirstRow + TAppReviewModel::PageSize);
        if (!page.exec()) {
            state.SkipWithError(qPrintable(page.lastError().text()));
            return;
        }
        int n = 0;
        while (page.next()) {
            for (int i = 0; i < RfFieldCount; ++i)
                benchmark::DoNotOptimize(page.value(i));
            ++n;
        }
        if (n != TAppReviewModel::PageSize) {
            state.SkipWithError("short page");
            return;
        }
    }
}

// The review's model: count, the page, and the text of every cell of it.
void ReviewPage(benchmark::State &state, bool Middle)
{
    if (!Grown(state))
        return;
    const int Rows = int(state.range(0)), FirstRow = Middle ? Rows / 2 : 0;
    for (auto _ : state) {
        TAppReviewModel model(false);
        if (!model.Reload() || model.rowCount() != Rows) {
            state.SkipWithError("reload failed");
            return;
        }
        for (int r = FirstRow; r < FirstRow + TAppReviewModel::PageSize; ++r)
            for (int c = 0; c < ReviewColumnCount; ++c)
                benchmark::DoNotOptimize(model.index(r, c).data());
        if (model.PagesRead() != 1) {
            state.SkipWithError("more than one page read");
            return;
        }
    }
}

void EngineFirstPage(benchmark::State &state)
{
    EnginePage(state, false);
}
void ReviewFirstPage(benchmark::State &state)
{
    ReviewPage(state, false);
}
void EngineNextPage(benchmark::State &state)
{
    EnginePage(state, true);
}
void ReviewNextPage(benchmark::State &state)
{
    ReviewPage(state, true);
}

void ViewFirstPage(benchmark::State &state)
{
    if (!Grown(state))
        return;
    for (auto _ : state) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        if (!q.exec("Select First 200 * From APPREVIEW Where FACCHIST = 'N' Order By FACCCODE, FMNGMTID")) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            return;
        }
        while (q.next())
            benchmark::DoNotOptimize(q.value(0));
    }
}

// The engine's own cost of a rating pass (as in bench_rating).
void Engine(benchmark::State &state)
{
    if (!Grown(state))
        return;
    for (auto _ : state) {
        QSqlQuery select = DmdTarvoData->newQuery();
        select.setForwardOnly(true);
        select.prepare(
            "Select A.*, T.FLB1LIN1, T.FLB1LIN2, T.FLB2LIN1, T.FLB2LIN2 From APPLICATIONS A Left Join "
            "TAG_TYPES T On T.FTYPNMBR = A.FTYPNMBR Where A.FACCHIST = 'N' Order By A.FACCNMBR, "
            "A.FMNGMTID");
        QSqlQuery update = DmdTarvoData->newQuery();
        update.prepare(
            "Update APPLICATIONS Set FAPPISOK = ? Where FACCNMBR = ? And FMNGMTID = ? And FACCHIST = "
            "'N' Plan (APPLICATIONS Index (APPLICATIONS_KEY))");
        if (!select.exec()) {
            state.SkipWithError(qPrintable(select.lastError().text()));
            return;
        }
        const QSqlRecord layout = select.record();
        const int account = layout.indexOf("FACCNMBR"), mngmt = layout.indexOf("FMNGMTID");
        int n = 0;
        while (select.next()) {
            update.bindValue(0, n % 4);
            update.bindValue(1, select.value(account));
            update.bindValue(2, select.value(mngmt));
            if (!update.exec()) {
                state.SkipWithError(qPrintable(update.lastError().text()));
                return;
            }
            ++n;
        }
        DmdTarvoData->hardCommit();
    }
}

void Refresh(benchmark::State &state)
{
    if (!Grown(state))
        return;
    const int Rows = int(state.range(0));
    TRatingRun run;
    if (!BenchRateAnew(state, run))
        return;
    if (run.Rated != Rows || run.Failed || run.SelectFailed)
        state.SkipWithError("the pass failed");
}

std::string RunName(const char *Name, int Rows, const char *Kind)
{
    return std::string(Name) + "/" + std::to_string(Rows) + Kind;
}
constexpr const char *Timed = "/min_time:0.500";
constexpr const char *Once = "/iterations:1";

// Each size in turn (the table only grows): the pages timed over half a second, the passes once.
void Register()
{
    const std::pair<const char *, void (*)(benchmark::State &)> pages[] = {
        {"EngineFirstPage", EngineFirstPage},
        {"ReviewFirstPage", ReviewFirstPage},
        {"EngineNextPage", EngineNextPage},
        {"ReviewNextPage", ReviewNextPage},
        {"ViewFirstPage", ViewFirstPage}};
    for (int rows : Sizes) {
        for (const auto &[name, function] : pages)
            benchmark::RegisterBenchmark(name, function)
                ->Arg(rows)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.5);
        benchmark::RegisterBenchmark("Engine", Engine)
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("Refresh", Refresh)
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

class RatioReporter : public TTimesReporter {
public:
    void Finalize() override
    {
        TTimesReporter::Finalize();
        double perApp[2] = {0, 0};
        for (size_t i = 0; i < 2; ++i) {
            const int rows = Sizes[i];
            std::printf("\nRatios to the engine's own cost (%d applications):\n", rows);
            const std::tuple<const char *, const char *, const char *> pairs[] = {
                {"ReviewFirstPage", "EngineFirstPage", Timed},
                {"ReviewNextPage", "EngineNextPage", Timed},
                {"Refresh", "Engine", Once}};
            for (const auto &[name, baseline, kind] : pairs) {
                const double a = Seconds(RunName(name, rows, kind)),
                             b = Seconds(RunName(baseline, rows, kind));
                if (a > 0 && b > 0)
                    std::printf("  %-16s %8.4f s  %-16s %8.4f s  ratio %.2f\n", name, a, baseline, b, a / b);
            }
            if (const double t = Seconds(RunName("Refresh", rows, Once)); t > 0) {
                perApp[i] = t / rows;
                std::printf("  Refresh: %.1f us per application\n", perApp[i] * 1e6);
            }
        }
        if (perApp[0] > 0 && perApp[1] > 0)
            std::printf("\nRefresh's time per application at %d over %d: %.2fx\n", Sizes[1], Sizes[0],
                        perApp[1] / perApp[0]);
    }
};
} // namespace

int main(int argc, char **argv)
{
    Register();
    RatioReporter reporter;
    return RunBenchmarks(argc, argv, Prepare, reporter, [] {
        delete Env;
        Env = nullptr;
    });
}
