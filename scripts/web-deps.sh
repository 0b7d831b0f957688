#!/usr/bin/env bash
# Builds the libraries of the browser build once, with Debian's emscripten, from Debian's own
# sources (apt-get source): SDL2, Bullet and Dear ImGui. The header-only libraries (glm,
# nlohmann-json, stb, spdlog, fmt) are linked in as folders of their /usr/include folders, since
# putting /usr/include itself on the path would bring glibc's headers into a wasm build.
# Prints the cache folder as its last line; later runs find everything there and do nothing.
#   RAILSHOT_WEB_CACHE  the cache folder (default: ~/.cache/railshot-web)
#   JOBS                parallel compiles (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."

cache=${RAILSHOT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/railshot-web}
jobs=${JOBS:-$(nproc)}
emversion=$(emcc -dumpversion)
# One folder per emscripten release: libraries built by another one are not reused.
prefix="$cache/emscripten-$emversion"
src="$cache/src"
mkdir -p "$prefix/lib" "$prefix/include" "$src"

log() { echo "web-deps: $*" >&2; }

# One build of the cache at a time: a second run waits here (at most half an hour, the longest a
# first build takes), then finds the first one's libraries and does nothing.
exec 9>"$cache/.lock"
if ! flock -n 9; then
  log "another build is filling $cache: waiting for it"
  flock -w 1800 9 || { log "gave up waiting for the lock on $cache/.lock after 30 minutes"; exit 1; }
fi

# Compiles the given "source object" pairs in parallel; stops if any fails.
compile_all() {
  local pids=() failed=0
  while [ $# -gt 1 ]; do
    em++ "${flags[@]}" -c "$1" -o "$2" &
    pids+=($!)
    shift 2
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" -eq 0 ] || { log "a compile failed"; exit 1; }
}

# Compiles the given sources of folder $1 (names without .cpp) with "${flags[@]}" into
# $prefix/lib/lib$2.a, through a scratch folder of their objects.
build_library() {
  local dir=$1 name=$2 out="$prefix/build-$2" units=() unit
  shift 2
  rm -rf "$out" && mkdir -p "$out"
  for unit in "$@"; do units+=("$dir/$unit.cpp" "$out/$(basename "$unit").o"); done
  compile_all "${units[@]}"
  emar rcs "$prefix/lib/lib$name.a" "$out"/*.o
  rm -rf "$out"
}

# apt-get source into the cache, once per package; prints the unpacked folder.
fetch() {
  local package=$1 dir
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -1)
  if [ -z "$dir" ]; then
    log "fetching the source of $package"
    (cd "$src" && apt-get source -qq "$package" >/dev/null 2>"$src/$package.log") || {
      cat "$src/$package.log" >&2
      log "apt-get source $package failed: run scripts/install-deps.sh --web (it adds apt's source entries)"
      exit 1
    }
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -1)
  fi
  echo "$dir"
}

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  sdl=$(fetch libsdl2 libsdl2)
  log "building SDL2 from $sdl (its configure step takes a few minutes)"
  rm -rf "$prefix/build-sdl2"
  emcmake cmake -S "$sdl" -B "$prefix/build-sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >"$prefix/sdl2.log" 2>&1 ||
    { tail -30 "$prefix/sdl2.log" >&2; exit 1; }
  ninja -C "$prefix/build-sdl2" -j "$jobs" install >>"$prefix/sdl2.log" 2>&1 || { tail -30 "$prefix/sdl2.log" >&2; exit 1; }
  rm -rf "$prefix/build-sdl2"
fi

if [ ! -f "$prefix/lib/libbullet.a" ]; then
  bullet=$(fetch bullet bullet)
  log "building Bullet from $bullet"
  flags=(-O2 -w -I"$bullet/src")
  build_library "$bullet/src" bullet btLinearMathAll btBulletCollisionAll btBulletDynamicsAll
  rm -rf "$prefix/include/bullet" && mkdir -p "$prefix/include/bullet"
  (cd "$bullet/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
fi

if [ ! -f "$prefix/lib/libimgui.a" ]; then
  imgui=$(fetch imgui imgui)
  log "building Dear ImGui from $imgui"
  flags=(-O2 -w -DIMGUI_IMPL_OPENGL_ES3 -I"$imgui" -I"$prefix/include/SDL2")
  build_library "$imgui" imgui imgui imgui_draw imgui_tables imgui_widgets backends/imgui_impl_sdl \
    backends/imgui_impl_opengl3
  rm -rf "$prefix/include/imgui" && mkdir -p "$prefix/include/imgui/backends"
  cp "$imgui"/*.h "$prefix/include/imgui/"
  cp "$imgui"/backends/imgui_impl_sdl.h "$imgui"/backends/imgui_impl_opengl3*.h "$prefix/include/imgui/backends/"
fi

# Header-only libraries: links to Debian's headers, refreshed every run (they cost nothing).
headers="$prefix/include/header-only"
mkdir -p "$headers"
for h in glm nlohmann stb spdlog fmt; do
  [ -e "/usr/include/$h" ] || { log "missing /usr/include/$h: run scripts/install-deps.sh"; exit 1; }
  ln -sfn "/usr/include/$h" "$headers/$h"
done

echo "$prefix"
