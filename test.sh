#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
# The screen tests draw text with Qt; the offscreen platform needs no display.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$jobs"
