#!/usr/bin/env bash
# Fetches the Unicode Character Database of the version the tables come from: Debian's
# unicode-data package of exactly that version, from the suite that carries it, through the
# Debian source this machine's apt is configured with. It uses a sources list, package lists
# and a cache of its own under DIR, so the machine's apt setup stays as it was, and unpacks
# the package into DIR/usr/share/unicode, whose files' headers it then checks.
#
# Usage: scripts/fetch-unicode-data.sh DIR
# Exit 77, with the reason, when the package cannot be had (no Debian source, no network, or
# the suite has moved on to a later Unicode and the version is gone).
set -euo pipefail

# The one place the pinned version is named: the generator writes what it reads into the
# tables, and the tests compare the two.
version=17.0.0
suite=forky  # Debian's testing suite, where unicode-data 17.0.0 is

dir=$1
unicode=$dir/usr/share/unicode
apt=$dir/apt
skip() { echo "skipped: $*" >&2; rm -rf "$apt"; exit 77; }

headers_are_the_version() {
    for file in auxiliary/GraphemeBreakProperty.txt auxiliary/GraphemeBreakTest.txt DerivedCoreProperties.txt; do
        head -1 "$unicode/$file" 2>/dev/null | grep -q -- "-$version\.txt" || return 1
    done
    grep -q "^# Version: ${version%.0}\$" "$unicode/emoji/emoji-data.txt" 2>/dev/null
}

if headers_are_the_version; then
    exit 0  # fetched before
fi

command -v apt-get >/dev/null && command -v dpkg-deb >/dev/null || skip "no apt-get and dpkg-deb to fetch unicode-data $version"
source_uri=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 2>/dev/null \
    | awk '$2 !~ /-security$/ { print $1; exit }')
[ -n "$source_uri" ] || skip "this machine's apt names no Debian source"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[ -r "$keyring" ] || skip "no Debian archive keyring ($keyring)"

rm -rf "$apt" "$dir/usr"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/deb"
echo "deb [signed-by=$keyring] $source_uri $suite main" >"$apt/sources.list"
options=(
    -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::Etc::Preferences=/nonexistent -o Dir::Etc::PreferencesParts=/nonexistent
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o Dir::State::Status=/dev/null
    -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" -o Acquire::Languages=none
    # The lists are still checked against the archive's keys; only their freshness is not:
    # an exact version is fetched, and its files' headers are checked after, so lists past
    # their Valid-Until date (a mirror that is not kept up to date) serve as well.
    -o Acquire::Check-Valid-Until=false
    -qq
)
apt-get "${options[@]}" update >"$apt/update.log" 2>&1 \
    || skip "the package lists of $suite could not be had ($(tail -1 "$apt/update.log"))"
(cd "$apt/deb" && apt-get "${options[@]}" download "unicode-data=$version-*" >"$apt/download.log" 2>&1) \
    || skip "unicode-data $version is not in $suite any more ($(tail -1 "$apt/download.log"))"
dpkg-deb -x "$apt"/deb/unicode-data_*.deb "$dir"
headers_are_the_version || { echo "the unpacked unicode-data is not Unicode $version" >&2; exit 1; }
rm -rf "$apt"
echo "Unicode $version in $unicode"
