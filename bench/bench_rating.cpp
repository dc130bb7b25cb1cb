// Rating and storing pending applications in a batch, as `tarvoid-cli rate`, the review's
// refresh and the propagation of settings do. The set-up copies the delivered database into a
// temporary program folder and adds two herd accounts (automatic names with the sire's short
// name, one custom tag type whose labels print the barn name and the sire's short name), 200
// user sires, 2,000 pending dams, and 50,000 pending applications: 10,000 of the first
// account, 40,000 of the second. Measured:
//
// - Baseline/N: selecting the same N rows (every column and the tag type's label columns) and
//   updating FAPPISOK of each with a prepared statement, no rules;
// - Rate/N: RatePendingApplications over the same rows (N = 10,000: the first account;
//   50,000: every account);
// - Propagate/50000: UpdateAppsFromHerdOrSires, the re-naming, re-tagging and re-rating of every
//   pending application after a sire or a profile's naming changed.
//
// The ratio of each rating to its baseline is printed at the end.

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

bool AddAccount(int Sequence, QString &problem)
{
    THerdAccount a;
    a.AccCode = QStringLiteral("654321");
    a.AccSeqt = Sequence;
    a.AccNmbr = AccountNumber(a.AccCode, Sequence);
    a.AccName = QStringLiteral("BENCH FARM");
    a.RegType = 1;
    a.NameOpt = 1;
    a.NameParts = {1, 3, 6}; // calf ID, sire short name, random female name
    a.Prefix = QStringLiteral("BENCH");
    a.IDOption = 4;
    a.TagAssn = 1;
    a.TypNmbr = QStringLiteral("TT0001");
    const TAccountStatement s = InsertAccountStatement(a);
    return BenchExec(s.Sql, s.Values, problem);
}

bool Prepare(QString &problem)
{
    Env = new TBenchFolder;
    if (!Env->Open(problem))
        return false;
    VLogFile.clear(); // the figures are those of the rules, not of the trace lines
    DialogSeam::setEnabled(true);
    LoadReferenceArrays();
    if (!AddAccount(1, problem) || !AddAccount(2, problem))
        return false;
    if (!BenchExec(
            "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
            "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2) Values ('TT0001', 'Barn and sire', 3, 1, 3, 1, 1, 2, "
            "4, -1, -1)",
            {}, problem))
        return false;

    QSqlQuery sire = DmdTarvoData->newQuery();
    sire.prepare(
        "Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
        "FTRANSFR) Values (7, 'HO', :CODE, :NAAB, :REG, 'USA', :SHORT, 'N')");
    QStringList sires;
    for (int i = 0; i < 200; ++i) {
        const int bull = 1000 + i * 37;
        const QString naab = QStringLiteral("007HO%1").arg(bull, 5, 10, QChar(u'0'));
        sire.bindValue(":CODE", bull);
        sire.bindValue(":NAAB", naab);
        sire.bindValue(":REG", QString::number(3000000 + i * 11));
        sire.bindValue(":SHORT", QStringLiteral("SIRE%1").arg(i));
        if (!sire.exec()) {
            problem = "cannot insert a sire: " + sire.lastError().text();
            return false;
        }
        sires << QStringLiteral("7HO%1").arg(bull);
    }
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

    QSqlQuery app = DmdTarvoData->newQuery();
    app.prepare(
        "Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FDATBIRT, FBARNAME, FCALFSEX, FCOUNCOD, FREGSETS, "
        "FREGTYPE, FNUMCALV, FBREETYP, FSERDATE, FSIREREG, FACDAMID, FDAMCTRY, FDAMBARN, FAMIDCOD, FACCSETS, "
        "FIDOPTIO, FNAMSETS, FRANNAM3, FACCHIST, FAPPISOK) Values (:A, :M, :B, :BARN, :SEX, 'USA', 'Y', 1, "
        "1, "
        "0, :S, :SIRE, :DAM, 'USA', :DBARN, :NAT, 'Y', 4, 'Y', 'BELLA', 'N', 9)");
    std::mt19937 rng(20261212);
    const QDate today = QDate::currentDate();
    for (int i = 0; i < FirstCount + SecondCount; ++i) {
        const bool first = i < FirstCount;
        const QDate birth = today.addDays(-int(rng() % 300));
        app.bindValue(":A", first ? FirstHerd : SecondHerd);
        app.bindValue(":M", 1 + (first ? i : i - FirstCount));
        app.bindValue(":B", birth);
        app.bindValue(":BARN", i % 10 ? QStringLiteral("BARN%1").arg(i % 500) : QString());
        app.bindValue(":SEX", i % 2 ? "F" : "M");
        app.bindValue(":S", birth.addDays(-(230 + int(rng() % 90))));
        app.bindValue(":SIRE", i % 50 ? sires[int(rng() % sires.size())] : QStringLiteral("UNK"));
        app.bindValue(":DAM", i % 4 == 0 ? QStringLiteral("CM%1").arg(90001 + int(rng() % 2000))
                                         : QStringLiteral("UNK"));
        app.bindValue(":DBARN", QStringLiteral("DAM%1").arg(i % 300));
        app.bindValue(":NAT", i % 3 ? QStringLiteral("123456788") : QString());
        if (!app.exec()) {
            problem = "cannot insert an application: " + app.lastError().text();
            return false;
        }
    }
    if (!DmdTarvoData->hardCommit()) {
        problem = "cannot commit the set-up";
        return false;
    }
    return true;
}

