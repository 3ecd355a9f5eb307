#!/usr/bin/env bash
# scripts/test-in-debian.sh [--keep] SUITE: the README's test command (scripts/test.sh) in a
# fresh Debian root of that suite (bookworm, trixie, or a newer name, made the way
# debootstrap makes sid), from the Debian archive this machine's apt uses. The root gets a
# clone of the committed HEAD, whose own install step installs what it needs there. It runs
# in a mount and PID namespace of its own, so that its mounts and whatever the suite starts
# there (tmux, Xvfb, wineserver) end with it. It lives in a folder under /var/tmp, removed at
# the end unless --keep is given. Needs root.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: $0 [--keep] SUITE (bookworm, trixie, or a newer Debian suite)" >&2
    exit 2
}
keep=false
suite=
for argument in "$@"; do
    case $argument in
        --keep) keep=true ;;
        -*) usage ;;
        *) [ -z "$suite" ] || usage; suite=$argument ;;
    esac
done
[ -n "$suite" ] || usage
if [ "$(id -u)" -ne 0 ]; then
    echo "$0: debootstrap, chroot and the namespaces need root" >&2
    exit 1
fi

scripts/install-deps.sh debootstrap
# The archive this machine's apt is configured with: Debian's main one, not the security
# archive (labelled Debian-Security). The label comes from the archive's Release file, which
# a machine whose lists were never fetched does not have yet.
debian_archive() {
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 'Identifier: Packages' | sort -u | head -n 1
}
mirror=$(debian_archive)
[ -n "$mirror" ] || { apt-get update -qq && mirror=$(debian_archive); }
if [ -z "$mirror" ]; then
    echo "$0: this machine's apt names no Debian archive (apt-get indextargets)" >&2
    exit 1
fi
script=()
[ -e "/usr/share/debootstrap/scripts/$suite" ] || script=(/usr/share/debootstrap/scripts/sid)

revision=$(git rev-parse HEAD)
[ -z "$(git status --porcelain --untracked-files=no)" ] \
    || echo "note: the changes not committed are not in the root, which tests $revision"

root=$(mktemp -d "/var/tmp/molvex-debian-$suite.XXXXXX")
chmod 0755 "$root" # its /: _apt and nobody go through it
export timings=$root.timings

timed() { # timed NAME COMMAND...: runs the command, and prints and notes how long it took
    local name=$1 start=$SECONDS status=0 took
    shift
    "$@" || status=$?
    took=$(printf '%d min %02d s' $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60)))
    echo "== $name took $took"
    echo "$name: $took" >>"$timings"
    return $status
}

