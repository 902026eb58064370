# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands do everything on a fresh Debian 12 machine:
#   make run    installs what is missing, builds and starts Zorbalet
#   make test   the same set-up, then every test, headless
BUILD ?= build
BUILD_ASAN ?= build-asan
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build run test test-fast test-sanitize screenshots bench package format clean

all: build

deps:
	tools/install-deps build

# A build folder made here leaves the tests out, so that `make run` needs only
# what the program needs; one that `make test` made keeps them, so that
# neither order builds the program twice.
build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DZORBALET_TESTS=OFF)
	cmake --build $(BUILD)

run: build
	$(BUILD)/zorbalet

# The normal build's tests, then the whole suite again under the sanitizers.
test: test-fast test-sanitize

test-fast:
	tools/install-deps build test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DZORBALET_TESTS=ON
	cmake --build $(BUILD)
	cd $(BUILD) && ctest --output-on-failure

test-sanitize:
	tools/install-deps build test
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORBALET_SANITIZE=ON -DZORBALET_TESTS=ON
	cmake --build $(BUILD_ASAN)
	cd $(BUILD_ASAN) && ctest --output-on-failure

# The README's pictures, taken again on purpose: the tests that take them
# save into docs/ instead of the build folder, and the window at pixel
# ratios 1 and 2 is copied beside them. A test run never writes there.
screenshots:
	tools/install-deps build test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DZORBALET_TESTS=ON
	cmake --build $(BUILD)
	cd $(BUILD) && E2E_DOCS=$(CURDIR)/docs ctest --output-on-failure \
		-R '^(e2e_(shot|windows|captions|shot-table|teaching|projector|languages)|tst_shots|tst_hidpi)$$'
	cp $(BUILD)/tests/landed-1x.png docs/screenshot-1x.png
	cp $(BUILD)/tests/landed-2x.png docs/screenshot-2x.png
	@git status --short docs/ 2>/dev/null || true

bench:
	tools/install-deps build bench
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target benchmarks
	bench/run-all $(BUILD)

# The Debian package, $(BUILD)/zorbalet_<version>_<arch>.deb; its dependencies
# are read from the binary by dpkg-shlibdeps.
package:
	tools/install-deps build package
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD)
	cd $(BUILD) && cpack -G DEB
	@ls -l $(BUILD)/zorbalet_*.deb

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