QString AccountOf(int Rows)
{
    return Rows == FirstCount ? FirstHerd.trimmed() : QString();
}

// Selecting the same rows and storing a status for each, without rules.
void Baseline(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString account = AccountOf(rows);
    for (auto _ : state) {
        QSqlQuery select = DmdTarvoData->newQuery();
        select.setForwardOnly(true);
        QString where = "A.FACCHIST = 'N'";
        if (!account.isEmpty())
            where += " And A.FACCNMBR = :FACCNMBR";
        select.prepare(RatingSelect(where) + " Order By A.FACCNMBR, A.FMNGMTID");
        if (!account.isEmpty())
            select.bindValue(":FACCNMBR", PadAccNmbr(account));
        QSqlQuery update = DmdTarvoData->newQuery();
        update.prepare(
            "Update APPLICATIONS Set FAPPISOK = :FAPPISOK Where FACCNMBR = :FACCNMBR And FMNGMTID = "
            ":FMNGMTID And FACCHIST = 'N'");
        if (!select.exec()) {
            state.SkipWithError("select failed");
            return;
        }
        int n = 0;
        while (select.next()) {
            const QSqlRecord row = select.record();
            update.bindValue(":FAPPISOK", n % 4);
            update.bindValue(":FACCNMBR", row.value("FACCNMBR"));
            update.bindValue(":FMNGMTID", row.value("FMNGMTID"));
            if (!update.exec()) {
                state.SkipWithError("update failed");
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
BENCHMARK(Baseline)
    ->Arg(FirstCount)
    ->Arg(FirstCount + SecondCount)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void Rate(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString account = AccountOf(rows);
    for (auto _ : state) {
        const TRatingRun run = RatePendingApplications(account);
        if (run.Rated != rows || run.Failed || run.SelectFailed || !run.Errors.isEmpty()) {
            state.SkipWithError("rating failed");
            return;
        }
        state.counters["ok"] = run.Counts[0];
        state.counters["incomplete"] = run.Counts[1];
        state.counters["no_tag"] = run.Counts[3];
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(Rate)->Arg(FirstCount)->Arg(FirstCount + SecondCount)->Unit(benchmark::kMillisecond)->Iterations(2);

void Propagate(benchmark::State &state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        const TRatingRun run = UpdateAppsFromHerdOrSires(QString());
        if (run.Rated != rows || run.Failed || run.SelectFailed || !run.Errors.isEmpty()) {
            state.SkipWithError("propagation failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(Propagate)->Arg(FirstCount + SecondCount)->Unit(benchmark::kMillisecond)->Iterations(2);

// Prints the usual table, then each rating as a ratio to its baseline.
class RatioReporter : public TTimesReporter {
public:
    void Finalize() override
    {
        TTimesReporter::Finalize();
        std::printf("\nRatio to selecting and updating the same rows without rules:\n");
        for (int rows : {FirstCount, FirstCount + SecondCount}) {
            const std::string suffix = "/" + std::to_string(rows) + "/iterations:2";
            const double base = Seconds("Baseline" + suffix);
            if (base <= 0)
                continue;
            for (const char *name : {"Rate", "Propagate"})
                if (const double t = Seconds(name + suffix); t > 0)
                    std::printf("  %6d applications: baseline %8.1f ms, %-9s %8.1f ms, %5.2fx\n", rows,
                                base * 1e3, name, t * 1e3, t / base);
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    return RunBenchmarks(argc, argv, Prepare, reporter, [] { delete Env; });
}
