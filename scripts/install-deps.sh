#!/usr/bin/env bash
# Installs the Debian 12 packages Sorvan needs to build, test and show its window. Skips what is there.
# Run as root, or as a user who may use sudo. --run-only: what scripts/run.sh needs; --package: what
# scripts/package.sh needs (with lintian, to check the packages).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libxcb1-dev libfontconfig-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    clang libclang-rt-14-dev
    xvfb xauth imagemagick xdotool
    fonts-comic-neue fonts-liberation2 python3-fonttools
    dpkg-dev file desktop-file-utils appstream
    man-db groff-base
    at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
    qt6-websockets-dev libqrcodegencpp-dev chromium-headless-shell
)
if [[ "${1:-}" == "--package" ]]; then
    packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev qt6-svg-dev libxcb1-dev
              libfontconfig-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n dpkg-dev file lintian
              fonts-liberation2 python3-fonttools
              qt6-websockets-dev libqrcodegencpp-dev)
elif [[ "${1:-}" == "--run-only" ]]; then
    packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev qt6-svg-dev libxcb1-dev
              libfontconfig-dev qt6-qpa-plugins libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
              xvfb xauth imagemagick xdotool fonts-comic-neue fonts-liberation2 python3-fonttools
              qt6-websockets-dev libqrcodegencpp-dev)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The accessibility test runs a D-Bus session, which needs the machine's id; a fresh container may have none.
if [[ -z "${1:-}" && ! -s /etc/machine-id && ! -s /var/lib/dbus/machine-id ]]; then
    "${as_root[@]}" dbus-uuidgen --ensure
fi
