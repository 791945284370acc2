#!/usr/bin/env bash
# The install and the Debian package: `cmake --install` with DESTDIR and
# `cpack -G DEB` give the same files; the package's dependencies come from
# dpkg-shlibdeps; the desktop entry, the metainfo and the package pass their
# validators (lintian: no error); every icon has its size; the manual page
# renders without a warning. Leaves the unpacked package in STAGE/deb for the
# real-window test of the installed launcher.
# usage: package_test.sh BUILD_DIR STAGE APP_ID
set -u
build=$1 stage=$2 app_id=$3
FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }

rm -rf "$stage"
mkdir -p "$stage"
start=$SECONDS
DESTDIR="$stage/dest" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1 ||
    { cat "$stage/install.log"; echo "FAIL: cmake --install"; exit 1; }
echo "cmake --install: $((SECONDS - start)) s"

start=$SECONDS
(cd "$build" && cpack -G DEB -B "$stage/pkg") >"$stage/cpack.log" 2>&1 ||
    { cat "$stage/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
deb=$(ls "$stage"/pkg/roomdrive_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { cat "$stage/cpack.log"; echo "FAIL: no .deb"; exit 1; }
echo "cpack -G DEB: $((SECONDS - start)) s, $(du -h "$deb" | cut -f1) in $(basename "$deb")"
rm -rf "$stage/pkg/_CPack_Packages"
dpkg-deb -x "$deb" "$stage/deb" || { echo "FAIL: dpkg-deb -x"; exit 1; }

# The package holds what the install holds (the package strips the builds).
(cd "$stage/dest" && find . -type f | sort) >"$stage/installed.txt"
(cd "$stage/deb" && find . -type f | sort) >"$stage/packaged.txt"
diff "$stage/installed.txt" "$stage/packaged.txt" >/dev/null ||
    { fail "the package's files differ from the install's:"; diff "$stage/installed.txt" "$stage/packaged.txt" | head -20; }

root=$stage/deb/usr
for file in games/roomdrive libexec/roomdrive/game libexec/roomdrive/game_novbo libexec/roomdrive/game_fullscreen \
            share/games/roomdrive/levels/Level.txt share/applications/$app_id.desktop \
            share/metainfo/$app_id.metainfo.xml share/man/man6/roomdrive.6.gz \
            share/doc/roomdrive/copyright share/doc/roomdrive/changelog.Debian.gz; do
    [ -f "$root/$file" ] || fail "the package has no /usr/$file"
done
for exe in games/roomdrive libexec/roomdrive/game; do
    file -b "$root/$exe" | grep -q "stripped" && ! file -b "$root/$exe" | grep -q "not stripped" ||
        fail "/usr/$exe is not stripped: $(file -b "$root/$exe")"
done

# Dependencies from the libraries the builds link, not from a list.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libglfw3 libopenal1 libmpv2 libc6; do
    echo "$depends" | grep -q "\b$package\b" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section), not games"
[ "$(dpkg-deb -f "$deb" Version)" = "$("$build/roomdrive" --version | cut -d' ' -f2)-1" ] ||
    fail "package version $(dpkg-deb -f "$deb" Version) is not the launcher's $("$build/roomdrive" --version)"

# The version written by hand in the manual page, the metainfo's latest
# release and the changelog is the project's.
version=$("$build/roomdrive" --version | cut -d' ' -f2)
zcat "$root/share/man/man6/roomdrive.6.gz" | grep -q "^\.TH ROOMDRIVE 6 .* \"Roomdrive $version\"" ||
    fail "the manual page is not of version $version"
grep -q "<release version=\"$version\"" "$root/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo's releases lack $version"
zcat "$root/share/doc/roomdrive/changelog.Debian.gz" | head -n 1 | grep -q "^roomdrive ($version-1)" ||
    fail "the changelog does not start with $version-1"

desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
grep -qx "Icon=$app_id" "$root/share/applications/$app_id.desktop" || fail "the desktop entry names another icon"

# Every icon at its size, in the theme and in the game's data (the window's).
for size in 16 22 24 32 48 64 128 256; do
    for icons in "$root/share/icons" "$root/share/games/roomdrive/icons"; do
        png="$icons/hicolor/${size}x${size}/apps/$app_id.png"
        got=$(file -b "$png" 2>/dev/null)
        echo "$got" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "$png: ${got:-missing}"
    done
done

# groff's warnings are what lintian reports of a manual page.
warnings=$(zcat "$root/share/man/man6/roomdrive.6.gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "the manual page: $warnings"

start=$SECONDS
lintian "$deb" >"$stage/lintian.log" 2>&1
echo "lintian: $((SECONDS - start)) s"
grep -v "running with root privileges" "$stage/lintian.log"
grep -q "^E: " "$stage/lintian.log" && fail "lintian reports errors"

rm -rf "$stage/dest"  # the unpacked package is what the real-window test plays
[ "$FAILED" = 0 ] && echo "ok: installed, packaged, validated"
exit "$FAILED"
