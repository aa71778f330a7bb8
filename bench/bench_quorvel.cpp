// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/defaultchars.h"
#include "core/randomsource.h"
#include "quorvel/makepassword.h"

#include <benchmark/benchmark.h>

using namespace quorvel;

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

// Every printable code listed, length 99: each code may be used once, so the
// last of the 95 take ever more draws to find (about 650 draws in all). The
// slowest press short of a huge allowed text.
static void BM_AllPrintable99(benchmark::State &state)
{
    QString allowed;
    for (char16_t code = 32; code < 127; ++code)
        allowed.append(QChar(code));
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(99, allowed, SystemRandom()));
}
BENCHMARK(BM_AllPrintable99);

// The longest text the box takes (32,767 characters, pasted), none of them
// drawable: uppercasing and scanning the text is all the work.
static void BM_LongestPaste(benchmark::State &state)
{
    const QString allowed(32767, QChar(u'Å'));
    for (auto _ : state)
        benchmark::DoNotOptimize(MakePassword(99, allowed, SystemRandom()));
}
BENCHMARK(BM_LongestPaste);
