#!/usr/bin/env bash
# Fails when a C++ source is not laid out as the repository's .clang-format
# says; prints the files to run clang-format -i on.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 1; }
status=0
while IFS= read -r file; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: $file" >&2
        status=1
    fi
done < <(find platform framework providers scripting tools tests bench fuzz \
             \( -name '*.h' -o -name '*.cpp' \) | sort)
[ $status -eq 0 ] && echo "formatting: ok"
exit $status
