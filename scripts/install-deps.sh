#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; a no-op once they are present.
set -euo pipefail

packages=(
  cmake ninja-build pkgconf g++ ccache mold python3
  clang clang-format libclang-rt-14-dev llvm
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libalglib-dev librecast-dev libbullet-dev libstb-dev
  libfreetype-dev fonts-dejavu-core libicu-dev libtbb-dev
  fonts-vlgothic
  libtinygltf-dev
  libsdl2-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0 xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
