#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of it with the committed .clang-format;
# prints the places. Fix with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(find src tests fuzz bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
clang-format --dry-run --Werror "${files[@]}"
echo "style: ${#files[@]} C++ files as .clang-format has them"
