# SPDX-License-Identifier: GPL-3.0-or-later
# The one entry point: every target installs what it needs first, so a fresh
# Debian 12 or 13 machine with only make and git can run any of them.

# Every Debian package the project needs, in one place: what building and
# testing needs, then what each extra target adds. "a,b" takes the first name
# the release knows: Debian 13 moved Qt's SVG icon engine to qt6-svg-plugins.
# The scripts' fonts, as fontconfig picks them on both releases:
# fonts-noto-core's for Thai and Devanagari, fonts-noto-cjk's for Chinese,
# Japanese and Korean, DejaVu Sans for Hebrew and Persian.
PACKAGES := g++ cmake ninja-build pkg-config qt6-base-dev libxkbcommon-dev libfontconfig-dev qt6-wayland qt6-svg-plugins,libqt6svg6 \
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
            librsvg2-bin fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-noto-mono fonts-cantarell \
            xvfb xdotool xclip x11-utils libx11-dev libxcb1-dev libseccomp-dev procps bash \
            desktop-file-utils appstream dpkg-dev build-essential debhelper file faketime lintian groff-base \
            dbus at-spi2-core python3-pyatspi orca openbox \
            libwayland-dev sway xwayland mutter dbus-daemon wl-clipboard wtype util-linux \
            kwin-wayland plasma-wayland-protocols
BENCH_PACKAGES := libbenchmark-dev pwgen time libxdamage-dev
SCREENSHOT_PACKAGES := imagemagick
FUZZ_PACKAGES := clang libclang-rt-14-dev
PACKAGE_CHECK_PACKAGES := debootstrap diffoscope-minimal
RELEASE_PACKAGES := debootstrap

PREFIX ?= /usr/local
# Every time a build writes down (rcc's file times) is the last commit's, so
# that two builds of one commit give the same bytes. The builds alone get it,
# not the programs and tests run here nor the package manager: a program that
# writes fontconfig's caches under SOURCE_DATE_EPOCH writes a time that every
# later program finds stale (Debian 12's 2.14.1 and 13's 2.15.0 checked), so
# each would scan every font again and wait on the others' scans
# (CONTRIBUTING.md).
ifndef SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH := $(shell git log -1 --format=%ct 2>/dev/null)
endif
unexport SOURCE_DATE_EPOCH
BUILD_ENV := $(if $(SOURCE_DATE_EPOCH),SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH))
CTEST_ARGS ?=
# Tests run side by side, one a core (nproc, which taskset's CPUs bound): each
# owns its X server, compositor, buses, runtime folder and home
# (tests/e2e/harness.sh), and package_contents asks CTest for cores of its own.
TEST_JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
# make release-test: the Debian release of the fresh root, and optionally an
# ordinary user to run the tests as there.
RELEASE ?= trixie
RELEASE_USER ?=

.PHONY: all deps build test run run-quorvel bench perf-table keeper-cost clipmanagers odds-table screenshots install dist package package-check release-test release-deps keeper-i386 sanitize fuzz clean

all: build

deps:
	@scripts/install-packages $(PACKAGES)

build: deps
	cmake --preset default
	$(BUILD_ENV) cmake --build --preset default

test: build
	ctest --preset default --parallel $(TEST_JOBS) $(CTEST_ARGS)

run: build
	build/bin/generate

run-quorvel: build
	build/bin/quorvel

bench: deps
	@scripts/install-packages $(BENCH_PACKAGES)
	cmake --preset default -DQUORVEL_BENCH=ON
	$(BUILD_ENV) cmake --build --preset default
	build/bench/bench_core
	bench/startup build/bin/generate build/bench/plain_generate

# docs/performance.md, measured afresh on this machine.
perf-table: deps
	@scripts/install-packages $(BENCH_PACKAGES)
	cmake --preset default -DQUORVEL_BENCH=ON
	$(BUILD_ENV) cmake --build --preset default
	bench/performance-table build docs/performance.md

# The keeper's cost while it serves, beside xclip and wl-copy, and how soon it
# takes over from a closing window; KEEPER_BEFORE names another build's keeper
# to compare with.
KEEPER_BEFORE ?=
keeper-cost: deps
	@scripts/install-packages $(BENCH_PACKAGES)
	cmake --preset default -DQUORVEL_BENCH=ON
	$(BUILD_ENV) cmake --build --preset default
	bench/keeper-cost build $(KEEPER_BEFORE)

# What the clipboard managers this Debian release ships do with a press's
# password (docs/manual.md#clipboard-managers): each is installed (the script
# knows which the release has, and what else its sessions need) and measured;
# the table goes to build/clipmanagers.md, the raw results beside it.
# CLIPMANAGERS names some managers only.
CLIPMANAGERS ?=
clipmanagers: build
	CLIPMANAGERS_INSTALL=1 CLIPMANAGERS_RESULTS=build/clipmanagers.results \
		bench/clipmanagers build $(CLIPMANAGERS) >build/clipmanagers.md

# The user's manual's table of the odds, from the figures the code computes.
odds-table: build
	scripts/odds-table build docs/manual.md

