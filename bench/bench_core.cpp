// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/defaultchars.h"
#include "core/randomsource.h"
#include "generate/makepassword.h"

#include <benchmark/benchmark.h>

using namespace generate;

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

// The slowest draw a user can ask for: 30 allowed characters that are not
// letters (each one code, no second case to hit) and length 30, so the draw
// must find every one of them among 127 codes: about 127 x H(30) = 507 draws.
static void BM_AllOfThirty(benchmark::State &state)
{
    const QString allowed = QStringLiteral("0123456789!\"#$%&'()*+,-./:;<=>");
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(30, allowed, SystemRandom()));
}
BENCHMARK(BM_AllOfThirty);

// The longest allowed text the box takes (32,767 characters, pasted): every
// character is looked at before the draw.
static void BM_LongestPaste(benchmark::State &state)
{
    const QString allowed = DefaultChars.repeated(32767 / DefaultChars.size() + 1).left(32767);
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(30, allowed, SystemRandom()));
}
BENCHMARK(BM_LongestPaste);
