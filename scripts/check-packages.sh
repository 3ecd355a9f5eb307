#!/usr/bin/env bash
# Builds the Debian packages, the RPMs and the archives in a build tree and checks what they
# hold: every installed file in the amd64 and arm64 packages, and lintian finds no error or
# warning in them; the same files in the x86_64 and aarch64 RPMs, which rpm installs and
# rpmlint passes; the static molvex, its man page, README and LICENSE in the two Linux
# archives; the three 8.3 files in the DOS and the Windows archives, MOLVEX.EXE loading only
# KERNEL32 and msvcrt; the man page clean under mandoc. Usage: scripts/check-packages.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
version=$(sed -n 's/^project(molvex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

fail() { echo "packages: $*" >&2; exit 1; }

# Every file a Debian package of molvex installs.
holds_package_files() {
    local contents path
    contents=$(dpkg-deb -c "$1")
    for path in usr/bin/molvex usr/share/man/man1/molvex.1.gz usr/share/doc/molvex/copyright \
                usr/share/doc/molvex/changelog.gz usr/share/molvex/MOLVEX.COM usr/share/molvex/MOLVEX.TXT \
                usr/share/molvex/EXAMPLE.BAT; do
        grep -qE " \./$path\$" <<<"$contents" || fail "$1 lacks $path"
    done
}

# lintian's findings are shown; an error or a warning fails the check.
lint() {
    local findings status=0
    findings=$(lintian --fail-on error,warning "$1" 2>&1) || status=$?
    grep -v 'root privileges' <<<"$findings" || true
    [ "$status" -eq 0 ] || fail "lintian finds errors or warnings in $1"
}

# rpmlint, set as Fedora's own configuration sets what the upstream defaults leave to each
# distribution: man pages compressed with gzip, and MIT among the valid licences.
rpmlint_config="$build/rpmlint.toml"
printf '%s\n' 'CompressExtension = "gz"' 'ValidLicenses = ["MIT"]' >"$rpmlint_config"
# What rpmlint may find in a package that cannot mend it: a local build is not signed, and the
# project has no URL yet. rpmlint 2.4 (Debian 12's) also finds no man page for any program,
# whatever the package holds; 2.5 and later find molvex's.
unmendable='E: no-signature|W: no-url-tag'
rpmlint_version=$(rpmlint --version)
[ "$(printf '%s\n' 2.5 "$rpmlint_version" | sort -V | head -n 1)" = 2.5 ] \
    || unmendable+='|W: no-manual-page-for-binary molvex'

# The paths of the files (not folders) a listing gives: `dpkg-deb -c`'s, or rpm's with modes.
deb_files() { dpkg-deb -c "$1" | sed -n 's|^[^d].* \./|/|p' | sort; }
rpm_listing() { rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$1"; }

# An RPM of molvex (RPM DEB CPU [RUNNER...]) for CPU: the files of the Debian package DEB and
# no folder but its own; only the C library required (its dynamic loader too, where the
# program calls it, as when built on Debian 13), as rpmbuild finds the program needs it; not
# relocatable; DEB's synopsis, capitalized, and description; no finding of rpmlint but those
# above; and, installed by rpm into an empty root, a molvex that runs (RUNNER in front),
# stripped by rpmbuild, and the man page and MOLVEX.COM of the build.
rpm_package() {
    local rpm=$1 deb=$2 cpu=$3 requires synopsis findings others root output ignore_arch=()
    shift 3
    [ -f "$rpm" ] || fail "no $rpm was made"
    [ "$(rpm -qp --qf '%{ARCH}' "$rpm")" = "$cpu" ] || fail "$rpm is not for $cpu"
    [ "$(rpm_listing "$rpm" | sed -n 's/^[^d][^ ]* //p' | sort)" = "$(deb_files "$deb")" ] \
        || fail "$rpm holds other files than $deb: $(diff <(rpm_listing "$rpm" | sed -n 's/^[^d][^ ]* //p' | sort) <(deb_files "$deb") | tr '\n' ' ')"
    rpm_listing "$rpm" | sed -n 's/^d[^ ]* //p' | grep -v '/molvex$' \
        && fail "$rpm owns the folders above, which are not its own"
    requires=$(rpm -qpR "$rpm" | grep -v '^rpmlib(')
    grep -qxF 'libc.so.6()(64bit)' <<<"$requires" || fail "$rpm does not require the C library: no automatic requires"
    grep -vxE '(libc\.so\.6|ld-linux-[a-z0-9-]+\.so\.[0-9]+)\(.*\)\(64bit\)|rtld\(GNU_HASH\)' <<<"$requires" \
        && fail "$rpm requires the above, beyond the C library and its dynamic loader"
    [ "$(rpm -qp --qf '%{PREFIXES}' "$rpm")" = '(none)' ] || fail "$rpm is relocatable, its man page naming /usr"
    synopsis=$(dpkg-deb -f "$deb" Description | head -n 1)
    [ "$(rpm -qp --qf '%{SUMMARY}' "$rpm")" = "${synopsis^}" ] || fail "$rpm's summary is not $deb's synopsis, capitalized"
    [ "$(rpm -qp --qf '%{DESCRIPTION}' "$rpm")" = "$(dpkg-deb -f "$deb" Description | tail -n +2 | sed 's/^ //')" ] \
        || fail "$rpm's description is not $deb's"

    findings=$(rpmlint -c "$rpmlint_config" "$rpm" 2>&1) || true
    grep -E '^molvex\.|packages and' <<<"$findings" || fail "rpmlint did not check $rpm: $findings"
    others=$(grep -E '^molvex\.[^ ]*: [EW]: ' <<<"$findings" | grep -vE ": ($unmendable)( |\$)" || true)
    [ -z "$others" ] || fail "rpmlint $rpmlint_version finds errors or warnings in $rpm: $others"

    # Where no base system is, nothing provides what it requires.
    [ "$cpu" = "$(uname -m)" ] || ignore_arch=(--ignorearch)
    root=$(realpath "$(mktemp -d -p "$(dirname "$rpm")" rpm-root.XXXXXX)") # rpm takes no relative root
    output=$(rpm --root "$root" --dbpath /var/lib/rpm -i --nodeps "${ignore_arch[@]}" "$rpm" 2>&1) \
        || fail "rpm cannot install $rpm: $output"
    [ "$("$@" "$root/usr/bin/molvex" --version)" = "molvex $version" ] \
        || fail "the molvex that rpm installed from $rpm does not run"
    readelf -S "$root/usr/bin/molvex" | grep -qF ' .comment ' \
        && fail "$rpm's molvex keeps its .comment section: rpmbuild's strip passes could not read it"
    zcat "$root/usr/share/man/man1/molvex.1.gz" | grep -q '^\.It Pa /usr/share/molvex/MOLVEX\.COM$' \
        || fail "the man page that rpm installed from $rpm names other files"
    cmp -s "$root/usr/share/molvex/MOLVEX.COM" "$build/MOLVEX.COM" || fail "$rpm's MOLVEX.COM is not the one built"
    rm -rf "$root"
}

# A static archive (ARCHIVE MACHINE, as `file` names the CPU): a folder named after it holding
# molvex, static and for that CPU, its man page (which names no MOLVEX.COM), README.md and LICENSE.
linux_archive() {
    local archive=$1 machine=$2 name dir lint
    name=$(basename "$archive" .tar.gz)
    [ "$(tar -tzf "$archive" | sort | paste -sd' ')" = "$name/ $name/LICENSE $name/README.md $name/molvex $name/molvex.1" ] \
        || fail "$archive holds other files than molvex, molvex.1, README.md and LICENSE in $name/"
    dir="$(dirname "$archive")/unpacked"
    rm -rf "$dir" && mkdir "$dir" && tar -xzf "$archive" -C "$dir"
    dir="$dir/$name"
    [ -x "$dir/molvex" ] || fail "$name/molvex cannot be run"
    file -b "$dir/molvex" | grep -q "^ELF 64-bit LSB executable, $machine, .*statically linked" \
        || fail "$name/molvex is not a static $machine program: $(file -b "$dir/molvex")"
    readelf -d "$dir/molvex" | grep -qx 'There is no dynamic section in this file\.' \
        || fail "$name/molvex has a dynamic section"
    cmp -s "$dir/LICENSE" LICENSE || fail "$name/LICENSE is not the project's licence"
    cmp -s "$dir/README.md" README.md || fail "$name/README.md is not the project's README"
    lint=$(mandoc -T lint -W style "$dir/molvex.1" 2>&1 | grep -v 'mandoc.db' || true)
    [ -z "$lint" ] || fail "mandoc -T lint $name/molvex.1: $lint"
    grep -q 'MOLVEX\.COM' "$dir/molvex.1" && fail "$name/molvex.1 names MOLVEX.COM, which the archive lacks"
    return 0
}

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

# In a git checkout, SOURCES.ZIP holds the files git tracks alone: files the check leaves
# untracked in the checkout (at the top and in a folder) must stay out of it.
in_checkout=false
git ls-files --error-unmatch CMakeLists.txt >/dev/null 2>&1 && in_checkout=true
strays=()
if $in_checkout; then
    strays=("$(mktemp -p . untracked.XXXXXX)" "$(mktemp -p doc untracked.XXXXXX)")
    trap 'rm -f "${strays[@]}"' EXIT
fi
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
listed=$(unzip -p "$build/freedos-sources.zip" SOURCES.LST)
[ "$(grep -vx SOURCES.LST <<<"$sources" | LC_ALL=C sort)" = "$listed" ] \
    || fail "SOURCES.ZIP's SOURCES.LST does not name the files it holds beside it"
if $in_checkout; then
    for stray in "${strays[@]}"; do
        grep -qx "${stray#./}" <<<"$sources" && fail "SOURCES.ZIP holds $stray, which git does not track"
    done
    [ "$listed" = "$(git ls-files | LC_ALL=C sort)" ] || fail "SOURCES.ZIP holds other files than git tracks"
fi
# Unpacked outside a checkout, the sources make the same SOURCES.ZIP from their SOURCES.LST,
# a file added to the tree left out.
unpacked=$(mktemp -d)
unzip -q "$build/freedos-sources.zip" -d "$unpacked/molvex"
touch "$unpacked/molvex/added.txt"
cmake -S "$unpacked/molvex" -B "$unpacked/build" -DMOLVEX_TESTS=OFF >/dev/null
cmake --build "$unpacked/build" --target freedos-package >/dev/null
again=$(unzip -p "$unpacked/build/molvex-$version-freedos.zip" SOURCE/MOLVEX/SOURCES.ZIP > "$unpacked/sources.zip" \
        && unzip -Z1 "$unpacked/sources.zip")
rm -rf "$unpacked"
[ "$(sort <<<"$again")" = "$(sort <<<"$sources")" ] \
    || fail "the sources unpacked outside a checkout make another SOURCES.ZIP: $(diff <(sort <<<"$sources") <(sort <<<"$again") | tr '\n' ' ')"

exe_zip="$build/windows/molvex-$version-windows.zip"
rm -f "$exe_zip" # none left from an earlier build
cmake --build "$build/windows" --target windows-archive >/dev/null
[ "$(unzip -Z1 "$exe_zip" | sort | paste -sd' ')" = "EXAMPLE.BAT MOLVEX.EXE MOLVEX.TXT" ] \
    || fail "$exe_zip holds other files than MOLVEX.EXE, MOLVEX.TXT and EXAMPLE.BAT"
unzip -p "$exe_zip" MOLVEX.TXT | grep -q $'\r$' || fail "the Windows MOLVEX.TXT lacks CR LF line ends"
cmp -s <(unzip -p "$exe_zip" EXAMPLE.BAT) <(unzip -p "$zip" EXAMPLE.BAT) \
    || fail "the Windows archive's EXAMPLE.BAT is not the DOS one"
dlls=$(unzip -p "$exe_zip" MOLVEX.EXE > "$build/windows/unzipped.exe" \
       && x86_64-w64-mingw32-objdump -p "$build/windows/unzipped.exe" | sed -n 's/^\tDLL Name: //p' | sort | paste -sd' ')
[ "$dlls" = "KERNEL32.dll msvcrt.dll" ] || fail "MOLVEX.EXE loads $dlls, not only KERNEL32 and the C runtime"
# Within its bound (bench/exe-size.sh prints how near), and loaded at an address of the
# system's choosing: the .reloc section kept, the image marked as movable.
[ "$(stat -c %s "$build/windows/unzipped.exe")" -le 32768 ] || fail "MOLVEX.EXE is over 32 KiB"
x86_64-w64-mingw32-objdump -p "$build/windows/unzipped.exe" | grep -q $'^\t*DYNAMIC_BASE$' \
    && x86_64-w64-mingw32-objdump -h "$build/windows/unzipped.exe" | grep -q ' \.reloc ' \
    || fail "MOLVEX.EXE is not movable (no ASLR: no DYNAMIC_BASE or no .reloc)"

deb="$build/molvex_${version}_$(dpkg --print-architecture).deb"
rpm="$build/molvex-$version-1.$(uname -m).rpm"
rm -f "$deb" "$rpm" # none left from an earlier run
(cd "$build" && cpack -G "DEB;RPM" >/dev/null 2>&1) || fail "cpack -G DEB;RPM failed"
holds_package_files "$deb"
dpkg-deb -f "$deb" Depends | grep -q libc6 || fail "$deb has no dependencies from dpkg-shlibdeps"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/molvex.1.gz | zcat \
    | grep -q '^\.It Pa /usr/share/molvex/MOLVEX\.COM$' || fail "the man page in $deb names other files"
lint "$deb"
rpm_package "$rpm" "$deb" "$(uname -m)"

# The static archives for any Linux, and the arm64 package (cmake/linux_archives.cmake).
arm_deb="$build/aarch64/molvex_${version}_arm64.deb"
arm_rpm="$build/aarch64/molvex-$version-1.aarch64.rpm"
rm -f "$arm_deb" "$arm_rpm"
cmake --build "$build" --target linux-archives >/dev/null 2>&1 || fail "the linux-archives target failed"
linux_archive "$build/molvex-$version-linux-x86_64.tar.gz" x86-64
linux_archive "$build/aarch64/molvex-$version-linux-aarch64.tar.gz" "ARM aarch64"
[ "$(dpkg-deb -f "$arm_deb" Architecture)" = arm64 ] || fail "$arm_deb is not for arm64"
holds_package_files "$arm_deb"
cmp -s <(dpkg-deb --fsys-tarfile "$arm_deb" | tar -xO ./usr/share/molvex/MOLVEX.COM) "$build/MOLVEX.COM" \
    || fail "$arm_deb's MOLVEX.COM is not the one built"
dpkg-deb --fsys-tarfile "$arm_deb" | tar -xO ./usr/bin/molvex > "$build/aarch64/unpacked-molvex"
file -b "$build/aarch64/unpacked-molvex" | grep -q '^ELF 64-bit LSB pie executable, ARM aarch64, .*dynamically linked' \
    || fail "$arm_deb's molvex is not an arm64 program on the shared C library"
dpkg-deb -f "$arm_deb" Depends | grep -qE '^libc6(:arm64)? \(>= [0-9.]+\)$' \
    || fail "$arm_deb's dependencies are not the C library's, from dpkg-shlibdeps: $(dpkg-deb -f "$arm_deb" Depends)"
lint "$arm_deb"
rpm_package "$arm_rpm" "$arm_deb" aarch64 qemu-aarch64 -L /usr/aarch64-linux-gnu

# Built without the DOS program, the package and its man page say nothing of it.
nodos="$build-nodos"
cmake -S . -B "$nodos" -DMOLVEX_DOS=OFF -DMOLVEX_TESTS=OFF >/dev/null
nodos_deb="$nodos/molvex_${version}_$(dpkg --print-architecture).deb"
nodos_rpm="$nodos/molvex-$version-1.$(uname -m).rpm"
rm -f "$nodos_deb" "$nodos_rpm"
(cd "$nodos" && cpack -G "DEB;RPM" >/dev/null 2>&1) || fail "cpack -G DEB;RPM failed without the DOS program"
if dpkg-deb -I "$nodos_deb" | grep -q MOLVEX || dpkg-deb -c "$nodos_deb" | grep -q 'share/molvex/' \
   || dpkg-deb --fsys-tarfile "$nodos_deb" | tar -xO ./usr/share/man/man1/molvex.1.gz | zcat | grep -qE 'MOLVEX\.|\.BAT'; then
    fail "$nodos_deb, built without the DOS program, still speaks of it"
fi
[ -f "$nodos_rpm" ] || fail "no $nodos_rpm was made"
nodos_root=$(realpath "$(mktemp -d -p "$nodos" rpm-root.XXXXXX)")
rpm --root "$nodos_root" --dbpath /var/lib/rpm -i --nodeps "$nodos_rpm" >/dev/null 2>&1 \
    || fail "rpm cannot install $nodos_rpm"
if rpm -qpi "$nodos_rpm" | grep -q MOLVEX || rpm -qpl "$nodos_rpm" | grep -q 'share/molvex' \
   || zcat "$nodos_root/usr/share/man/man1/molvex.1.gz" | grep -qE 'MOLVEX\.|\.BAT'; then
    fail "$nodos_rpm, built without the DOS program, still speaks of it"
fi
rm -rf "$nodos_root"
echo "packages: $(basename "$deb"), $(basename "$arm_deb"), $(basename "$rpm"), $(basename "$arm_rpm"), $(basename "$zip"), $(basename "$fd"), $(basename "$exe_zip") and the two Linux archives hold what they should; lintian and mandoc find no error, rpmlint none but the local build's missing signature"