# Each step in the root runs as the first process of a new mount and PID namespace, in the
# background so that a signal to this script ends it: unshare's --kill-child kills it when
# unshare dies, and with it the kernel ends every process of the namespace and drops its
# mounts, which no process outside it ever saw.
namespace=
in_namespace() {
    unshare --mount --pid --fork --kill-child "$@" &
    namespace=$!
    local status=0
    wait $namespace || status=$?
    namespace=
    return $status
}
processes_in_root() { # the processes whose root is the root's folder
    local link
    for link in /proc/[0-9]*/root; do
        [ "$(readlink "$link" 2>/dev/null)" != "$root" ] || echo "${link//[^0-9]/}"
    done
}
finish() {
    local status=$? left
    trap - EXIT INT TERM HUP
    [ -z "$namespace" ] || { kill -KILL "$namespace" 2>/dev/null; wait "$namespace" 2>/dev/null || true; }
    if [ -s "$timings" ]; then
        echo "== in the $suite root:"
        sed 's/^/   /' "$timings"
    fi
    rm -f "$timings" "$root.debootstrap.log"
    for _ in {1..100}; do
        left=$(processes_in_root)
        [ -n "$left" ] || break
        sleep 0.1
    done
    if [ -n "$left" ] || findmnt -rn -o TARGET | grep -qF "$root"; then
        echo "$0: processes or mounts are left in $root, which stays as it is:" >&2
        [ -z "$left" ] || ps -o pid,args -p "${left//$'\n'/,}" >&2
        findmnt -rn -o TARGET | grep -F "$root" >&2 || true
        exit 1
    elif $keep; then
        echo "== the root is kept: $root"
    else
        rm -rf --one-file-system "$root"
    fi
    exit $status
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# debootstrap mounts /proc and /sys in the root while it works: in the namespace, those
# mounts end with it even when it fails half-way.
bootstrap() {
    in_namespace debootstrap --variant=minbase "$suite" "$root" "$mirror" "${script[@]}" \
        >"$root.debootstrap.log" 2>&1 || { tail -n 30 "$root.debootstrap.log" >&2; return 1; }
}
echo "== debootstrap $suite from $mirror into $root"
timed debootstrap bootstrap
# A root that lives for one run needs no fsync from dpkg: the install goes twice as fast.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"

# Where nobody can read it too, as the install test needs (root's home is root's alone).
git clone -q --no-hardlinks . "$root/srv/molvex"
git -C "$root/srv/molvex" -c advice.detachedHead=false checkout -q --detach "$revision"

# In the namespace: mounts what the suite needs in the root, runs the install step and the
# test command there, and when they end, kills whatever they left running and unmounts.
in_root() {
    set -euo pipefail
    mounted=()
    mount_in() { # mount_in TARGET MOUNT-ARGUMENTS...: mounts on the root's TARGET
        mount "${@:2}" "$root/$1"
        mounted=("$root/$1" "${mounted[@]}")
    }
    leave() {
        kill -KILL -1 2>/dev/null || true
        local target try unmounted
        for target in "${mounted[@]}"; do
            # A process just killed may hold a mount for a moment.
            unmounted=false
            for try in {1..50}; do
                umount "$target" 2>/dev/null && { unmounted=true; break; }
                sleep 0.1
            done
            $unmounted || umount --lazy "$target" || echo "could not unmount $target" >&2
        done
    }
    trap leave EXIT

    # The root a mount of its own, as / is: a namespace made in it (static_test.py's) can
    # then change its /'s propagation.
    mount --bind "$root" "$root"
    mounted=("$root")
    mount_in proc -t proc -o nosuid,nodev,noexec proc
    mount_in sys -t sysfs -o ro,nosuid,nodev,noexec sysfs
    # /dev of device nodes made here, so that a bind of /dev without its submounts (as
    # tests/e2e/static_test.py makes) holds them too, with a pty instance of its own.
    mount_in dev -t tmpfs -o nosuid,mode=0755,size=1m dev
    local node name major minor
    for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
        IFS=: read -r name major minor <<<"$node"
        mknod -m 0666 "$root/dev/$name" c "$major" "$minor"
    done
    ln -s /proc/self/fd "$root/dev/fd"
    ln -s /proc/self/fd/0 "$root/dev/stdin"
    ln -s /proc/self/fd/1 "$root/dev/stdout"
    ln -s /proc/self/fd/2 "$root/dev/stderr"
    mkdir "$root/dev/pts" "$root/dev/shm"
    mount_in dev/pts -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts
    ln -s pts/ptmx "$root/dev/ptmx"
    mount_in dev/shm -t tmpfs -o nosuid,nodev,mode=1777 shm
    mount_in tmp -t tmpfs -o nosuid,nodev,mode=1777 tmp
    touch "$root/etc/resolv.conf"
    mount_in etc/resolv.conf --bind /etc/resolv.conf
    mount -o remount,bind,ro "$root/etc/resolv.conf"

    local environment=(HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
    local variable
    for variable in CI TERM FUZZ_SECONDS http_proxy https_proxy; do
        [ -z "${!variable:-}" ] || environment+=("$variable=${!variable}")
    done
    run() { chroot "$root" /usr/bin/env -i "${environment[@]}" sh -c 'cd /srv/molvex && exec "$@"' sh "$@"; }
    timed install run scripts/install-deps.sh
    local status=0
    timed "the test command" run scripts/test.sh || status=$?
    # That release's MOLVEX.COM and MOLVEX.EXE, as far as the build went, in the summary.
    run sh -c '[ ! -e build/MOLVEX.COM ] || echo "MOLVEX.COM: $(bench/com-size.sh build/MOLVEX.COM)"
        [ ! -e build/windows/MOLVEX.EXE ] || echo "MOLVEX.EXE: $(bench/exe-size.sh build/windows/MOLVEX.EXE)"' \
        >>"$timings" || true
    return $status
}

echo "== scripts/test.sh at $revision in the $suite root"
export root
in_namespace bash -c "$(declare -f timed in_root); in_root"
