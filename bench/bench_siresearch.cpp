// Searching the service sire list. The set-up copies the delivered database into a temporary
// program folder and fills its master list with 20,000 generated sires (some registrations
// under two NAAB codes, as the association's list has them). Measured:
//
// - Baseline_IndexedSelect: one plain indexed select of a sire by NAAB code, as the entry
//   screens look a sire up;
// - SqlContainingSearch: the same search run as a bound CONTAINING select with ORDER BY in the
//   engine, first page only (what the grid would cost without the in-memory index);
// - ListSearch/...: the grid's search as the screen runs it (TSireListModel::ExecuteQuery over
//   the in-memory index) plus reading the first screenful of rows;
// - IndexLoad: reading the master list into memory and ordering it, once per opening of the
//   screen.
//
// The figures of the searches are printed at the end as ratios to the baseline.

#include "BenchSupport.h"
#include "accounts/Sires.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

namespace {
constexpr int SireCount = 20000;

struct Environment : TBenchFolder {
    QStringList naabs; // every generated NAAB code
};
Environment *Env = nullptr;

// Names built from a few syllables, upper case like the association's list.
QString Name(std::mt19937 &rng, int parts)
{
    static const char *syllables[] = {"BO",  "KA", "REL", "TAR", "MIN", "GRA", "VEN", "LO",  "STAR", "DUN",
                                      "PER", "ZO", "HAL", "RIM", "SO",  "NEK", "WAL", "DOR", "FI",   "BRA"};
    QString s;
    for (int p = 0; p < parts; ++p) {
        if (p)
            s += ' ';
        const int n = 2 + int(rng() % 2);
        for (int i = 0; i < n; ++i)
            s += syllables[rng() % (sizeof syllables / sizeof *syllables)];
    }
    return s.left(30);
}

bool Prepare(QString &problem)
{
    Env = new Environment;
    if (!Env->Open(problem))
        return false;
    QSqlError error;
    if (!DmdTarvoData->execSql("Delete From MASTER_SIRES", {}, &error)) {
        problem = error.text();
        return false;
    }
    QSqlQuery insert = DmdTarvoData->newQuery();
    insert.prepare("Insert Into MASTER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, "
                   "FSHONAME, FLONNAME, FUSENAME) Values (:STUD, :BREE, :CODE, :NAAB, :REGN, :COUN, :SHOR, "
                   ":LONG, :USER)");
    static const char *breeds[] = {"HO", "HO", "HO", "JE", "BS", "AY", "GU"};
    static const char *countries[] = {"USA", "USA", "USA", "CAN", "DEU", "NLD", "FRA"};
    std::mt19937 rng(20240501);
    QString lastReg;
    for (int i = 0; i < SireCount; ++i) {
        const int stud = 1 + i % 250;
        const int bull = 1 + i / 250 + 100 * int(rng() % 900);
        const QString breed = breeds[rng() % 7];
        const QString naab =
            QString("%1%2%3").arg(stud, 3, 10, QChar('0')).arg(breed).arg(bull, 5, 10, QChar('0'));
        // One registration in twenty is the previous sire's again (a second NAAB code).
        const QString reg = i % 20 == 1 ? lastReg : QString::number(100000 + rng() % 3999900000u);
        lastReg = reg;
        const QString shortName = Name(rng, 1).left(20);
        insert.bindValue(":STUD", stud);
        insert.bindValue(":BREE", breed);
        insert.bindValue(":CODE", bull);
        insert.bindValue(":NAAB", naab);
        insert.bindValue(":REGN", reg);
        insert.bindValue(":COUN", QString(countries[rng() % 7]));
        insert.bindValue(":SHOR", shortName);
        insert.bindValue(":LONG", (Name(rng, 1) + ' ' + shortName).left(30));
        insert.bindValue(":USER", shortName);
        if (!insert.exec()) {
            problem = "cannot insert a sire: " + insert.lastError().text();
            return false;
        }
        Env->naabs << naab;
    }
    if (!DmdTarvoData->hardCommit()) {
        problem = "cannot commit the sires";
        return false;
    }
    InvalidateMasterSireIndex();
    return true;
}

// Reads what a view shows first: the visible rows of the three columns.
void ReadFirstScreen(TSireListModel &model, benchmark::State &state)
{
    const int rows = std::min(model.rowCount(), 30);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 3; ++c)
            benchmark::DoNotOptimize(model.data(model.index(r, c)));
    state.counters["matches"] = model.MatchCount();
}

