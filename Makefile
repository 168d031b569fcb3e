# Convenience wrapper around CMake: `make`, `make test`, `make install PREFIX=/opt/vellicor`.
PREFIX ?= /usr/local
BUILD ?= build

.PHONY: all test install
all:
	VELLICOR_BUILD_DIR=$(BUILD) tools/build.sh
test:
	VELLICOR_BUILD_DIR=$(BUILD) ./run-tests.sh
install: all
	cmake --install $(BUILD) --prefix $(PREFIX)
