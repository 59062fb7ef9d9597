#!/usr/bin/env bash
# Installs the built game into a scratch prefix and plays one level script with the installed program,
# which must find its data through its own location (share/noggle beside bin/).
#   installed_game.sh BUILD_DIR SCRIPT
set -euo pipefail
build=$1 script=$2
prefix="$build/install-test"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" > "$build/install-test.log"
for f in bin/noggle share/noggle/sprites.json share/applications/noggle.desktop \
         share/icons/hicolor/scalable/apps/noggle.svg share/man/man6/noggle.6.gz share/doc/noggle/copyright; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
"$prefix/bin/noggle" --help | grep -q "usage: noggle"
"$prefix/bin/noggle" --headless --script "$script" --data-dir "$prefix/player" --fresh > /dev/null
echo "installed game played $(basename "$script")"
