# make test: install what is missing, build, run every test (plain and under ASan/UBSan).
# make play: build and start the game in the terminal.
BUILD ?= build
SANITIZED ?= build-sanitize
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps build test play install clean contact-sheet room-pictures

all: build

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@cmake -S . -B $(SANITIZED) -DVRBOL_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZED) -j $(JOBS)
	@ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS)

play: build
	@$(BUILD)/vrbol

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# docs/pictures.png: every picture of the game on one sheet.
contact-sheet: build
	@tools/art/review-pictures sheet $(BUILD) docs/pictures.png

# $(BUILD)/room-pictures/: each room picture with its room's hotspots drawn over it.
room-pictures: build
	@tools/art/review-pictures rooms $(BUILD) $(BUILD)/room-pictures

clean:
	@rm -rf $(BUILD) $(SANITIZED)
