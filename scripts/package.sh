#!/usr/bin/env bash
# Builds the Debian package from this checkout: installs what is missing, configures a release build
# for /usr without the tests (build-package/), and runs CPack's DEB generator. Prints the package's path.
# Extra arguments go to the configure step (e.g. -DSORVAN_MAKER_WEB=www.school.example).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --package

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DSORVAN_BUILD_TESTS=OFF "$@"
cmake --build build-package -j "$(nproc)"
(cd build-package && cpack -G DEB)
ls "$PWD"/build-package/sorvan_*.deb
