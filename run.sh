#!/usr/bin/env bash
# Installs what is missing, builds Kelmoran and starts it, saying before each step what it does.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

step() { printf '\n==== %s\n' "$1"; }

step "Installing the packages that are missing"
bash scripts/install-packages.sh "${build_packages[@]}"
step "Building Kelmoran (build/default)"
cmake --preset default >/dev/null
cmake --build --preset default --target kelmoran
step "Starting Kelmoran"
exec build/default/app/kelmoran
