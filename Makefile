# make test: install what is missing, build with the tests, run every test (built by GCC, then
# once more built by clang with ASan/UBSan), warnings in our own code as errors.
# make play: install what is missing, build the game and start it in the terminal.
# make install: build and install (PREFIX, DESTDIR); never installs packages.
# make deb: the Debian package, built from a copy of the tree in $(DEB)/ and checked by lintian.
# make fuzz: build the fuzz targets (clang) and run each for FUZZ_SECONDS.
# make windows: cross-build the Windows programs into $(WINDOWS)/vrbol/, zip that folder (a
# portable copy) and build the installer $(WINDOWS)/vrbol-setup.exe from it.
# make web: the game's page in $(WEB)/site/ (emscripten; the native build makes its tools).
# make serve-web: serves that page on http://localhost:$(WEB_PORT)/.
# make test-web: the replay cases under node on the web build, the page in headless Chromium.
# make test-stress: the wine and Xvfb tests many times over, to show a flaky one.
BUILD ?= build
SANITIZED ?= build-sanitized
OPTIONS_BUILD ?= build-options
HOSTLESS_BUILD ?= build-hostless
CLANG ?= clang++-14
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
# Most tests wait (on tmux, Xvfb, wine, a browser) more than they compute: ctest runs twice as
# many at once as there are jobs.
TEST_JOBS ?= $(shell echo $$(( 2 * $(JOBS) )))
PREFIX ?= /usr/local
DEB ?= build-deb
WINDOWS ?= build-windows
# make test tests the Windows build under wine where wine is installed (deps installs it).
WINDOWS_TESTED = $(if $(shell command -v wine),$(abspath $(WINDOWS)))

.PHONY: all deps build test native-build native-and-windows-build test-native test-nested test-sanitized test-stress play play-build install deb windows windows-build clean contact-sheet room-pictures fuzz-build fuzz
WEB ?= build-web
WEB_PORT ?= 8000

.PHONY: web serve-web test-web

all: build

deps:
	@bash scripts/install-deps

# Every target that builds installs its group of scripts/install-deps first; build and
# install do not, so a packager's staged install never touches the system's packages.
build:
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# make test's stages, each timed; their times are listed at the end (and a failed stage's
# own line says which it was).
STAGE_TIMES = $(abspath $(BUILD))/stage-times.txt
STAGE = bash scripts/test-stage $(STAGE_TIMES)

test: deps
	@mkdir -p $(BUILD) && rm -f $(STAGE_TIMES)
	@$(STAGE) "native build and tests" $(MAKE) --no-print-directory test-native
	@$(STAGE) "builds of their own" $(MAKE) --no-print-directory test-nested
	@$(STAGE) "sanitized build and tests" $(MAKE) --no-print-directory test-sanitized
	@$(STAGE) "web build and tests" $(MAKE) --no-print-directory test-web
	@bash scripts/test-stage --report $(STAGE_TIMES)

# make test's builds keep what the compiler made in one cache (ccache), so a build that
# compiles a file exactly as an earlier one did takes the earlier object: the options build,
# the hostless build and the fresh clone's take the native build's. The paths are taken
# relative to the tree, so builds beside each other share; the locale, which the cache tells
# builds apart by, is left out (the fresh clone is built with an empty one), and so is
# -Werror, which changes no object: the native build, with it, compiles every file first.
COMPILER_CACHE = env;-u;LANG;-u;LC_ALL;-u;LC_CTYPE;-u;LC_MESSAGES;CCACHE_DIR=$(abspath $(BUILD))/ccache;CCACHE_BASEDIR=$(CURDIR);CCACHE_NOHASHDIR=1;CCACHE_IGNOREOPTIONS=-Werror;ccache
CACHED = "-DCMAKE_CXX_COMPILER_LAUNCHER=$(COMPILER_CACHE)"

# The native build with the tests, a release build as a player's is (which the builds after it
# share); with the Windows build for its tests under wine.
native-build:
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
	  -DVRBOL_WERROR=ON -DVRBOL_WINDOWS_BUILD=$(WINDOWS_TESTED) $(CACHED) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

native-and-windows-build: native-build
	@$(if $(WINDOWS_TESTED),$(MAKE) --no-print-directory windows)

test-native: native-and-windows-build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(TEST_JOBS)

