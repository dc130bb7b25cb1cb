// The application overview rendered to PDF for every pending application, at 10,000 and at
// 50,000 applications (two accounts, 200 user sires, five tag types). Baseline: the engine
// reading the same rows (the select the report runs, every column fetched). Printed at the end:
// the time per application at both sizes and the ratio to the baseline.
#include "BenchSupport.h"

#include "applications/ApplicationReports.h"
#include "applications/MultiAnimalReport.h"
#include "core/TarvoReport.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Rows already inserted. Fill adds only the rows numbered Stored + 1 to Count, so the 50,000 runs
// append 40,000 rows to the 10,000 left by the earlier runs.
int Stored = 0; // pending applications in the table

// Returns false with the driver's error in Problem, leaving Stored unchanged, if the insert cannot
// be prepared or any row fails. Otherwise it records the new size and returns the commit's result.
bool Fill(int Count, QString &Problem)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.prepare(
            "Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FDATBIRT, FBARNAME, FCALFSEX, FCALFNAM, "
            "FAMIDCOD, FCOUNCOD, FUSDACOD, FSIREREG, FNUMCALV, FDAMCTRY, FACDAMID, FBREETYP, FSERDATE, "
            "FTYPNMBR, FAPPISOK, FREGTYPE, FACCHIST) Values (:M, :A, :B, :BN, :S, :N, :AM, 'USA', :U, :SR, "
            "1, 'USA', :D, :BT, :SD, :T, :ST, 1, 'N')")) {
        Problem = q.lastError().text();
        return false;
    }
    for (int i = Stored + 1; i <= Count; ++i) {
        // Consecutive rows share a management id but alternate accounts, so the (account, id)
        // pairs stay distinct. For example, i = 6 gives id 4 on 7654321 and i = 7 gives id 4 on
        // 1234561.
        q.bindValue(":M", i / 2 + 1);
        // These account numbers are main's herd account codes with "1" appended, so every
        // application belongs to one of the two stored accounts.
        q.bindValue(":A", i % 2 ? "1234561" : "7654321");
        q.bindValue(":B", QDate(2026, 1, 1).addDays(i % 300));
        q.bindValue(":BN", "BARN" + QString::number(i % 977));
        q.bindValue(":S", i % 3 ? "F" : "M");
        q.bindValue(":N", "ACME CALF NAME " + QString::number(i));
        q.bindValue(":AM", QString::number(840003000000000LL + i));
        q.bindValue(":U", "55ABC" + QString::number(1000 + i % 9000));
        // The values run from 7HO1000 to 7HO1199, the same 200 codes main stores in USER_SIRES.
        q.bindValue(":SR", "7HO" + QString::number(1000 + i % 200));
        q.bindValue(":D", QString::number(100000 + i));
        q.bindValue(":BT", i % 4);
        q.bindValue(":SD", QDate(2025, 3, 1).addDays(i % 200));
        // The values run from TT0001 to TT0005, matching the five TAG_TYPES rows main inserts.
        q.bindValue(":T", "TT000" + QString::number(1 + i % 5));
        q.bindValue(":ST", i % 4);
        if (!q.exec()) {
            Problem = q.lastError().text();
            return false;
        }
    }
    Stored = Count;
    return DmdTarvoData->hardCommit();
}

// Reads the keys of every pending row once, outside the timed loop, so each report iteration
// builds from the same list. The third member is left as an empty QDateTime.
QList<TAppKey> AllKeys()
{
    QList<TAppKey> keys;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.exec("Select FACCNMBR, FMNGMTID From APPLICATIONS Where FACCHIST = 'N'");
    while (q.next())
        keys.append({q.value(0).toString().trimmed(), q.value(1).toInt(), QDateTime()});
    DmdTarvoData->hardCommit();
    return keys;
}

void BM_Baseline_Select(benchmark::State &state)
{
    const int n = int(state.range(0));
    QString problem;
    if (Stored < n && !Fill(n, problem)) {
        state.SkipWithError(qPrintable(problem));
        return;
    }
    // Each value is passed to DoNotOptimize so every column of every row is really fetched, as the
    // report's own select would do.
    for (auto _ : state) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        q.exec("Select * From APPLICATIONS Where FACCHIST = 'N' Order By FMNGMTID, FACCNMBR, FDATSUBM");
        int rows = 0;
        const int columns = q.record().count();
        while (q.next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
        DmdTarvoData->hardCommit();
        // A count other than n means the table is not at the size the run names.
        if (rows != n)
            state.SkipWithError("wrong number of rows");
    }
    state.counters["applications"] = n;
}

