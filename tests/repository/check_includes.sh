#!/usr/bin/env bash
# Fails when a source file includes a header from a layer it must not lean on.
#   platform/                  platform/ only
#   framework/                 platform/ and framework/
#   providers/GROUP/FAMILY/    framework/, platform/, its own family folder and
#                              the group's shared files (providers/GROUP/*.h)
#   providers/GROUP/*.{h,cpp}  framework/, platform/ and the group's shared files
#   providers/*.{h,cpp}        anything below providers/ (the assembled set)
#   scripting/                 framework/, platform/, scripting/ and providers/
# tools/, tests/, bench/ and fuzz/ may include anything.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
cd "$root"

allowed() {  # allowed FILE HEADER
    local file="$1" header="$2"
    case "$header" in
        platform/*) return 0 ;;
    esac
    case "$file" in
        platform/*) return 1 ;;
    esac
    case "$header" in
        framework/*) return 0 ;;
    esac
    case "$file" in
        framework/*) return 1 ;;
        scripting/*) [[ "$header" == scripting/* || "$header" == providers/* ]]; return ;;
    esac
    local rel="${file#providers/}"
    local group="${rel%%/*}"
    local rest="${rel#*/}"
    if [[ "$rel" != */* ]]; then  # providers/*.{h,cpp}: where the set is assembled
        [[ "$header" == providers/* ]]; return
    fi
    local header_rel="${header#providers/$group/}"
    [[ "$header" == providers/$group/* ]] || return 1
    [[ "$header_rel" != */* ]] && return 0  # the group's shared files
    if [[ "$rest" == */* ]]; then
        local family="${rest%%/*}"
        [[ "$header_rel" == "$family"/* ]]; return
    fi
    return 1  # a shared file leaning on one family
}

status=0
while IFS= read -r file; do
    while IFS= read -r header; do
        if ! allowed "$file" "$header"; then
            echo "$file includes $header across a layer" >&2
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find platform framework providers scripting -name '*.h' -o -name '*.cpp' | sort)
[ $status -eq 0 ] && echo "layer includes: ok"
exit $status