# The checks that build the game once more their own way: with other build options, without
# hosts, as make play on a fresh clone, as a Debian package. Each takes the native build's
# programs and pictures to compare with, or its build-time programs; all but the package
# share the compiler's cache.
test-nested: native-build
	@CMAKE_CXX_COMPILER_LAUNCHER="$(COMPILER_CACHE)" bash tests/app/build_options.sh $(CURDIR) $(abspath $(BUILD)) $(abspath $(OPTIONS_BUILD)) $(JOBS) $(TEST_JOBS)
	@CMAKE_CXX_COMPILER_LAUNCHER="$(COMPILER_CACHE)" bash tests/app/hosts_are_optional.sh $(CURDIR) $(abspath $(BUILD)) $(abspath $(HOSTLESS_BUILD)) $(JOBS)
	@CMAKE_CXX_COMPILER_LAUNCHER="$(COMPILER_CACHE)" bash tests/install/fresh_clone_play.sh $(CURDIR) $(abspath $(BUILD))/fresh-clone $(JOBS)
	@bash tests/debian/package.sh $(CURDIR) $(abspath $(BUILD))/vrbol $(abspath $(BUILD))/pictures $(JOBS)

# Built by clang with AddressSanitizer and UndefinedBehaviorSanitizer: clang's warnings, the
# sanitizers over every test, and the fuzz targets once over their seeds and regression
# inputs (label fuzz). The headers were compiled on their own by the native build.
test-sanitized:
	@cmake -S . -B $(SANITIZED) -DCMAKE_CXX_COMPILER=$(CLANG) -DVRBOL_SANITIZE=ON -DBUILD_TESTING=ON \
	  -DVRBOL_WERROR=ON -DVRBOL_CHECK_HEADERS=OFF >/dev/null
	@cmake --build $(SANITIZED) -j $(JOBS)
	@ctest --test-dir $(SANITIZED) --output-on-failure -j $(TEST_JOBS)

# The tests that drive wine and Xvfb, all of them STRESS_RUNS times over at make test's
# parallelism (whole runs, so each run sets up and cleans up its fixtures: the installer's), and
# two builds of the Windows libraries at once: a flake shows here before it blocks a landing.
STRESS_RUNS ?= 20
test-stress: deps native-and-windows-build
	@for run in $$(seq $(STRESS_RUNS)); do \
	  ctest --test-dir $(BUILD) -L display --output-on-failure -j $(TEST_JOBS) >$(BUILD)/stress.log 2>&1 || \
	    { cat $(BUILD)/stress.log; echo "make test-stress: run $$run of $(STRESS_RUNS) failed"; exit 1; }; \
	  echo "make test-stress: run $$run of $(STRESS_RUNS) passed"; \
	done
	@bash tests/windows/libraries_at_once.sh $(CURDIR)

# The fuzz targets built for fuzzing (every library instrumented for coverage).
fuzz-build:
	@bash scripts/install-deps play test
	@cmake -S . -B $(FUZZ_BUILD) -DVRBOL_FUZZ=ON -DCMAKE_CXX_COMPILER=$(CLANG) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/campaign.sh $(FUZZ_BUILD)

# The page: the native build runs the build's own programs for the web build. Emscripten's
# optimiser needs Debian's acorn, which a node from elsewhere does not look for. The machine's
# pkg-config modules are the machine's: the web build sees none of them.
web:
	@bash scripts/install-deps play web
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target vrbol_make_font_tables vrbol-picture vrbol_make_icon vrbol_make_catalogue
	@PKG_CONFIG_LIBDIR= PKG_CONFIG_PATH= emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release -DVRBOL_NATIVE_TOOLS=$(abspath $(BUILD)) \
	  -DVRBOL_TERMINAL=OFF -DVRBOL_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB) -j $(JOBS) --target site
	@echo "The page is in $(WEB)/site/ (make serve-web)"

serve-web: web
	@echo "Serving $(WEB)/site/ on http://localhost:$(WEB_PORT)/ (Ctrl-C ends it)"
	@python3 -m http.server --bind 127.0.0.1 --directory $(WEB)/site $(WEB_PORT)

# The web build's tests need the native build's test pictures and its headless host.
test-web: web
	@bash scripts/install-deps test
	@cmake -S . -B $(BUILD) -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target vrbol pictures test_pictures
	@bash tests/web/run.sh $(BUILD) $(WEB)

