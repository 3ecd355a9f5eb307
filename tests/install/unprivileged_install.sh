#!/usr/bin/env bash
# `cmake --install` run by a user who cannot write the build tree (here one built by root,
# installed by nobody): under another prefix, and under the configured one with DESTDIR, it
# succeeds, puts every file under the prefix, and the man page names the files where they
# went. Usage: tests/install/unprivileged_install.sh BUILD (exits 77, skipped, unless root)
set -uo pipefail
build=$(cd "$1" && pwd)
fail() { echo "install: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "install: needs root, to install as nobody from root's tree"; exit 77; }
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
as_nobody test -r "$build/cmake_install.cmake" \
    || { echo "install: nobody cannot read $build, so cannot install from it"; exit 77; }
! as_nobody test -w "$build" || fail "nobody can write $build: the test would show nothing"

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
configured=$(cached CMAKE_INSTALL_PREFIX)
files="bin/molvex share/doc/molvex/changelog.gz share/doc/molvex/copyright share/man/man1/molvex.1.gz"
dos_files="share/molvex/EXAMPLE.BAT share/molvex/MOLVEX.COM share/molvex/MOLVEX.TXT"
[ "$(cached MOLVEX_DOS)" = ON ] && files="$files $dos_files"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# check ROOT PREFIX: the files installed under ROOT (PREFIX with DESTDIR in front), and a man
# page that names PREFIX.
check() {
    local root=$1 prefix=$2
    [ "$(cd "$root" && find . -type f | sed 's|^\./||' | sort | paste -sd' ')" = "$(tr ' ' '\n' <<<"$files" | sort | paste -sd' ')" ] \
        || fail "under $root: $(cd "$root" && find . -type f | sort | paste -sd' '), not $files"
    local page
    page=$(zcat "$root/share/man/man1/molvex.1.gz") || fail "no man page under $root"
    if [ "$(cached MOLVEX_DOS)" = ON ]; then
        grep -qx "\.It Pa $prefix/share/molvex/MOLVEX\.COM" <<<"$page" || fail "the man page under $root names other files than $prefix's"
    fi
}

mkdir "$work/prefix" && chown nobody "$work/prefix"
as_nobody cmake --install "$build" --prefix "$work/prefix" > "$work/log" 2>&1 || fail "--prefix: $(cat "$work/log")"
check "$work/prefix" "$work/prefix"

mkdir "$work/destdir" && chown nobody "$work/destdir"
DESTDIR="$work/destdir" as_nobody cmake --install "$build" > "$work/log" 2>&1 || fail "DESTDIR: $(cat "$work/log")"
check "$work/destdir$configured" "$configured"
echo "install: as nobody, from root's $build, under a prefix and with DESTDIR"
