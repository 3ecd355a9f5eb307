#!/usr/bin/env bash
# Builds the Debian package and the DOS archive in a build tree and checks what they hold:
# every installed file in the package and lintian finds no error in it; the three 8.3 files
# in the DOS and the Windows archives, MOLVEX.EXE loading only KERNEL32 and msvcrt; the man
# page clean under mandoc. Usage: scripts/check-packages.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
version=$(sed -n 's/^project(molvex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

fail() { echo "packages: $*" >&2; exit 1; }

lint=$(mandoc -T lint -W style "$build/molvex.1" 2>&1 | grep -v 'mandoc.db' || true)
[ -z "$lint" ] || fail "mandoc -T lint: $lint"

cmake --build "$build" --target dos-archive >/dev/null
zip="$build/molvex-$version-dos.zip"
listing=$(unzip -l "$zip")
for name in MOLVEX.COM MOLVEX.TXT EXAMPLE.BAT; do
    grep -qE " $name\$" <<<"$listing" || fail "$zip lacks $name"
done
[ "$(unzip -Z1 "$zip" | wc -l)" -eq 3 ] || fail "$zip holds more than its three files"
unzip -p "$zip" MOLVEX.TXT | grep -q $'\r$' || fail "MOLVEX.TXT lacks DOS line ends"

cmake --build "$build" --target freedos-package >/dev/null
fd="$build/molvex-$version-freedos.zip"
fd_files="APPINFO/MOLVEX.LSM BIN/MOLVEX.COM DOC/MOLVEX/EXAMPLE.BAT DOC/MOLVEX/LICENSE.TXT DOC/MOLVEX/MOLVEX.TXT SOURCE/MOLVEX/SOURCES.ZIP"
[ "$(unzip -Z1 "$fd" | grep -v '/$' | sort | paste -sd' ')" = "$fd_files" ] || fail "$fd holds other files than $fd_files"
unzip -Z1 "$fd" | tr '/' '\n' | grep -v '^$' | grep -qvE '^[A-Z0-9_-]{1,8}(\.[A-Z0-9_-]{1,3})?$' && fail "$fd has a name that is not 8.3"
cmp -s <(unzip -p "$fd" BIN/MOLVEX.COM) "$build/MOLVEX.COM" || fail "$fd's BIN/MOLVEX.COM is not the one built"
lsm=$(unzip -p "$fd" APPINFO/MOLVEX.LSM)
[ "$(grep -c $'\r$' <<<"$lsm")" -eq "$(wc -l <<<"$lsm")" ] || fail "APPINFO/MOLVEX.LSM lacks CR LF line ends"
[ "$(tr -d '\r' <<<"$lsm" | sed 's/:.*//' | paste -sd' ')" = \
  "Begin3 Title Version Entered-date Description Keywords Author Maintained-by Copying-policy End" ] \
    || fail "APPINFO/MOLVEX.LSM lacks the fields of an LSM record"
grep -q "^Version: *$version"$'\r$' <<<"$lsm" || fail "APPINFO/MOLVEX.LSM names another version"
for doc in LICENSE.TXT MOLVEX.TXT EXAMPLE.BAT; do
    unzip -p "$fd" "DOC/MOLVEX/$doc" | grep -q $'\r$' || fail "DOC/MOLVEX/$doc lacks CR LF line ends"
done
unzip -p "$fd" SOURCE/MOLVEX/SOURCES.ZIP > "$build/freedos-sources.zip"
sources=$(unzip -Z1 "$build/freedos-sources.zip")
for path in CMakeLists.txt LICENSE command/key_prompt.cpp pc/dos/com.ld; do
    grep -qx "$path" <<<"$sources" || fail "SOURCES.ZIP lacks $path"
done
grep -qE '^(build[^/]*|\.git)/' <<<"$sources" && fail "SOURCES.ZIP holds a build tree or the version history"

exe_zip="$build/windows/molvex-$version-windows.zip"
[ "$(unzip -Z1 "$exe_zip" | sort | paste -sd' ')" = "EXAMPLE.BAT MOLVEX.EXE MOLVEX.TXT" ] \
    || fail "$exe_zip holds other files than MOLVEX.EXE, MOLVEX.TXT and EXAMPLE.BAT"
unzip -p "$exe_zip" MOLVEX.TXT | grep -q $'\r$' || fail "the Windows MOLVEX.TXT lacks CR LF line ends"
cmp -s <(unzip -p "$exe_zip" EXAMPLE.BAT) <(unzip -p "$zip" EXAMPLE.BAT) \
    || fail "the Windows archive's EXAMPLE.BAT is not the DOS one"
dlls=$(unzip -p "$exe_zip" MOLVEX.EXE > "$build/windows/unzipped.exe" \
       && x86_64-w64-mingw32-objdump -p "$build/windows/unzipped.exe" | sed -n 's/^\tDLL Name: //p' | sort | paste -sd' ')
[ "$dlls" = "KERNEL32.dll msvcrt.dll" ] || fail "MOLVEX.EXE loads $dlls, not only KERNEL32 and the C runtime"
[ "$(stat -c %s "$build/windows/unzipped.exe")" -le 131072 ] || fail "MOLVEX.EXE is over 128 KiB"

(cd "$build" && cpack -G DEB >/dev/null 2>&1) || fail "cpack -G DEB failed"
deb="$build/molvex_${version}_$(dpkg --print-architecture).deb"
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/molvex usr/share/man/man1/molvex.1.gz usr/share/doc/molvex/copyright \
            usr/share/doc/molvex/changelog.gz usr/share/molvex/MOLVEX.COM usr/share/molvex/MOLVEX.TXT \
            usr/share/molvex/EXAMPLE.BAT; do
    grep -qE " \./$path\$" <<<"$contents" || fail "$deb lacks $path"
done
dpkg-deb -f "$deb" Depends | grep -q libc6 || fail "$deb has no dependencies from dpkg-shlibdeps"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/molvex.1.gz | zcat \
    | grep -q '^\.It Pa /usr/share/molvex/MOLVEX\.COM$' || fail "the man page in $deb names other files"
lintian --fail-on error "$deb" 2>&1 | grep -v 'root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian finds errors in $deb"

# Built without the DOS program, the package and its man page say nothing of it.
nodos="$build-nodos"
cmake -S . -B "$nodos" -DMOLVEX_DOS=OFF -DMOLVEX_TESTS=OFF -DMOLVEX_WINDOWS=OFF >/dev/null
(cd "$nodos" && cpack -G DEB >/dev/null 2>&1) || fail "cpack -G DEB failed without the DOS program"
nodos_deb="$nodos/molvex_${version}_$(dpkg --print-architecture).deb"
if dpkg-deb -I "$nodos_deb" | grep -q MOLVEX || dpkg-deb -c "$nodos_deb" | grep -q 'share/molvex/' \
   || dpkg-deb --fsys-tarfile "$nodos_deb" | tar -xO ./usr/share/man/man1/molvex.1.gz | zcat | grep -qE 'MOLVEX\.|\.BAT'; then
    fail "$nodos_deb, built without the DOS program, still speaks of it"
fi
echo "packages: $(basename "$deb"), $(basename "$zip"), $(basename "$fd") and $(basename "$exe_zip") hold what they should; lintian and mandoc find no error"
