#!/usr/bin/env bash
# Installs every Debian package Railshot builds, runs and tests with. apt-get only: nothing else
# is ever downloaded. Safe to run again: it calls apt-get only when something is missing. Clang
# and its runtime libraries (libFuzzer, the sanitizers) build the fuzz targets (scripts/fuzz).
#   --web  also what the browser build needs (scripts/web): emscripten, chromium for its test,
#          fonttools (cuts the fonts down), brotli (compresses the site's files), and apt's
#          source-package entries, so `apt-get source` can fetch SDL2, Bullet and Dear ImGui.
set -euo pipefail

WEB=0
for arg in "$@"; do
  case "$arg" in
    --web) WEB=1 ;;
    *) echo "install-deps: unknown option $arg (known: --web)" >&2; exit 2 ;;
  esac
done

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libepoxy-dev libbullet-dev libglm-dev nlohmann-json3-dev
  libimgui-dev libstb-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-tidy clang-format
  fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri
  strace
)
if [ "$WEB" -eq 1 ]; then
  PACKAGES+=(emscripten chromium dpkg-dev python3 gzip fonttools brotli)
fi

# The sources apt-get source reads: a deb-src twin of every deb822 entry of the machine's own
# sources, written once, next to them. Older one-line sources.list files get deb-src lines.
DEB_SRC=/etc/apt/sources.list.d/railshot-deb-src.sources
need_src_entry() {
  [ "$WEB" -eq 1 ] || return 1
  grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 1
  return 0
}
write_src_entry() {
  local tmp
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    [ "$f" = "$DEB_SRC" ] && continue
    # Each paragraph with "Types: deb" becomes the same paragraph with "Types: deb-src".
    awk 'BEGIN{RS="";ORS="\n\n"} /(^|\n)Types:[ \t]*deb([ \t]|\n|$)/ {sub(/Types:[ \t]*deb/,"Types: deb-src"); print}' "$f" >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list | $SUDO tee /etc/apt/sources.list.d/railshot-deb-src.list >/dev/null
  fi
  if [ -s "$tmp" ]; then
    $SUDO cp "$tmp" "$DEB_SRC"
    $SUDO chmod 644 "$DEB_SRC"
  fi
  rm -f "$tmp"
}

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

src_entry=0
need_src_entry && src_entry=1
if [ ${#missing[@]} -eq 0 ] && [ "$src_entry" -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

[ ${#missing[@]} -eq 0 ] || echo "install-deps: missing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "install-deps: not root and no sudo. Run as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi

export DEBIAN_FRONTEND=noninteractive
if [ "$src_entry" -eq 1 ]; then
  write_src_entry
  echo "install-deps: added source-package entries for apt-get source"
fi
$SUDO apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
  echo "install-deps: installed ${missing[*]}"
fi
