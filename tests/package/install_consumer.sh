#!/usr/bin/env bash
# install_consumer.sh SOURCE BUILD COMPILER [SANITIZERS]: installs BUILD into
# a temporary prefix, builds a small host and vyr-browse's own sources against
# the install alone (find_package(vyr), no source tree on the include path)
# with BUILD's compiler and sanitizers, and checks that both list a generated
# folder through the asynchronous request.
set -euo pipefail
source_dir="$1"
build_dir="$2"
compiler="$3"
sanitize="${4:-}"
flags=()
if [ -n "$sanitize" ]; then
  flags=(-DCMAKE_CXX_FLAGS="-fsanitize=$sanitize" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitize")
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
mkdir -p "$work/browse/tools"
cp -r "$source_dir/tools/vyr-browse" "$work/browse/tools/"
cmake -S "$source_dir/tests/package/consumer" -B "$work/build" -G Ninja \
  -DCMAKE_PREFIX_PATH="$work/prefix" -DVYR_BROWSE_COPY="$work/browse" \
  -DCMAKE_CXX_COMPILER="$compiler" "${flags[@]}" >/dev/null
cmake --build "$work/build" -j 4 >"$work/build.log" || { cat "$work/build.log"; exit 1; }

mkdir -p "$work/folder/clips"
: >"$work/folder/b.txt"
: >"$work/folder/a.txt"
expected="$(printf 'a.txt\nb.txt\nclips')"
# Resources come from the installed share/vyr, as they would for a host.
unset VYR_RESOURCE_DIR
listed="$("$work/build/list_folder" "$work/folder")"
if [ "$listed" != "$expected" ]; then
  echo "list_folder printed:"; echo "$listed"; echo "expected:"; echo "$expected"
  exit 1
fi
browsed="$("$work/build/vyr-browse" "$work/folder" || true)"
for name in a.txt b.txt clips; do
  if ! grep -q "$name" <<<"$browsed"; then
    echo "vyr-browse built on the install does not list $name; it printed:"
    echo "$browsed"
    exit 1
  fi
done
echo "the install builds a host that lists the folder"
