#include "defaultchars.h"
#include "makepassword.h"
#include "randomsource.h"

#include <benchmark/benchmark.h>

// The first edition's draw, apart from the main edition's: both are called
// MakePassword. The real system source throughout, as in bench_core.

static void BM_Default(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(8, DefaultChars, SystemRandom()));
}
BENCHMARK(BM_Default);

static void BM_AnyCharacter99(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(99, QString(), SystemRandom()));
}
BENCHMARK(BM_AnyCharacter99);

// No printable code is allowed, so each of the 99 positions spends all of its
// 1000 draws: the slowest press short of a huge allowed text.
static void BM_RunsOut(benchmark::State &state)
{
    const QString allowed = QStringLiteral("ÅÄÖ");
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(99, allowed, SystemRandom()));
}
BENCHMARK(BM_RunsOut);

// The same with the longest text the box takes (32,767 characters, pasted):
// each of the 95 printable codes is searched for in all of it first.
static void BM_LongestPasteRunsOut(benchmark::State &state)
{
    const QString allowed(32767, QChar(u'Å'));
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(99, allowed, SystemRandom()));
}
BENCHMARK(BM_LongestPasteRunsOut);
