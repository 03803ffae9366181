#!/usr/bin/env bash
# Installs the Debian packages the build needs that are missing, then configures and builds
# in Release. Sourced by run.sh and test.sh from the project's root.

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra
  poppler-utils desktop-file-utils
  # The desktop files' and the package's checks: the file types, the AppStream entry, the manual
  # page, the completion, the Debian package.
  shared-mime-info libglib2.0-bin appstream man-db bash-completion dpkg-dev lintian
)
# A caller may ask for more (test.sh: the compiler of the fuzzer).
packages+=(${extra_packages[@]+"${extra_packages[@]}"})

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  install=(apt-get install -y --no-install-recommends "${missing[@]}")
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${install[@]}"
  elif command -v sudo >/dev/null 2>&1; then
    echo "Installing ${missing[*]} (through sudo)"
    if ! { sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive "${install[@]}"; }; then
      echo "Could not install the missing Debian packages. Install them with:" >&2
      echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
  else
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

build_dir=${TARVOLIX_BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
fi
cmake --build "$build_dir" -j "$jobs"
