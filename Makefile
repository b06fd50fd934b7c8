# make run: build and start QMX-Zorva on the shipped knowledge base.
# make test: check the layers of src/, build (normal and sanitized) and run every test.
# make bench: build and run the benchmarks; bench/peers.sh times the replay against elizabot.
# make fuzz: build the fuzz targets with clang and run each for FUZZ_SECONDS.
# make fuzz-brief: each fuzz target for FUZZ_BRIEF_SECONDS where clang with libFuzzer is at
#   hand (CI), nothing otherwise.
# make kill-loop: the kill loop (tests/kill_loop.sh) for KILL_RUNS runs, KILL_JOBS at a time.
# make web: build the web edition's site in build/web/site (Debian's emscripten).
# make test-web: build the site and the author's tool, then run the browser tests.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
FUZZ_BRIEF_SECONDS ?= 10
KILL_RUNS ?= 500
KILL_JOBS ?= 16
FUZZERS = data_file_fuzz patient_line_fuzz text_fuzz history_index_fuzz say_fuzz key_index_fuzz

.PHONY: all deps build run test test-ci test-asan bench fuzz fuzz-brief kill-loop web test-web clean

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
	bash .ci/check_layers
	cmake --preset ci >/dev/null
	cmake --build --preset ci -j $(JOBS)
	./build/ci/qmxzorva-kb check data/ZORVA.DAT
	ctest --preset ci -j $(JOBS)

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The benchmarks are built as the released program is (Release, -O3).
bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS) --target zorva_bench
	./build/bench/zorva_bench

# New inputs collect in build/fuzz/corpus/<target>, reports in
# build/fuzz/artifacts; fuzz/seeds holds only a few hand-written inputs.
fuzz:
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang++ with libFuzzer (Debian: clang, libclang-rt-14-dev)"; exit 1; }
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/artifacts
	@for f in $(FUZZERS); do \
	  mkdir -p build/fuzz/corpus/$$f; \
	  echo "== $$f, $(FUZZ_SECONDS) s"; \
	  ./build/fuzz/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=8192 \
	    -artifact_prefix=build/fuzz/artifacts/$$f- build/fuzz/corpus/$$f fuzz/seeds/$$f \
	    2>build/fuzz/$$f.log || { tail -n 40 build/fuzz/$$f.log; exit 1; }; \
	  tail -n 1 build/fuzz/$$f.log; \
	done

fuzz-brief:
	@if command -v clang++ >/dev/null && ls "$$(clang++ -print-runtime-dir)"/libclang_rt.fuzzer-*.a >/dev/null 2>&1; \
	then $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(FUZZ_BRIEF_SECONDS); \
	else echo "fuzz-brief: no clang++ with libFuzzer here, no fuzzing"; fi

kill-loop: build
	bash tests/kill_loop.sh -n $(KILL_RUNS) -j $(KILL_JOBS)

web:
	@bash .ci/deps web
	cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)

# The replay comparison needs the native author's tool of build/ci.
test-web: web
	@bash .ci/deps web-test
	cmake --preset ci >/dev/null
	cmake --build --preset ci -j $(JOBS) --target qmxzorva-kb
	cd web && npm ci --no-audit --no-fund
	cd web && npm test

clean:
	rm -rf build