# The game and its pictures (the game plays from the build's picture folder until it is
# installed), the compiler output kept in a log that is shown only when it fails.
play-build:
	@bash scripts/install-deps play
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@echo "Building vrbol in $(BUILD)/ ..."
	@cmake --build $(BUILD) -j $(JOBS) --target vrbol pictures >$(BUILD)/play-build.log 2>&1 || \
	  { tail -n 40 $(BUILD)/play-build.log; echo "The build failed; the whole log is $(BUILD)/play-build.log"; exit 1; }

play: play-build
	@$(BUILD)/vrbol

install: build
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# docs/pictures.png: every picture of the game on one sheet; docs/pictures-en.png the English ones.
contact-sheet: build
	@tools/art/review-pictures sheet $(BUILD) docs/pictures.png
	@tools/art/review-pictures sheet-en $(BUILD) docs/pictures-en.png

# $(BUILD)/room-pictures/: each room picture with its room's hotspots drawn over it.
room-pictures: build
	@tools/art/review-pictures rooms $(BUILD) $(BUILD)/room-pictures

deb:
	@bash scripts/install-deps play package
	@rm -rf $(DEB) && mkdir -p $(DEB)/vrbol
	@tar -c --exclude-vcs --exclude='./build*' --exclude='./$(DEB)' . | tar -x -C $(DEB)/vrbol
	@echo "Building the package in $(DEB)/ ..."
	@cd $(DEB)/vrbol && env -u MAKEFLAGS -u MFLAGS DEB_BUILD_OPTIONS="parallel=$(JOBS)" dpkg-buildpackage -us -uc -b >../build.log 2>&1 || \
	  { tail -n 40 ../build.log; echo "The package build failed; the whole log is $(DEB)/build.log"; exit 1; }
	@lintian --fail-on error $(DEB)/*.deb
	@ls $(DEB)/*.deb

# The Windows programs, built with MinGW-w64 against static SDL2, libpng and zlib made once
# from Debian's sources; the native build in $(BUILD) runs the build-time programs. The
# libraries are looked up anew each time: a library built another way lies in a new prefix.
windows-build:
	@bash scripts/install-deps play windows
	@cmake -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target vrbol_make_font_tables vrbol-picture vrbol_make_icon vrbol_make_catalogue
	@libraries=$$(bash scripts/windows-libraries) && \
	  cmake -S . -B $(WINDOWS) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	    -DCMAKE_BUILD_TYPE=Release -DVRBOL_NATIVE_TOOLS=$(abspath $(BUILD)) "-DCMAKE_FIND_ROOT_PATH=$$libraries" \
	    -U SDL2_DIR -U 'PNG_*' -U 'ZLIB_*' >/dev/null
	@cmake --build $(WINDOWS) -j $(JOBS) --target vrbol vrbol-picture pictures

# One folder that runs from wherever it is unpacked: the programs, their pictures beside them;
# zipped with portable.txt, which keeps the saves in it. The installer takes the same programs.
windows: windows-build
	@rm -rf $(WINDOWS)/vrbol $(WINDOWS)/vrbol-windows.zip $(WINDOWS)/vrbol-setup.exe && mkdir -p $(WINDOWS)/vrbol/pictures
	@x86_64-w64-mingw32-strip -o $(WINDOWS)/vrbol/vrbol.exe $(WINDOWS)/vrbol.exe
	@x86_64-w64-mingw32-strip -o $(WINDOWS)/vrbol/vrbol-picture.exe $(WINDOWS)/vrbol-picture.exe
	@cp -r $(WINDOWS)/pictures/. $(WINDOWS)/vrbol/pictures/
	@sed 's/$$/\r/' COPYING >$(WINDOWS)/vrbol/COPYING.txt
	@makensis -V2 $(WINDOWS)/vrbol.nsi
	@sed 's/$$/\r/' data/windows/portable.txt >$(WINDOWS)/vrbol/portable.txt
	@cd $(WINDOWS) && zip -qr vrbol-windows.zip vrbol
	@echo "$(WINDOWS)/vrbol-setup.exe, $(WINDOWS)/vrbol/ and $(WINDOWS)/vrbol-windows.zip"

clean:
	@rm -rf $(BUILD) $(SANITIZED) $(OPTIONS_BUILD) $(HOSTLESS_BUILD) $(FUZZ_BUILD) $(WINDOWS)
