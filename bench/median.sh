# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark scripts. The median of the numbers on stdin, one a
# line (the mean of the middle two for an even count):
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The ratios of a program's starts to a floor's in the same rounds, a line a
# round: FILE and FLOOR hold one start time a line, round by round.
round_ratios() { paste -d' ' "$1" "$2" | awk '{ print $1 / $2 }'; }

# How far the median of the numbers on stdin would move from run to run: the
# standard error of a median, 1.253 standard deviations over the square root
# of the count, the deviation taken from the spread of the middle half (1.349
# of them), which a few starts slowed by the host do not inflate.
median_error()
{
    sort -g | awk '{ v[NR] = $1 } END {
        printf "%.3f", 1.253 * (v[int(NR * 3 / 4) + 1] - v[int(NR / 4) + 1]) / 1.349 / sqrt(NR) }'
}
