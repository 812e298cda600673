#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; skips apt when all are present.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  qtbase5-dev libqt5opengl5-dev qtmultimedia5-dev libqt5multimedia5-plugins libqt5svg5-dev
  libgl-dev libmbedtls-dev libcjson-dev libsoil-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth sox libgl1-mesa-dri
  fonts-roboto
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "These Debian packages are missing and only root can install them: run this as root, or install sudo." >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
