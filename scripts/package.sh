#!/usr/bin/env bash
# Builds the Debian packages from this checkout: installs what is missing, configures a release build
# for /usr without the tests (build-package/) with Debian's hardening flags from dpkg-buildflags
# (fortify, stack protector, RELRO with BIND_NOW, PIE), and runs CPack's DEB generator, which makes
# two packages: sorvan (the console) and sorvan-unit-sim (the simulated control unit), checks them with
# lintian and prints their paths. Extra arguments go to the configure step
# (e.g. -DSORVAN_MAKER_WEB=www.school.example). Other builds (scripts/run.sh, scripts/test.sh) keep
# their own flags.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --package

# CMake takes no CPPFLAGS, so the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's. The
# optimisation is Debian's (-O2 from dpkg-buildflags), not CMake's -O3 for Release, at which GCC 12
# also warns falsely (-Wrestrict) about joined strings. Passed on every configure, so a build folder
# made before gets them too.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
rm -f build-package/*.deb
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DSORVAN_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" "$@"
cmake --build build-package -j "$(nproc)"
(cd build-package && cpack -G DEB)
debs=("$PWD"/build-package/sorvan_*.deb "$PWD"/build-package/sorvan-unit-sim_*.deb)

# Held against Debian's policy: any error or warning (pedantic ones included) stops the script.
lintian --pedantic --fail-on error,warning,pedantic "${debs[@]}" >&2
ls "${debs[@]}"
