# make run: build and start QMX-Zorva on the shipped knowledge base.
# make test: build (normal and sanitized) and run every test.
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-ci test-asan bench clean

all: build

deps:
	@bash .ci/deps

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

run: build
	./build/release/qmxzorva data/

test: test-ci test-asan

test-ci: deps
	cmake --preset ci >/dev/null
	cmake --build --preset ci -j $(JOBS)
	@# the knowledge-base checker runs here once it lands
	ctest --preset ci -j $(JOBS)

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench:
	cmake --preset ci >/dev/null
	cmake --build --preset ci -j $(JOBS) --target zorva_bench
	./build/ci/zorva_bench

clean:
	rm -rf build
