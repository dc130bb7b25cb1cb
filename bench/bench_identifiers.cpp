// The identifier rules run for every field of every application the import, the review and
// the propagation rate. Baseline: the same USDA tag check written with a precompiled regular
// expression, and a plain copy-and-compare of the text; our figures read as ratios to them.
#include "core/TarvoLanguage.h"
#include "rules/AccountState.h"
#include "rules/ApplicationState.h"
#include "rules/Identifiers.h"
#include "rules/TagState.h"

#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace {
const QStringList UsdaTags{"12ABC3456", "12abc3456", "12AB34567", "12ABC345", "99XYZ0001"};

// Fills the global breed and ISO 3166 code lists that the identifier rules read; each benchmark
// that depends on them calls it first, so its result does not rest on which benchmark ran before.
void Arrays()
{
    BreedCodes = {"AN", "AY", "BS", "GU", "HH", "HO", "JE", "MO", "MS", "NR", "WW", "XX"};
    Iso3166Codes = {"032", "124", "840", "900", "942", "985"};
}

void BM_Baseline_CopyCompare(benchmark::State &state)
{
    qsizetype i = 0;
    for (auto _ : state) {
        QString copy = UsdaTags[i++ % UsdaTags.size()];
        // Detaching forces a real copy of the shared string, so the baseline times a copy plus a
        // comparison rather than only a reference-count increment.
        copy.detach();
        benchmark::DoNotOptimize(copy == u"12ABC3456");
    }
}
BENCHMARK(BM_Baseline_CopyCompare);

void BM_Baseline_RegexUSDA(benchmark::State &state)
{
    // Static so the pattern is compiled once, outside the timed loop; the baseline then times
    // matching alone.
    static const QRegularExpression pattern("^[0-9]{2}[A-Za-z]{3}[0-9]{4}$");
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(pattern.match(UsdaTags[i++ % UsdaTags.size()]).hasMatch());
}
BENCHMARK(BM_Baseline_RegexUSDA);

void BM_IsValidUSDA(benchmark::State &state)
{
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(IsValidUSDA(UsdaTags[i++ % UsdaTags.size()]));
}
BENCHMARK(BM_IsValidUSDA);

void BM_ValidateMngmntID(benchmark::State &state)
{
    const QStringList ids{"1", "999999", "42", "000123"};
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateMngmntID(ids[i++ % ids.size()]));
}
BENCHMARK(BM_ValidateMngmntID);

void BM_IsValidNationalID_Series(benchmark::State &state)
{
    Arrays();
    IDOption = 4;
    TagSerPr = 2;
    TCounCod = "USA";
    SerCodes = {
        {1, 100, 123456788, 123457770}, {200, 299, 50000000, 50000099}, {300, 399, 380000008, 380000990}};
    const QStringList nationals{"123456845", "50000005", "840003000000000", "123456789"};
    qsizetype i = 0;
    for (auto _ : state) {
        const qsizetype k = i++ % nationals.size();
        // The third argument is 7 for three of the IDs and 7 + 198 = 205 for k == 1 ("50000005");
        // 205 lies within the 200–299 bounds of the second SerCodes row, as 7 lies within the
        // first row's 1–100.
        benchmark::DoNotOptimize(IsValidNationalID(true, 4, 7 + 198 * (k == 1), nationals[k]));
    }
}
BENCHMARK(BM_IsValidNationalID_Series);

void BM_IsValidNAABID_SameSire(benchmark::State &state)
{
    Arrays();
    // The caches are emptied first, so both NAAB runs start from the same empty state whatever ran
    // before them.
    ClearNAABCaches();
    const QString code = "7H8190";
    for (auto _ : state)
        benchmark::DoNotOptimize(IsValidNAABID(code));
}
BENCHMARK(BM_IsValidNAABID_SameSire);

void BM_IsValidNAABID_AlternatingSires(benchmark::State &state)
{
    Arrays();
    ClearNAABCaches();
    const QStringList codes{"7H8190", "29J123", "200HO3456", "11BS00451"};
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(IsValidNAABID(codes[i++ % codes.size()]));
}
BENCHMARK(BM_IsValidNAABID_AlternatingSires);
} // namespace

BENCHMARK_MAIN();
