#!/usr/bin/env bash
# check_exports.sh SOURCE PLATFORM_ARCHIVE PLATFORM_LIBRARY LIBRARY...: fails
# when a shared library exports a standard-library, Boost or
# Xerces-C/nlohmann instantiation, or a test hook (a function that
# platform/testing/service_hooks.h declares and no other platform header
# does, one that platform/testing/ defines, or anything of XMPTesting); when
# the platform library defines a test hook at all, even unexported; and when
# it leaves out a namespace (or global name) that its objects define, which
# its export map must name. Exports are read with nm -D --defined-only, what
# the platform library holds with nm --defined-only.
set -euo pipefail
root="$1"
archive="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The hooks' names: declared in service_hooks.h, in no other platform header.
sed -n 's/^[A-Za-z][^(]* \**\([A-Za-z_][A-Za-z_0-9]*\)(.*/\1/p' \
    "$root/platform/testing/service_hooks.h" | sort -u >"$work/declared"
while read -r name; do
    grep -rlqE "[ *&]$name\(" --include='*.h' "$root/platform" --exclude=service_hooks.h ||
        echo "$name"
done <"$work/declared" >"$work/hooks"
# And what the testing library defines (its members qualified by their class).
cat "$root"/platform/testing/*.cpp |
    sed -n 's/^[A-Za-z][^(]* [*&]*\([A-Za-z_][A-Za-z_0-9:]*\)(.*) {$/\1/p' >>"$work/hooks"
echo XMPTesting >>"$work/hooks"
sort -u -o "$work/hooks" "$work/hooks"

status=0
for library in "$@"; do
    nm -D --defined-only "$library" | awk 'NF == 3 { print $3 }' | c++filt |
        sed -E 's/^(typeinfo name for|typeinfo for|vtable for|VTT for|guard variable for|construction vtable for|non-virtual thunk to|virtual thunk to) //' \
        >"$work/exported"
    if grep -E '^((void|bool|int|unsigned|char) )?(std|boost|__gnu_cxx|xercesc_[0-9_]+|nlohmann)::' \
        "$work/exported" >"$work/foreign"; then
        echo "$library exports $(wc -l <"$work/foreign") symbols of other libraries, such as:"
        head -5 "$work/foreign"
        status=1
    fi
    while read -r hook; do
        if grep -E "(^|::)$hook(\(|::)" "$work/exported" >"$work/hooked"; then
            echo "$library exports the test hook $(head -1 "$work/hooked")"
            status=1
        fi
    done <"$work/hooks"
done
# The shipped platform holds no hook's code or data, exported or not.
nm -C --defined-only "$1" | awk 'NF >= 3 { $1 = ""; $2 = ""; print substr($0, 3) }' |
    sed -E 's/^(typeinfo name for|typeinfo for|vtable for|VTT for|guard variable for|construction vtable for|non-virtual thunk to|virtual thunk to) //' \
    >"$work/held"
while read -r hook; do
    if grep -E "(^|::)$hook(\(|::)" "$work/held" >"$work/hooked"; then
        echo "$1 defines the test hook $(head -1 "$work/hooked")"
        status=1
    fi
done <"$work/hooks"
# The leading names of what a library defines, foreign names left out.
leading_names() {
    sed -E 's/^(typeinfo name for|typeinfo for|vtable for|VTT for|guard variable for|construction vtable for|non-virtual thunk to|virtual thunk to) //' |
        grep -vE '^((void|bool|int|unsigned|char) )?(std|boost|__gnu_cxx|xercesc_[0-9_]+|nlohmann)::' |
        grep -vE '^(DW\.ref\.|__odr_asan)' | sed -E 's/^([A-Za-z_0-9]+).*/\1/' | sort -u
}
nm -C --defined-only "$archive" 2>/dev/null | awk '$2 ~ /^[TDBR]$/ { $1 = ""; $2 = ""; print substr($0, 3) }' |
    leading_names | grep -vxF -f "$work/hooks" | grep -vxE 'ResetPlatformServices|[A-Za-z]+Internal' \
    >"$work/defined" || true
nm -D --defined-only "$1" | awk 'NF == 3 { print $3 }' | c++filt | leading_names >"$work/shipped"
if missing="$(comm -23 "$work/defined" "$work/shipped")" && [ -n "$missing" ]; then
    echo "$1 exports nothing of: $missing (name them in platform/exports.map)"
    status=1
fi
[ $status -eq 0 ] && echo "exports: none foreign, no test hook ($(wc -l <"$work/hooks") hooks checked)"
exit $status
