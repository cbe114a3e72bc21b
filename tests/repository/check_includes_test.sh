#!/usr/bin/env bash
# check_includes_test.sh CHECKER: the layer check fails on each way a file
# can lean across a layer (an angled include, a header other than .h, a
# header reached only through the compiler's dependency list) and passes a
# tree that keeps to its layers.
set -euo pipefail
checker="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A fake ninja whose dependency list is the file DEPS beside the tree.
fake_ninja() {
    cat >"$work/ninja" <<'NINJA'
#!/usr/bin/env bash
cat "$(dirname "$0")/deps"
NINJA
    chmod +x "$work/ninja"
}

tree() {  # tree: a fresh tree that keeps to its layers
    rm -rf "$work/src" "$work/build"
    mkdir -p "$work/src"/{platform/oxucore,framework,providers/cards/p2,scripting} "$work/build"
    echo '#pragma once' >"$work/src/platform/oxucore/strings.h"
    printf '#include "platform/oxucore/strings.h"\n' >"$work/src/framework/provider.h"
    printf '#include <framework/provider.h>\n' >"$work/src/providers/cards/p2/provider_p2.h"
    : >"$work/src/scripting/script.cpp"
    : >"$work/deps"
}

expect() {  # expect pass|fail WHAT
    local outcome=pass
    bash "$checker" "$work/src" "$work/build" "$work/ninja" >"$work/out" 2>&1 || outcome=fail
    if [ "$outcome" != "$1" ]; then
        echo "expected the check to $1 for: $2"; cat "$work/out"; exit 1
    fi
}

fake_ninja
tree
expect pass "a tree that keeps to its layers"

tree
printf '#include <providers/cards/p2/provider_p2.h>\n' >>"$work/src/framework/provider.h"
expect fail "an angled include of a provider in framework/"

tree
printf '  #  include "framework/provider.h"\n' >"$work/src/platform/oxucore/extra.hpp"
expect fail "a spaced include in a .hpp file of platform/"

tree
cat >"$work/deps" <<'DEPS'
CMakeFiles/vyr_objects.dir/framework/macro.cpp.o: #deps 3, deps mtime 1 (VALID)
    ../src/framework/macro.cpp
    /usr/include/stdc-predef.h
    ../src/providers/cards/p2/provider_p2.h
DEPS
expect fail "a provider header reached only through the compiler's dependencies"

tree
cat >"$work/deps" <<'DEPS'
CMakeFiles/vyr_objects.dir/providers/cards/p2/x.cpp.o: #deps 2, deps mtime 1 (VALID)
    ../src/providers/cards/p2/x.cpp
    ../src/framework/provider.h
DEPS
expect pass "a provider that reaches the framework through the compiler's dependencies"
tree
mkdir -p "$work/src/platform/quormedia" "$work/src/platform/kel" "$work/src/platform/testing"
echo '#pragma once' >"$work/src/platform/quormedia/video_frame.h"
printf '#include "platform/oxucore/strings.h"\n' >"$work/src/platform/kel/path_utils.h"
printf '#include "platform/kel/path_utils.h"\n' >"$work/src/platform/oxucore/file_support.cpp"
printf '#include "platform/quormedia/video_frame.h"\n' >"$work/src/platform/testing/hooks.cpp"
expect pass "areas of one layer of the platform, and its testing area on top"

printf '#include "platform/quormedia/video_frame.h"\n' >>"$work/src/platform/oxucore/file_support.cpp"
expect fail "a platform area leaning on a later one"

tree
mkdir -p "$work/src/platform/testing"
echo '#pragma once' >"$work/src/platform/testing/service_hooks.h"
printf '#include "platform/testing/service_hooks.h"\n' >"$work/src/platform/oxucore/main_thread.cpp"
expect fail "production code of the platform including its test hooks"

tree
mkdir -p "$work/src/platform/testing" "$work/src/platform/newarea"
printf '#include "platform/oxucore/strings.h"\n' >"$work/src/platform/newarea/thing.cpp"
expect fail "a platform area without a place in the order"
echo "layer check: every form caught"
