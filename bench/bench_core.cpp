#include "defaultchars.h"
#include "makepassword.h"
#include "randomsource.h"

#include <benchmark/benchmark.h>

// The real system source throughout: its cost is part of every password.

static void BM_Default(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(8, DefaultChars, SystemRandom()));
}
BENCHMARK(BM_Default);

static void BM_AnyCharacter30(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(30, QString(), SystemRandom()));
}
BENCHMARK(BM_AnyCharacter30);

// Only one character can ever qualify: the call must stop once it is used.
static void BM_Exhausted(benchmark::State &state)
{
    const QString allowed = QStringLiteral("aA");
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(2, allowed, SystemRandom()));
}
BENCHMARK(BM_Exhausted);
