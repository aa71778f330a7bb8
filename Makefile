# The one entry point: every target installs what it needs first, so a fresh
# Debian 12 machine with only make and git can run any of them.

# Every Debian package the project needs, in one place: what building and
# testing needs, then what each extra target adds.
PACKAGES := g++ cmake ninja-build pkg-config qt6-base-dev libxkbcommon-dev qt6-wayland \
            fonts-dejavu-core xvfb xdotool xclip x11-utils procps \
            desktop-file-utils appstream dpkg-dev file
BENCH_PACKAGES := libbenchmark-dev pwgen time
SCREENSHOT_PACKAGES := imagemagick
FUZZ_PACKAGES := clang libclang-rt-14-dev
PACKAGE_CHECK_PACKAGES := debootstrap

PREFIX ?= /usr/local
CTEST_ARGS ?=

.PHONY: all deps build test run run-quorvel bench install package package-check clean

all: build

deps:
	@scripts/install-packages $(PACKAGES)

build: deps
	cmake --preset default
	cmake --build --preset default

test: build
	ctest --preset default $(CTEST_ARGS)

run: build
	build/bin/generate

run-quorvel: build
	build/bin/quorvel

bench: deps
	@scripts/install-packages $(BENCH_PACKAGES)
	cmake --preset default -DQUORVEL_BENCH=ON
	cmake --build --preset default
	build/bench/bench_core

install: build
	cmake --install build --prefix "$(PREFIX)"

package: build
	cpack --config build/CPackConfig.cmake -B build/package

package-check: package
	@scripts/install-packages $(PACKAGE_CHECK_PACKAGES)
	scripts/package-check

clean:
	rm -rf build build-*
