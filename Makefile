# make          builds the game as build/tumblewick
# make play     installs what is missing, builds the game and starts it
# make test     installs what is missing and runs every test; needs no display and no sound card
# make gallery  draws all the art and every screen under build/gallery/
# make bench    measures speed and memory
# make soak     plays five million random frames under ASan and UBSan
# make format   formats the code

BUILD ?= build
SANITIZED := $(BUILD)/sanitized
CMAKE_FLAGS ?=
JOBS := $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find src tools tests gallery bench -name '*.cpp' -o -name '*.h')
VIRTUAL_DISPLAY := xvfb-run --auto-servernum --server-args='-noreset -screen 0 2560x1440x24'
CTEST := ctest --parallel $(JOBS) --output-on-failure --no-tests=error

.PHONY: game play test test-sanitized gallery bench soak format check-format tidy clean with-tests with-sanitizers

game:
	@test -f $(BUILD)/build.ninja || cmake -B $(BUILD) -G Ninja -DTUMBLEWICK_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target tumblewick

play:
	@tools/install-packages game
	@$(MAKE) --no-print-directory game
	$(BUILD)/tumblewick

test: with-tests
	cmake --build $(BUILD)
	$(CTEST) --test-dir $(BUILD)

test-sanitized: with-sanitizers
	cmake --build $(SANITIZED) --target tests
	$(CTEST) --test-dir $(SANITIZED)

gallery: with-tests
	cmake --build $(BUILD) --target contact_sheets screen_gallery
	$(VIRTUAL_DISPLAY) $(BUILD)/screen_gallery --gtest_brief=1

bench: with-tests
	cmake --build $(BUILD) --target bench
	LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null $(VIRTUAL_DISPLAY) $(BUILD)/bench

# 250 seeds of 20,000 frames, one process each.
soak: with-sanitizers
	cmake --build $(SANITIZED) --target soak
	seq 1000 1249 | xargs -P $(JOBS) -I SEED sh -c '$(SANITIZED)/soak SEED 1 || { echo "seed SEED failed"; exit 255; }'

format:
	clang-format -i $(SOURCES)

check-format:
	@tools/install-packages checks
	@clang-format --dry-run --Werror $(SOURCES)

tidy: with-tests
	@tools/install-packages checks
	cmake --build $(BUILD) --target art sounds
	@find src tools -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD) --quiet

clean:
	rm -rf $(BUILD)

with-tests:
	@tools/install-packages game tests
	cmake -B $(BUILD) -G Ninja -DTUMBLEWICK_TESTS=ON $(CMAKE_FLAGS)

with-sanitizers:
	@tools/install-packages game tests
	cmake -B $(SANITIZED) -G Ninja -DTUMBLEWICK_TESTS=ON -DTUMBLEWICK_SANITIZE=ON -DTUMBLEWICK_HIGH_DENSITY=OFF \
		-DCMAKE_BUILD_TYPE=Sanitized -DCMAKE_CXX_FLAGS_SANITIZED='-O1 -g1' $(CMAKE_FLAGS)
