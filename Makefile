# Convenience wrapper around CMake: `make`, `make test`, `make install PREFIX=/opt/vellicor`,
# `make package` (the Debian package, in the build folder).
PREFIX ?= /usr/local
BUILD ?= build

.PHONY: all test install package
all:
	VELLICOR_BUILD_DIR=$(BUILD) tools/build.sh
test:
	VELLICOR_BUILD_DIR=$(BUILD) ./run-tests.sh
install: all
	cmake --install $(BUILD) --prefix $(PREFIX)
package: all
	cd $(BUILD) && cpack -G DEB
