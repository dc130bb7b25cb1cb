// The application review over a herd agent's 50,000 pending applications (two accounts, 200
// user sires, a tag type), compared with the engine's own cost of the same work. Measured:
//
// - EngineFirstPage: the engine alone runs the grid's counts and its first page (200 rows,
//   every column read);
// - ReviewFirstPage: the review's model counts the rows, reads its first page and makes the
//   texts of every cell of it, as the grid shows them when the window opens;
// - EngineNextPage / ReviewNextPage: the same for a page in the middle of the table (row 25,000),
//   as the user scrolls there;
// - ViewFirstPage: for comparison, the first 200 rows of the view APPREVIEW, whose DISTINCT sorts
//   every application first;
// - Engine: the engine's own cost of a rating pass (every pending row selected with its tag
//   type's labels, one keyed update per row on the key index, one transaction);
// - Refresh: the review's Refresh, the shared rating pass over every pending application.
//
// At the end the ratios ReviewFirstPage / EngineFirstPage, ReviewNextPage / EngineNextPage (goal:
// at most 1.5 each) and Refresh / Engine (goal: at most 2.0) are printed.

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
constexpr int Rows = 50000;
constexpr int MiddleRow = 25000;

TBenchFolder *Env = nullptr;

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
    QStringList sires;
    QSqlQuery sire = DmdTarvoData->newQuery();
    sire.prepare(
        "Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
        "FTRANSFR) Values (7, 'HO', :CODE, :NAAB, :REG, :C, :SHORT, 'N')");
    for (int i = 0; i < 200; ++i) {
        const int bull = 1000 + i * 37;
        const QString naab = QStringLiteral("007HO%1").arg(bull, 5, 10, QChar(u'0'));
        sire.bindValue(":CODE", bull);
        sire.bindValue(":NAAB", naab);
        sire.bindValue(":REG", QString::number(3000000 + i * 11));
        sire.bindValue(":C", i % 3 ? QStringLiteral("USA") : QStringLiteral("124"));
        sire.bindValue(":SHORT", QStringLiteral("SIRE%1").arg(i));
        if (!sire.exec()) {
            problem = "cannot insert a sire: " + sire.lastError().text();
            return false;
        }
        sires << naab;
    }
    QSqlQuery app = DmdTarvoData->newQuery();
    app.prepare(
        "Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FDATBIRT, FBARNAME, FCALFSEX, FCOUNCOD, FREGSETS, "
        "FREGTYPE, FNUMCALV, FBREETYP, FSERDATE, FSIREREG, FACDAMID, FDAMCTRY, FDAMBARN, FAMIDCOD, "
        "FACCSETS, FIDOPTIO, FNAMSETS, FCALFNAM, FTYPNMBR, FACCHIST, FAPPISOK, FAETTYPE, FLEFTTAT) "
        "Values (:A, :M, :B, :BARN, :SEX, 'USA', 'Y', 1, 1, 0, :S, :SIRE, 'UNK', 'USA', :DBARN, "
        ":NAT, 'Y', 4, 'Y', :NAME, 'TT0001', 'N', 9, -1, -1)");
    std::mt19937 rng(20261213);
    const QDate today = QDate::currentDate();
    return BenchInsertRows(
        app, 0, Rows,
        [&](int i) {
            const bool first = i < 10000;
            const QDate birth = today.addDays(-int(rng() % 300));
            app.bindValue(":A", first ? FirstHerd : SecondHerd);
            app.bindValue(":M", 1 + (first ? i : i - 10000));
            app.bindValue(":B", birth);
            app.bindValue(":BARN", QStringLiteral("BARN%1").arg(i % 500));
            app.bindValue(":SEX", i % 2 ? "F" : "M");
            app.bindValue(":S", birth.addDays(-(230 + int(rng() % 90))));
            app.bindValue(":SIRE", sires[int(rng() % sires.size())]);
            app.bindValue(":DBARN", QStringLiteral("DAM%1").arg(i % 300));
            app.bindValue(":NAT", QStringLiteral("8400030%1").arg(i, 8, 10, QChar(u'0')));
            app.bindValue(":NAME", QStringLiteral("CALF%1").arg(i));
        },
        problem);
}

// The engine alone: the count and one page of the grid's statements, every value read.
void EnginePage(benchmark::State &state, int FirstRow)
{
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
void ReviewPage(benchmark::State &state, int FirstRow)
{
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
    EnginePage(state, 0);
}
void ReviewFirstPage(benchmark::State &state)
{
    ReviewPage(state, 0);
}
void EngineNextPage(benchmark::State &state)
{
    EnginePage(state, MiddleRow);
}
void ReviewNextPage(benchmark::State &state)
{
    ReviewPage(state, MiddleRow);
}

void ViewFirstPage(benchmark::State &state)
{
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
    TRatingRun run;
    for (auto _ : state)
        run = RatePendingApplications(QString());
    if (run.Rated != Rows || run.Failed || run.SelectFailed)
        state.SkipWithError("the pass failed");
}

class RatioReporter : public TTimesReporter {
public:
    void Finalize() override
    {
        TTimesReporter::Finalize();
        std::printf("\nRatios to the engine's own cost (%d applications):\n", Rows);
        const std::pair<const char *, const char *> pairs[] = {
            {"ReviewFirstPage/min_time:0.500", "EngineFirstPage/min_time:0.500"},
            {"ReviewNextPage/min_time:0.500", "EngineNextPage/min_time:0.500"},
            {"Refresh/iterations:1", "Engine/iterations:1"}};
        for (const auto &[name, baseline] : pairs) {
            const double a = Seconds(name), b = Seconds(baseline);
            if (a > 0 && b > 0)
                std::printf("  %-32s %8.4f s  %-32s %8.4f s  ratio %.2f\n", name, a, baseline, b, a / b);
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    for (const auto &[name, function] :
         std::initializer_list<std::pair<const char *, void (*)(benchmark::State &)>>{
             {"EngineFirstPage", EngineFirstPage},
             {"ReviewFirstPage", ReviewFirstPage},
             {"EngineNextPage", EngineNextPage},
             {"ReviewNextPage", ReviewNextPage},
             {"ViewFirstPage", ViewFirstPage}})
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->MinTime(0.5);
    benchmark::RegisterBenchmark("Engine", Engine)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Refresh", Refresh)->Unit(benchmark::kMillisecond)->Iterations(1);
    RatioReporter reporter;
    return RunBenchmarks(argc, argv, Prepare, reporter, [] {
        delete Env;
        Env = nullptr;
    });
}