void BM_Baseline_IndexedSelect(benchmark::State &state)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("Select FREGNUMB, FREGNAAB, FSHONAME From MASTER_SIRES Where FREGNAAB = :NAAB");
    qsizetype i = 0;
    for (auto _ : state) {
        q.bindValue(":NAAB", Env->naabs[(i++ * 7919) % Env->naabs.size()]);
        if (!q.exec() || !q.next()) {
            state.SkipWithError("indexed select failed");
            break;
        }
        benchmark::DoNotOptimize(q.value(1));
        q.finish();
    }
}
BENCHMARK(BM_Baseline_IndexedSelect)->Unit(benchmark::kMicrosecond);

void BM_SqlContainingSearch(benchmark::State &state)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.prepare("Select First 200 Trim(FREGNUMB) as FN1, Trim(FREGNAAB) as FN2, Trim(FSHONAME) as FN3 "
                   "From MASTER_SIRES Where FREGNAAB Containing :T Or FREGNUMB Containing :T2 Order by 2")) {
        state.SkipWithError(qPrintable(q.lastError().text()));
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        q.bindValue(":T", QString("HO01"));
        q.bindValue(":T2", QString("HO01"));
        if (!q.exec()) {
            state.SkipWithError("containing select failed");
            break;
        }
        rows = 0;
        while (q.next() && rows < 30) {
            benchmark::DoNotOptimize(q.value(0));
            ++rows;
        }
        q.finish();
    }
    state.counters["first_rows"] = rows;
}
BENCHMARK(BM_SqlContainingSearch)->Unit(benchmark::kMicrosecond);

void ListSearch(benchmark::State &state, TSireListQuery query)
{
    TSireListModel model(MasterSiresTable);
    if (!model.ExecuteQuery(query)) { // warm: the index is read once per opening
        state.SkipWithError("list query failed");
        return;
    }
    for (auto _ : state) {
        model.ExecuteQuery(query);
        ReadFirstScreen(model, state);
    }
}

TSireListQuery Query(const QString &text, TSireSearchIn in, TSireSortBy sort = TSireSortBy::Naab,
                     bool descending = false)
{
    TSireListQuery q;
    q.Text = text;
    q.SearchIn = in;
    q.SortBy = sort;
    q.Descending = descending;
    return q;
}

BENCHMARK_CAPTURE(ListSearch, NaabPart, Query("HO01", TSireSearchIn::NaabOrRegistration))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListSearch, RegistrationPart, Query("3063", TSireSearchIn::NaabOrRegistration))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListSearch, ShortName, Query("STAR", TSireSearchIn::ShortName, TSireSortBy::ShortNames))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListSearch, LongNameDescending,
                  Query("RIM", TSireSearchIn::LongName, TSireSortBy::LongNames, true))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListSearch, NoMatch, Query("QQQQ", TSireSearchIn::NaabOrRegistration))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListSearch, Everything, Query(QString(), TSireSearchIn::NaabOrRegistration))
    ->Unit(benchmark::kMicrosecond);

void BM_IndexLoad(benchmark::State &state)
{
    for (auto _ : state) {
        InvalidateMasterSireIndex();
        auto index = MasterSireIndex();
        if (!index) {
            state.SkipWithError("index load failed");
            break;
        }
        benchmark::DoNotOptimize(index->Order(TSireIndex::Naab).size());
    }
}
BENCHMARK(BM_IndexLoad)->Unit(benchmark::kMillisecond);

// Prints the usual table, then each search as a ratio to the baseline.
class RatioReporter : public TTimesReporter {
public:
    void Finalize() override
    {
        TTimesReporter::Finalize();
        const double base = Seconds("BM_Baseline_IndexedSelect");
        if (base <= 0)
            return;
        std::printf("\nAgainst %d master sires; ratio to one indexed select (%.1f us):\n", SireCount,
                    base * 1e6);
        for (const auto &[name, seconds] : Times())
            std::printf("  %-45s %10.1f us  %8.1fx\n", name.c_str(), seconds * 1e6, seconds / base);
    }
};
} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    return RunBenchmarks(argc, argv, Prepare, reporter, [] { delete Env; });
}