# The pictures in docs/, taken on a private X server: at Qt's default font, at
# 14 pt, and at the defaults of KDE Plasma (Noto Sans 10 pt) and of GNOME
# (Cantarell 11 pt), with Noto Sans Mono, which fontconfig offers as the
# fixed-width font beside them; each handed to Qt as KDE Plasma hands it.
# Then each window in Swedish, Japanese, Arabic, Hebrew, Hindi, Thai and Korean.
screenshots: build
	@scripts/install-packages $(SCREENSHOT_PACKAGES)
	scripts/screenshot build/bin/generate docs/generate.png "Quorvel!"
	scripts/screenshot build/bin/quorvel docs/quorvel.png "Quorvel!"
	scripts/screenshot build/bin/generate docs/generate-14pt.png "Quorvel!" 14
	scripts/screenshot build/bin/quorvel docs/quorvel-14pt.png "Quorvel!" 14
	scripts/screenshot build/bin/generate docs/generate-kde.png "Quorvel!" 10 "Noto Sans" "Noto Sans Mono"
	scripts/screenshot build/bin/quorvel docs/quorvel-kde.png "Quorvel!" 10 "Noto Sans" "Noto Sans Mono"
	scripts/screenshot build/bin/generate docs/generate-gnome.png "Quorvel!" 11 Cantarell "Noto Sans Mono"
	scripts/screenshot build/bin/quorvel docs/quorvel-gnome.png "Quorvel!" 11 Cantarell "Noto Sans Mono"
	LANGUAGE=sv scripts/screenshot build/bin/generate docs/generate-sv.png "Quorvel!"
	LANGUAGE=sv scripts/screenshot build/bin/quorvel docs/quorvel-sv.png "Quorvel!"
	LANGUAGE=ja scripts/screenshot build/bin/generate docs/generate-ja.png "Quorvel!"
	LANGUAGE=ja scripts/screenshot build/bin/quorvel docs/quorvel-ja.png "Quorvel!"
	LANGUAGE=ar scripts/screenshot build/bin/generate docs/generate-ar.png "Quorvel!"
	LANGUAGE=ar scripts/screenshot build/bin/quorvel docs/quorvel-ar.png "Quorvel!"
	LANGUAGE=he scripts/screenshot build/bin/generate docs/generate-he.png "Quorvel!"
	LANGUAGE=he scripts/screenshot build/bin/quorvel docs/quorvel-he.png "Quorvel!"
	LANGUAGE=hi scripts/screenshot build/bin/generate docs/generate-hi.png "Quorvel!"
	LANGUAGE=hi scripts/screenshot build/bin/quorvel docs/quorvel-hi.png "Quorvel!"
	LANGUAGE=th scripts/screenshot build/bin/generate docs/generate-th.png "Quorvel!"
	LANGUAGE=th scripts/screenshot build/bin/quorvel docs/quorvel-th.png "Quorvel!"
	LANGUAGE=ko scripts/screenshot build/bin/generate docs/generate-ko.png "Quorvel!"
	LANGUAGE=ko scripts/screenshot build/bin/quorvel docs/quorvel-ko.png "Quorvel!"

install: build
	cmake --install build --prefix "$(PREFIX)"

# The release tarball of the commit checked out and its SHA-256 sum, in
# build/dist: the same bytes every time (docs/packaging.md).
dist:
	rm -rf build/dist
	scripts/dist build/dist

# The Debian source and binary packages, built from that tarball and debian/
# by dpkg-buildpackage -us -uc as a packager builds them, in build/package.
package: deps dist
	scripts/debian-package build/dist/quorvel-*.tar.gz build/package

# Two builds from fresh clones must be the same bytes; then the package's
# hardening, and the package installed, started and judged by lintian on a
# fresh root of this release (and of Debian 13 from Debian 12).
package-check: package
	@scripts/install-packages $(PACKAGE_CHECK_PACKAGES)
	scripts/package-twice
	scripts/package-check

# make test on a fresh, minimal root of another Debian release (needs root).
release-test: release-deps
	scripts/release-test $(RELEASE) $(RELEASE_USER)

# What release-test needs on this machine, for a caller that starts several
# at once (.ci/run): two apt-get runs at once would fight over apt's locks.
release-deps:
	@scripts/install-packages $(RELEASE_PACKAGES)

# The keeper's tests on a fresh i386 root of this release (or RELEASE), as
# the package builds for 32-bit architectures too (needs root).
keeper-i386: release-deps
	scripts/keeper-root-test $(if $(filter command line,$(origin RELEASE)),$(RELEASE),$(shell . /etc/os-release && echo $$VERSION_CODENAME)) i386

# The sanitize test preset sets the sanitizers' options for every test: full
# stacks on allocation so the Qt leak suppressions in tests/lsan.supp match,
# no link-order check so tests may preload libfaketime, and longer waits in the
# end-to-end tests and in Qt Test's watchdog (the stress tests' 10,000
# presses), since sanitized programs run several times slower.
sanitize: deps
	cmake --preset sanitize
	$(BUILD_ENV) cmake --build --preset sanitize
	ctest --preset sanitize $(CTEST_ARGS)

# Each target starts from the seeds in the repository and keeps what it finds
# in build-fuzz/, so the repository's corpus stays small; any crash, leak,
# sanitizer report or broken rule stops make with the input that caused it.
fuzz: deps
	@scripts/install-packages $(FUZZ_PACKAGES)
	cmake --preset fuzz
	$(BUILD_ENV) cmake --build --preset fuzz --target fuzzers
	@for target in $$(cat build-fuzz/fuzz/targets); do \
	    mkdir -p build-fuzz/corpus/$$target build-fuzz/findings/$$target && \
	    echo "Fuzzing $$target for $(FUZZ_SECONDS) s" && \
	    build-fuzz/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	        -print_final_stats=1 -artifact_prefix=build-fuzz/findings/$$target/ \
	        build-fuzz/corpus/$$target fuzz/corpus/$$target || exit 1; \
	done

clean:
	rm -rf build build-*
