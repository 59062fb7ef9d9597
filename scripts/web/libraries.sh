#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 and its image, font and sound companions, FreeType,
# Box2D, libsodium, utf8proc, SQLite) from Debian's own source packages with Emscripten, once, into a
# cache folder outside the checkout, so fresh clones and CI machines reuse them.
#   scripts/web/libraries.sh PREFIX_FILE   writes the prefix folder's path into PREFIX_FILE
# Each library is rebuilt only when its Debian version or its recipe below changes.
set -euo pipefail

cache=${NOGGLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/noggle-web}
recipe=3   # raise when a recipe changes, so every cache rebuilds
prefix=$cache/prefix
mkdir -p "$cache/src" "$cache/build" "$prefix/lib" "$prefix/include"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
log() { echo "web libraries: $*" >&2; }

# Only one build of the cache at a time (CI and a developer's shell may race).
exec 9>"$cache/lock"
flock 9

# A private apt state that knows Debian's source packages of this machine's suite; the system's
# own apt configuration is left untouched.
apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/none"
          -o "Dir::State=$apt_dir/state" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1")
[ "$(id -u)" -eq 0 ] && apt_opts+=(-o "APT::Sandbox::User=root")
source_lists() {
  . /etc/os-release
  local mirror=${NOGGLE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
  echo "deb-src $mirror $VERSION_CODENAME main"
  echo "deb-src $mirror $VERSION_CODENAME-updates main"
  echo "deb-src ${NOGGLE_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security} $VERSION_CODENAME-security main"
}
refresh_sources() {
  mkdir -p "$apt_dir/none" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
  source_lists > "$apt_dir/sources.list"
  # A day-old index is good enough; an offline machine with an index keeps working.
  if [ -z "$(find "$apt_dir/state/lists" -maxdepth 1 -name '*Sources*' -mmin -1440 2>/dev/null | head -1)" ]; then
    log "reading Debian's source index"
    timeout 600 apt-get "${apt_opts[@]}" update -qq || [ -n "$(ls "$apt_dir/state/lists" | grep Sources)" ]
  fi
}
source_version() {  # package -> its version in the source index
  apt-cache "${apt_opts[@]}" showsrc "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -1
}
fetch_source() {  # package -> prints the unpacked source folder
  local pkg=$1 version dir
  version=$(source_version "$pkg")
  [ -n "$version" ] || { log "no source package $pkg"; exit 1; }
  dir=$cache/src/$pkg-$version
  if [ ! -d "$dir" ]; then
    local tmp=$cache/src/.fetch-$pkg
    rm -rf "$tmp"; mkdir -p "$tmp"
    log "fetching $pkg $version"
    (cd "$tmp" && timeout 600 apt-get "${apt_opts[@]}" source -qq "$pkg=$version" >/dev/null 2>&1) ||
      { log "cannot fetch the source of $pkg"; exit 1; }
    mv "$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)" "$dir"
    rm -rf "$tmp"
  fi
  echo "$dir"
}

built() {  # package version -> true when the cache holds this build
  [ "$(cat "$prefix/.built-$1" 2>/dev/null)" = "$2 recipe $recipe" ]
}
mark_built() { echo "$2 recipe $recipe" > "$prefix/.built-$1"; }

cmake_library() {  # package, then CMake options
  local pkg=$1; shift
  local src version build
  version=$(source_version "$pkg")
  built "$pkg" "$version" && return
  src=$(fetch_source "$pkg")
  build=$cache/build/$pkg
  rm -rf "$build"
  log "building $pkg $version"
  local start=$SECONDS
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
    > "$build.log" 2>&1 || { tail -30 "$build.log"; log "configuring $pkg failed (log: $build.log)"; exit 1; }
  cmake --build "$build" -j "$jobs" >> "$build.log" 2>&1 &&
    cmake --install "$build" >> "$build.log" 2>&1 || { tail -30 "$build.log"; log "building $pkg failed"; exit 1; }
  mark_built "$pkg" "$version"
  log "built $pkg in $((SECONDS - start)) s"
}

autotools_library() {  # package, then configure options
  local pkg=$1; shift
  local src version build
  version=$(source_version "$pkg")
  built "$pkg" "$version" && return
  src=$(fetch_source "$pkg")
  build=$cache/build/$pkg
  rm -rf "$build"; cp -a "$src" "$build"
  log "building $pkg $version"
  local start=$SECONDS
  (cd "$build" && { [ -x configure ] || autoreconf -fi; } && emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static "$@" &&
     emmake make -j "$jobs" && emmake make install) > "$build.log" 2>&1 ||
    { tail -30 "$build.log"; log "building $pkg failed (log: $build.log)"; exit 1; }
  mark_built "$pkg" "$version"
  log "built $pkg in $((SECONDS - start)) s"
}

# SQLite ships as one amalgamated file made on the host (it needs tclsh), compiled without
# extension loading and threads, which the page has neither of.
sqlite_library() {
  local pkg=sqlite3 src version build
  version=$(source_version "$pkg")
  built "$pkg" "$version" && return
  src=$(fetch_source "$pkg")
  build=$cache/build/$pkg
  rm -rf "$build"; mkdir -p "$build"
  log "building $pkg $version"
  local start=$SECONDS
  (cd "$build" && "$src/configure" > /dev/null && make sqlite3.c &&
     emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 &&
     emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/") \
    > "$build.log" 2>&1 || { tail -30 "$build.log"; log "building $pkg failed (log: $build.log)"; exit 1; }
  mark_built "$pkg" "$version"
  log "built $pkg in $((SECONDS - start)) s"
}

# nlohmann-json is headers only: the host package's headers serve the browser build as they are.
json_headers() {
  [ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"
}

started=$SECONDS
refresh_sources
cmake_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_library libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON
cmake_library libsdl2-ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
cmake_library libsdl2-mixer -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=ON -DSDL2MIXER_FLAC_DRFLAC=ON -DSDL2MIXER_FLAC_LIBFLAC=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF
cmake_library box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cmake_library utf8proc -DUTF8PROC_ENABLE_TESTING=OFF
autotools_library libsodium --host=wasm32-unknown-emscripten --disable-ssp --disable-asm --without-pthreads --enable-minimal=no
sqlite_library
json_headers
log "libraries ready in $prefix ($((SECONDS - started)) s)"
echo "$prefix" > "${1:-/dev/stdout}"
