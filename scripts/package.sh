#!/usr/bin/env bash
# Builds the Debian package build/tarvoid_<version>_amd64.deb the Debian way (debhelper over the
# CMake install rules, in a copy of the sources below build/deb) and checks it: lintian, the menu
# entry with desktop-file-validate, the AppStream entry with appstreamcli. Run as root on
# Debian 12; installs what is missing first. The package build leaves the tests out
# (DEB_BUILD_OPTIONS=nocheck, TARVO_BUILD_TESTS=OFF): scripts/test.sh runs the suite.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
TOOLS=(debhelper dpkg-dev lintian desktop-file-utils appstream bash-completion man-db)
missing=()
for p in "${TOOLS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# One version everywhere: the package's, the program's and the AppStream entry's newest release.
version=$(dpkg-parsechangelog -S Version)
program=$(sed -n 's/^project(TarvoID VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if [ "$version" != "$program" ]; then
  echo "package.sh: debian/changelog names $version but CMakeLists.txt $program" >&2
  exit 1
fi
if ! grep -q "<release version=\"$version\"" desktop/*.metainfo.xml; then
  echo "package.sh: the AppStream entry has no release $version" >&2
  exit 1
fi

# dpkg-buildpackage writes beside the source folder: build in a copy below build/deb.
stage=build/deb
rm -rf "$stage"
mkdir -p "$stage/tarvoid-$version"
tar --exclude=./.git --exclude='./build*' --exclude='*.user' -cf - . | tar -C "$stage/tarvoid-$version" -xf -
(
  cd "$stage/tarvoid-$version"
  DEB_BUILD_OPTIONS="nocheck terse parallel=$(nproc)" dpkg-buildpackage -b --no-sign
)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb="build/tarvoid_${version}_${arch}.deb"
mv "$stage/tarvoid_${version}_${arch}.deb" "$deb"

# What the package installs, as it installs it.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
# lintian fails on an error; its warnings are listed (the accepted ones are in
# debian/tarvoid.lintian-overrides, each with its reason).
lintian --info --display-info --fail-on error "$deb"
echo "package.sh: $deb"
