#!/usr/bin/env bash
# check_includes.sh [SOURCE [BUILD NINJA]]: fails when a source file leans on
# a header from a layer it must not lean on.
#   platform/AREA/             its own area and the areas of earlier layers of
#                              the platform's order (platform_layer below;
#                              platform/README.md says why); platform/testing/
#                              comes last and only tests include it
#   framework/                 platform/ and framework/
#   providers/GROUP/FAMILY/    framework/, platform/, its own family folder and
#                              the group's shared files (providers/GROUP/*.h)
#   providers/GROUP/*.{h,cpp}  framework/, platform/ and the group's shared files
#   providers/*.{h,cpp}        anything below providers/ (the assembled set)
#   scripting/                 framework/, platform/, scripting/ and providers/
# tools/, tests/, bench/ and fuzz/ may include anything.
#
# Two readings, so that no include form slips through: every file of those
# folders is read for each #include, quoted or angled; and, given a Ninja
# build tree, the compiler's own dependency lists (every header a source
# reached, whichever way, through whatever chain) are checked too.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
build="${2:-}"
ninja="${3:-ninja}"
cd "$root"
root="$(pwd -P)"

# platform_layer AREA: "RANK GROUP" of a platform area, foundation first.
# Areas of one group are one layer and may include each other; other areas
# include only areas of a lower rank. An area not listed has no place yet.
platform_layer() {
    case "$1" in
        value) echo "0 -" ;;
        oxucore | kel | oxumediatypes) echo "1 core" ;;
        imageio | xmp | coreservices | foundation | glyxwrapper | oxucapsule | oxuscripting | \
            quormedia | nimlibraries) echo "2 -" ;;
        coregraphics | framewick) echo "3 -" ;;
        oxuui) echo "4 -" ;;
        hulkin | lorbase) echo "4 media" ;;
        iconservices | tethra) echo "5 -" ;;
        testing) echo "6 -" ;;
        *) echo "" ;;
    esac
}

# allowed_in_platform AREA HEADER_AREA
allowed_in_platform() {
    [ "$1" == "$2" ] && return 0
    local from to
    from="$(platform_layer "$1")"
    to="$(platform_layer "$2")"
    if [ -z "$from" ] || [ -z "$to" ]; then
        echo "platform/$([ -z "$from" ] && echo "$1" || echo "$2") has no place in the platform's order" >&2
        return 1
    fi
    [ "${to% *}" -lt "${from% *}" ] && return 0
    [ "${from#* }" != "-" ] && [ "${from#* }" == "${to#* }" ]
}

allowed() {  # allowed FILE HEADER
    local file="$1" header="$2"
    case "$header" in
        platform/testing/*) [[ "$file" == platform/testing/* ]]; return ;;
    esac
    case "$file" in
        platform/*)
            [[ "$header" == platform/* ]] || return 1
            local area="${file#platform/}" header_area="${header#platform/}"
            allowed_in_platform "${area%%/*}" "${header_area%%/*}"
            return
            ;;
    esac
    case "$header" in
        platform/*) return 0 ;;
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

layered='^(platform|framework|providers|scripting)/'
project='^(platform|framework|providers|scripting|tools|tests|bench|fuzz)/'

# "FILE HEADER" lines from the sources' text: every include form.
written_includes() {
    find platform framework providers scripting -type f \
        \( -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.hxx' -o -name '*.inc' \
           -o -name '*.ipp' -o -name '*.tpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' \
           -o -name '*.cxx' \) | sort |
    while IFS= read -r file; do
        sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\([^>"]*\)[>"].*/\1/p' "$file" |
            grep -E "$project" | sed "s|^|$file |" || true
    done
}

# "SOURCE HEADER" lines from the compiler's dependency lists in the Ninja
# tree BUILD: each object's first dependency is its source.
compiled_includes() {
    "$ninja" -C "$build" -t deps | awk '
        /^[^ \t]/ { source = ""; next }
        NF == 0 { next }
        { path = $1; if (source == "") source = path; else print source " " path }' |
    sort -u >"$work/pairs"
    # Each path once through realpath, relative to the source tree.
    tr ' ' '\n' <"$work/pairs" | sort -u >"$work/paths"
    (cd "$build" && xargs -r -d '\n' realpath -m --relative-to="$root" <"$work/paths") >"$work/resolved"
    paste -d ' ' "$work/paths" "$work/resolved" | sort >"$work/map"
    awk 'NR == FNR { to[$1] = $2; next } { print to[$1] " " to[$2] }' "$work/map" "$work/pairs" |
        grep -E "^(platform|framework|providers|scripting)/[^ ]* (platform|framework|providers|scripting|tools|tests|bench|fuzz)/" ||
        true
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
written_includes >"$work/checked"
if [ -n "$build" ]; then
    if ! "$ninja" -C "$build" -t deps >/dev/null 2>&1; then
        echo "no Ninja dependency lists in $build" >&2
        exit 1
    fi
    compiled_includes >>"$work/checked"
fi

status=0
while read -r file header; do
    [[ "$file" =~ $layered ]] || continue
    if ! allowed "$file" "$header"; then
        echo "$file leans on $header across a layer" >&2
        status=1
    fi
done < <(sort -u "$work/checked")
[ $status -eq 0 ] && echo "layer includes: ok ($(sort -u "$work/checked" | wc -l) includes)"
exit $status
