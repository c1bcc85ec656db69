#!/usr/bin/env bash
# The site's size and its times in headless Chromium (see site_bench.mjs), with
# ardelvik-cli of the x86 build for comparison where it is built.
#   bench/web/site_bench.sh [build-wasm] [build] [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
wasm_build=${1:-build-wasm}
x86_build=${2:-build}
exec node bench/web/site_bench.mjs "$wasm_build/web" web "$x86_build/cli/ardelvik-cli" "${3:-7}"
