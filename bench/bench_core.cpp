// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/defaultchars.h"
#include "core/randomsource.h"
#include "generate/makepassword.h"
#include "quorvel/makepassword.h"

#include <benchmark/benchmark.h>

// Both editions' draws, with the real system source throughout: its cost is
// part of every password.

// The main edition.
static void BM_generate_Default(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(generate::MakePassword(8, DefaultChars, SystemRandom()));
}
BENCHMARK(BM_generate_Default);

static void BM_generate_AnyCharacter30(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(generate::MakePassword(30, QString(), SystemRandom()));
}
BENCHMARK(BM_generate_AnyCharacter30);

// Only one character can ever qualify: the call must stop once it is used.
static void BM_generate_Exhausted(benchmark::State &state)
{
    const QString allowed = QStringLiteral("aA");
    for (auto _ : state)
        benchmark::DoNotOptimize(generate::MakePassword(2, allowed, SystemRandom()));
}
BENCHMARK(BM_generate_Exhausted);

// The slowest draw a user can ask for: 30 allowed characters that are not
// letters (each one code, no second case to hit) and length 30, so the draw
// must find every one of them among 127 codes: about 127 x H(30) = 507 draws.
static void BM_generate_AllOfThirty(benchmark::State &state)
{
    const QString allowed = QStringLiteral("0123456789!\"#$%&'()*+,-./:;<=>");
    for (auto _ : state)
        benchmark::DoNotOptimize(generate::MakePassword(30, allowed, SystemRandom()));
}
BENCHMARK(BM_generate_AllOfThirty);

// The longest allowed text the box takes (32,767 characters, pasted): every
// character is looked at before the draw.
static void BM_generate_LongestPaste(benchmark::State &state)
{
    const QString allowed = DefaultChars.repeated(32767 / DefaultChars.size() + 1).left(32767);
    for (auto _ : state)
        benchmark::DoNotOptimize(generate::MakePassword(30, allowed, SystemRandom()));
}
BENCHMARK(BM_generate_LongestPaste);

// The first edition.
static void BM_quorvel_Default(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvel::MakePassword(8, DefaultChars, SystemRandom()));
}
BENCHMARK(BM_quorvel_Default);

static void BM_quorvel_AnyCharacter99(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvel::MakePassword(99, QString(), SystemRandom()));
}
BENCHMARK(BM_quorvel_AnyCharacter99);

// Every printable code listed, length 99: each code may be used once, so the
// last of the 95 take ever more draws to find (about 650 draws in all). The
// slowest press short of a huge allowed text.
static void BM_quorvel_AllPrintable99(benchmark::State &state)
{
    QString allowed;
    for (char16_t code = 32; code < 127; ++code)
        allowed.append(QChar(code));
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvel::MakePassword(99, allowed, SystemRandom()));
}
BENCHMARK(BM_quorvel_AllPrintable99);

// The longest text the box takes (32,767 characters, pasted), none of them
// drawable: uppercasing and scanning the text is all the work.
static void BM_quorvel_LongestPaste(benchmark::State &state)
{
    const QString allowed(32767, QChar(u'Å'));
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvel::MakePassword(99, allowed, SystemRandom()));
}
BENCHMARK(BM_quorvel_LongestPaste);