void BM_Overview_Pdf(benchmark::State &state)
{
    const int n = int(state.range(0));
    QString problem;
    if (Stored < n && !Fill(n, problem)) {
        state.SkipWithError(qPrintable(problem));
        return;
    }
    const QList<TAppKey> keys = AllKeys();
    const QString pdf = QDir::temp().filePath("bench_overview.pdf");
    int pages = 0;
    for (auto _ : state) {
        // A fresh report per iteration, so each timing includes building the rows as well as
        // writing the PDF.
        TFrmMultiAnimalReport report(keys, false);
        // Fails unless the report holds exactly one row per pending application and the PDF is
        // written.
        if (report.Report().Rows.size() != n || !report.Report().WritePdf(pdf)) {
            state.SkipWithError("overview not written");
            return;
        }
        // Only the last iteration's page count survives into the counter.
        pages = int(report.Report().PageLayout().size());
    }
    QFile::remove(pdf);
    state.counters["applications"] = n;
    state.counters["pages"] = pages;
}

// Registered in this order: each size's rows are added before its two runs.
BENCHMARK(BM_Baseline_Select)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Overview_Pdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Baseline_Select)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Overview_Pdf)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

class TReportsReporter : public TTimesReporter {
public:
    // Run names are rebuilt as name/size/iterations:k, so k must match each BENCHMARK line's
    // Iterations. A missing run gives a non-positive time and its line is skipped. For example, a
    // 20 s overview at 10,000 prints 2.000 ms per application.
    void Finalize() override
    {
        TTimesReporter::Finalize();
        for (const int n : {10000, 50000}) {
            const double base = Seconds("BM_Baseline_Select/" + std::to_string(n) + "/iterations:3");
            const double report = Seconds("BM_Overview_Pdf/" + std::to_string(n) +
                                          (n == 10000 ? "/iterations:2" : "/iterations:1"));
            if (base > 0 && report > 0)
                std::printf("%6d applications: overview %.3f ms per application, baseline select %.4f ms per "
                            "application (%.1fx)\n",
                            n, report * 1000 / n, base * 1000 / n, report / base);
        }
        const double small = Seconds("BM_Overview_Pdf/10000/iterations:2");
        const double large = Seconds("BM_Overview_Pdf/50000/iterations:1");
        // Compares the time per application at the two sizes. For example, 100 s at 50,000 against
        // 20 s at 10,000 gives 0.002 / 0.002 = 1.00x, meaning linear growth.
        if (small > 0 && large > 0)
            std::printf("time per application, 50,000 against 10,000: %.2fx\n",
                        (large / 50000) / (small / 10000));
    }
};
} // namespace

int main(int argc, char **argv)
{
    // Defaults to the offscreen platform so the run needs no display, while still honouring a
    // platform the caller has set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object exists before any report is built or any benchmark runs.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TBenchFolder folder;
    QString problem;
    if (!folder.Open(problem)) {
        std::fprintf(stderr, "set-up failed: %s\n", qPrintable(problem));
        return 1;
    }
    // Two herd accounts whose numbers (code followed by "1") are the ones Fill gives the
    // applications.
    for (const auto &[code, name] : {std::pair{"123456", "FIRST FARM"}, std::pair{"765432", "SECOND FARM"}})
        if (!BenchExec(
                "Insert Into HERD_ACCOUNT (FACCCODE, FACCSEQT, FACCNMBR, FACCNAME) Values (:C, '1', :N, :F)",
                {{"C", code}, {"N", QString(code) + "1"}, {"F", name}}, problem)) {
            std::fprintf(stderr, "set-up failed: %s\n", qPrintable(problem));
            return 1;
        }
    // User sires with codes 7HO1000 to 7HO1199, the codes Fill cycles through.
    for (int s = 0; s < 200; ++s)
        if (!BenchExec(
                "Insert Into USER_SIRES (FREGNAAB, FREGNUMB, FSHONAME, FLONNAME) Values (:A, :B, :C, :C)",
                {{"A", "7HO" + QString::number(1000 + s)},
                 {"B", QString::number(840003100000000LL + s)},
                 {"C", "SIRE " + QString::number(s)}},
                problem)) {
            std::fprintf(stderr, "set-up failed: %s\n", qPrintable(problem));
            return 1;
        }
    for (int t = 1; t <= 5; ++t)
        if (!BenchExec(
                "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, "
                "FTAGCOUN) "
                "Values (:C, :D, 4, 1, 0, :K, 0)",
                {{"C", "TT000" + QString::number(t)}, {"D", "Tag Type " + QString::number(t)}, {"K", t}},
                problem)) {
            std::fprintf(stderr, "set-up failed: %s\n", qPrintable(problem));
            return 1;
        }
    // Commits the reference rows before the first run so every benchmark reads them.
    DmdTarvoData->hardCommit();
    TReportsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
