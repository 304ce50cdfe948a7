#!/usr/bin/env bash
# Installs what is missing, builds Kelmoran and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
bash scripts/install-packages.sh "${build_packages[@]}"
cmake --preset default >/dev/null
cmake --build --preset default --target kelmoran
exec build/default/app/kelmoran
