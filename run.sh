#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Tarvolix 1.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display found (DISPLAY is not set); start Tarvolix 1 from a desktop session." >&2
  exit 1
fi
exec "$build_dir/tarvolix"
