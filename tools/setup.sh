#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the game need, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config python3 git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-wqy-microhei
  libglm-dev libfmt-dev libspdlog-dev libcli11-dev libyaml-cpp-dev nlohmann-json3-dev
  libssl-dev libcurl4-openssl-dev librsvg2-bin sox libsox-fmt-all
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  libegl1 libegl-mesa0 libgl1-mesa-dri
)
# CI's real-window check also needs a virtual display, a mouse driver and picture tools.
if [ "${1:-}" = "--window-check" ]; then
  packages+=(xvfb xdotool imagemagick)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
