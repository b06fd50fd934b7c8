# make run: build and start QMX-Zorva on the shipped knowledge base.
# make test: check the layers of src/, build (normal and sanitized) and run every test.
# make bench: build and run the benchmarks; bench/peers.sh times the replay against elizabot.
# make fuzz: build the fuzz targets with clang and run each for FUZZ_SECONDS.
# make fuzz-brief: each fuzz target for FUZZ_BRIEF_SECONDS where clang with libFuzzer is at
#   hand (CI), nothing otherwise.
# make kill-loop: the kill loop (tests/kill_loop.sh) for KILL_RUNS runs, KILL_JOBS at a time.
# make package: build the Debian package in build/package and check it.
# make web: build the web edition's site in build/web/site (Debian's emscripten).
# make test-web: build the site and the author's tool, then run the browser tests.
# make format: lay out the C++ of src/, tests/, bench/ and fuzz/ by .clang-format; for only
#   the lines a change touches, git clang-format.
# Each works from any folder: make -C path run, make -f path/Makefile test.
JOBS ?= $(shell nproc)
# Every command runs in the checkout, wherever make was started.
ROOT := $(patsubst %/,%,$(dir $(abspath $(lastword $(MAKEFILE_LIST)))))
FUZZ_SECONDS ?= 30
FUZZ_BRIEF_SECONDS ?= 10
KILL_RUNS ?= 500
KILL_JOBS ?= 16
FUZZERS = data_file_fuzz patient_line_fuzz text_fuzz history_index_fuzz say_fuzz key_index_fuzz

.PHONY: all deps build programs run test test-ci test-asan bench fuzz fuzz-brief kill-loop package web test-web format clean

all: build

deps:
	@bash $(ROOT)/.ci/deps

build: deps
	cd $(ROOT) && cmake --preset default >/dev/null
	cd $(ROOT) && cmake --build --preset default -j $(JOBS)

# Only the two programs: the tests and benchmarks wait for make test and make bench.
programs: deps
	cd $(ROOT) && cmake --preset default >/dev/null
	cd $(ROOT) && cmake --build --preset default -j $(JOBS) --target qmxzorva qmxzorva-kb

run: programs
	cd $(ROOT) && ./build/release/qmxzorva data/

test: test-ci test-asan

test-ci: deps
	bash $(ROOT)/.ci/check_layers
	cd $(ROOT) && cmake --preset ci >/dev/null
	cd $(ROOT) && cmake --build --preset ci -j $(JOBS)
	@# The shipped base's report is shown only when it has errors; its warnings (more groups
	@# than older readers hold) are known and stay in build/ci/kb-check.txt.
	@cd $(ROOT) && { ./build/ci/qmxzorva-kb check data/ZORVA.DAT >build/ci/kb-check.txt \
	  && echo "data/ZORVA.DAT: no errors (the whole report: build/ci/kb-check.txt)"; } \
	  || { cat build/ci/kb-check.txt; exit 1; }
	cd $(ROOT) && ctest --preset ci -j $(JOBS)

test-asan: deps
	cd $(ROOT) && cmake --preset asan >/dev/null
	cd $(ROOT) && cmake --build --preset asan -j $(JOBS)
	cd $(ROOT) && ctest --preset asan -j $(JOBS)

# The benchmarks are built as the released program is (Release, -O3).
bench: deps
	cd $(ROOT) && cmake --preset bench >/dev/null
	cd $(ROOT) && cmake --build --preset bench -j $(JOBS) --target zorva_bench
	cd $(ROOT) && ./build/bench/zorva_bench

package:
	JOBS=$(JOBS) bash $(ROOT)/.ci/package

# New inputs collect in build/fuzz/corpus/<target>, reports in
# build/fuzz/artifacts; fuzz/seeds holds only a few hand-written inputs.
fuzz:
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang++ with libFuzzer (Debian: clang, libclang-rt-14-dev)"; exit 1; }
	cd $(ROOT) && cmake --preset fuzz >/dev/null
	cd $(ROOT) && cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p $(ROOT)/build/fuzz/artifacts
	@cd $(ROOT) && for f in $(FUZZERS); do \
	  mkdir -p build/fuzz/corpus/$$f; \
	  echo "== $$f, $(FUZZ_SECONDS) s"; \
	  ./build/fuzz/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=8192 \
	    -artifact_prefix=build/fuzz/artifacts/$$f- build/fuzz/corpus/$$f fuzz/seeds/$$f \
	    2>build/fuzz/$$f.log || { tail -n 40 build/fuzz/$$f.log; exit 1; }; \
	  tail -n 1 build/fuzz/$$f.log; \
	done

fuzz-brief:
	@if command -v clang++ >/dev/null && ls "$$(clang++ -print-runtime-dir)"/libclang_rt.fuzzer-*.a >/dev/null 2>&1; \
	then $(MAKE) --no-print-directory -f $(ROOT)/Makefile fuzz FUZZ_SECONDS=$(FUZZ_BRIEF_SECONDS); \
	else echo "fuzz-brief: no clang++ with libFuzzer here, no fuzzing"; fi

kill-loop: build
	cd $(ROOT) && bash tests/kill_loop.sh -n $(KILL_RUNS) -j $(KILL_JOBS)

web:
	@bash $(ROOT)/.ci/deps web
	cd $(ROOT) && cmake --preset web >/dev/null
	cd $(ROOT) && cmake --build --preset web -j $(JOBS)

# The replay comparison needs the native author's tool of build/ci.
test-web: web
	@bash $(ROOT)/.ci/deps web-test
	cd $(ROOT) && cmake --preset ci >/dev/null
	cd $(ROOT) && cmake --build --preset ci -j $(JOBS) --target qmxzorva-kb
	cd $(ROOT)/web && npm ci --no-audit --no-fund
	cd $(ROOT)/web && npm test

format:
	@bash $(ROOT)/.ci/deps clang-format
	cd $(ROOT) && find src tests bench fuzz -name '*.cc' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(ROOT)/build
