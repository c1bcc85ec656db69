#!/usr/bin/env bash
# Installs the core's development files from a build folder into a fresh prefix,
# builds the consumer program against that prefix alone and runs it.
#   consumer_test.sh <build folder> <C++ compiler>
set -euo pipefail
build=$1
compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" --component Development >/dev/null
cmake -S "$(dirname "$0")/consumer" -B "$work/consumer" -DCMAKE_CXX_COMPILER="$compiler" \
      -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
result=$(LC_ALL=C "$work/consumer/consumer")
[ "$result" = "1.466E-04" ] || { echo "FAIL: the consumer printed '$result', not 1.466E-04" >&2; exit 1; }
echo "installed: $(cd "$work/prefix" && find . -type f | sort | tr '\n' ' ')"
