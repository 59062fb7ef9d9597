#!/usr/bin/env bash
# The browser build, called by ./run:
#   ./run web          set up, build the libraries once (cache), build the page into build-web/page
#   ./run web serve    the same, then serve the page on http://localhost:8080 (PORT to change it)
#   ./run web-test     the same build, then the browser tests in headless Chromium
set -euo pipefail
cd "$(dirname "$0")/../.."
cache=${NOGGLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/noggle-web}
export NOGGLE_WEB_CACHE=$cache
export NODE_PATH=/usr/share/nodejs  # emcc's own JavaScript tools (acorn) come from Debian's node packages
page=build-web/page

install_web_packages() {
  local wanted=(emscripten chromium dpkg-dev tcl autoconf automake libtool cmake ninja-build gzip nlohmann-json3-dev fonttools fonts-sil-andika
                fonts-dejavu-core) missing=()
  command -v npm > /dev/null || wanted+=(npm)
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build_page() {
  install_web_packages
  scripts/web/libraries.sh build-web.prefix 2>&1
  local prefix
  prefix=$(cat build-web.prefix)
  rm -f build-web.prefix
  mkdir -p build-web
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DNOGGLE_WEB_PREFIX="$prefix" \
    > build-web/configure.log 2>&1 || { cat build-web/configure.log; exit 1; }
  local jobs; jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
  cmake --build build-web -j "$jobs"
  # Compressed copies for servers that send them as they are (and for ours).
  for f in "$page"/noggle.wasm "$page"/noggle.data "$page"/noggle.js; do gzip -9 -k -f "$f"; done
  echo "page ready in $page: $(du -ch "$page"/*.gz | tail -1 | cut -f1) to transfer"
}

# playwright-core drives Debian's chromium; it is kept in the cache beside the libraries.
playwright() {
  local dir=$cache/node version=1.56.1
  if [ ! -f "$dir/node_modules/playwright-core/package.json" ] ||
     ! grep -q "\"version\": \"$version\"" "$dir/node_modules/playwright-core/package.json"; then
    mkdir -p "$dir"
    npm install --silent --no-audit --no-fund --prefix "$dir" "playwright-core@$version" > /dev/null
  fi
  echo "$dir/node_modules"
}

case "${1:-web}" in
  web)
    build_page
    if [ "${2:-}" = serve ]; then exec node scripts/web/serve.mjs "$page" "${PORT:-8080}"; fi
    ;;
  web-test)
    build_page
    NODE_PATH=$(playwright) node scripts/web/browser_test.mjs "$page"
    ;;
esac
