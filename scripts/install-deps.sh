#!/usr/bin/env bash
# Installs the Debian packages that building and testing Molvex need, if any are missing;
# with names given, those packages instead (scripts/test-in-debian.sh: debootstrap).
set -euo pipefail

packages=("$@")
[ $# -gt 0 ] || packages=(
    cmake make g++ binutils                        # both builds
    libgtest-dev libgmock-dev                      # unit and scenario tests
    libunicorn-dev                                 # the emulator runner for MOLVEX.COM
    dosbox xvfb xauth xdotool                      # MOLVEX.COM under DOSBox
    tmux procps                                    # the native molvex in a terminal
    xterm rxvt-unicode stterm x11-xserver-utils    # and in real X terminals, under Xvfb
    g++-mingw-w64-x86-64 wine wine64               # MOLVEX.EXE, cross-built and run
    g++-aarch64-linux-gnu qemu-user                # molvex for aarch64, cross-built and run
    g++-s390x-linux-gnu googletest                 # the big-endian test build, run by qemu-user
    util-linux mount                               # the static molvex in a bare chroot
    python3                                        # the end-to-end drivers
    xz-utils bzip2                                 # Unicode's files, committed compressed and fetched
    clang libclang-rt-dev                          # the fuzz targets (libFuzzer)
    dpkg-dev file lintian unzip mandoc             # the Debian package and the DOS archive, checked
    rpm rpmlint                                    # the RPMs, built (rpmbuild) and checked
    git                                            # the tracked files, for the FreeDOS package's sources
    clang-format-19                                # the C++ layout, checked, the same in every release
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]}; run as root: apt-get install -y ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
