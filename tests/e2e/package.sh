#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user meets it: CPack makes it from the build,
# lintian finds no error and no warning in it, apt-get installs it without
# recommended packages, the validators accept its menu entry and AppStream
# data, its licence, history and manual pages are in place, the menu's
# command starts the installed program, its close glyph ends it with exit
# code 0, and the package is removed again, so that the machine is left as it
# was, however the test ends.
# Usage: package.sh BUILD_DIR (as root, or as a user who may sudo without a
# password; otherwise the test is skipped)
source "$(dirname "$0")/lib.sh"

build=${1:-}
[[ -n "$build" && -f "$build/CPackConfig.cmake" ]] ||
    e2e_fail "usage: ${0##*/} BUILD_DIR (a configured build with CPackConfig.cmake)"
build=$(cd "$build" && pwd)

root=()
if ((EUID != 0)); then
    sudo -n true 2>/dev/null || e2e_skip "installing a package needs root or sudo without a password"
    root=(sudo -n)
fi
as_root() { "${root[@]}" env DEBIAN_FRONTEND=noninteractive "$@"; }

# dpkg refuses at once while another installation holds its lock (a build
# tree's test next door, or tools/install-deps); wait for it instead.
dpkg_waiting() {
    local deadline=$((SECONDS + 300)) log=$E2E_TMP/dpkg.log
    until as_root "$@" >"$log" 2>&1; do
        grep -qi 'lock' "$log" && ((SECONDS < deadline)) || {
            cat "$log" >&2
            return 1
        }
        sleep 2
    done
    cat "$log"
}

installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii *//p' | sort
}
package_state() { dpkg-query -W -f='${db:Status-Abbrev}' zorbalet 2>/dev/null || true; }
# Unknown to dpkg, or known but with no file on the disk.
package_absent() {
    local state
    state=$(package_state)
    [[ -z "$state" || "${state:1:1}" == n ]]
}

# Only one run of this test on the machine at a time, whichever build tree it
# comes from: they would install and remove the same package.
lock=/run/lock/zorbalet-package-test.lock
[[ -d /run/lock ]] || lock=/tmp/zorbalet-package-test.lock
: >>"$lock" 2>/dev/null || true
exec 9<"$lock"
flock -w 300 9 || e2e_fail "another package test kept $lock for 5 minutes"

# The marker says that an installed package is ours, left by a run that was
# killed before it could remove it; a package without it belongs to someone
# who installed it on purpose, and is not replaced.
marker=/var/tmp/zorbalet-package-test.installed
if ! package_absent; then
    if [[ -e "$marker" ]]; then
        e2e_log "removing the package that an earlier run left installed"
        dpkg_waiting dpkg -r zorbalet >/dev/null
    else
        e2e_skip "a zorbalet package is installed already (dpkg -r zorbalet removes it)"
    fi
fi
installed_packages >"$E2E_TMP/before"

owned= # set while the package is installed by this test
remove_package() {
    [[ -n "$owned" ]] || return 0
    e2e_log "removing the package"
    dpkg_waiting dpkg -r zorbalet >/dev/null || return 1
    # What apt-get brought in for the package alone goes too.
    if [[ -s "$E2E_TMP/added" ]]; then
        e2e_log "removing what was installed for it: $(tr '\n' ' ' <"$E2E_TMP/added")"
        mapfile -t added <"$E2E_TMP/added"
        dpkg_waiting apt-get purge -y -q -o DPkg::Lock::Timeout=300 "${added[@]}" >/dev/null || return 1
    fi
    as_root rm -f "$marker"
    owned=
}

# lib.sh's own clean-up stops the display and the window manager; the program
# must end before its package goes, and the package before the test ends.
package_cleanup() {
    local rc=$?
    set +e
    e2e_stop "$E2E_PID"
    E2E_PID=
    remove_package || rc=1
    (exit "$rc")
    e2e_cleanup
}
trap package_cleanup EXIT

started=$SECONDS

# The package is made in the build tree, beside what `make package` makes but
# not over it.
pkgdir=$build/e2e-package
rm -rf "$pkgdir"
(cd "$build" && cpack -G DEB -B "$pkgdir") >"$E2E_TMP/cpack.log" 2>&1 || e2e_fail "cpack failed"
debs=("$pkgdir"/zorbalet_*.deb)
[[ ${#debs[@]} == 1 && -f "${debs[0]}" ]] || e2e_fail "cpack made no single package: ${debs[*]}"
deb=${debs[0]}
e2e_ok "cpack made ${deb##*/} in $((SECONDS - started)) s"

# Debian's own checks: an error or a warning fails the test; lintian's
# informational notes are only shown.
lintian --display-info "$deb" >"$E2E_TMP/lintian.log" 2>&1 || true
grep -v 'running with root privileges' "$E2E_TMP/lintian.log" || true
if grep -q '^[EW]: ' "$E2E_TMP/lintian.log"; then
    e2e_fail "lintian reports errors or warnings"
fi
e2e_ok "lintian reports no error and no warning"

depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libqt6gui6* && "$depends" == *libqt6multimedia6* ]] ||
    e2e_fail "the package does not depend on the Qt libraries: Depends: $depends"
# The platform plugins are only a recommendation of libqt6gui6.
[[ "$depends" == *qt6-qpa-plugins* ]] ||
    e2e_fail "the package does not depend on Qt's platform plugins: Depends: $depends"
e2e_ok "Depends: $depends"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ "$maintainer" =~ ^[^\<\>]+\ \<[^@\ ]+@[^@\ ]+\>$ && ! "$maintainer" =~ noreply|example ]] ||
    e2e_fail "Maintainer is not a plain project address: $maintainer"
e2e_ok "Maintainer: $maintainer"

as_root touch "$marker"
owned=1
e2e_log "installing ${deb##*/} without recommended packages"
dpkg_waiting apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb" \
    >/dev/null || e2e_fail "apt-get could not install ${deb##*/}"
installed_packages | comm -13 "$E2E_TMP/before" - | grep -vx zorbalet >"$E2E_TMP/added" || true
[[ "$(package_state)" == "ii " ]] || e2e_fail "the package is not installed: state '$(package_state)'"
e2e_ok "installed"

dpkg -L zorbalet >"$E2E_TMP/files"
desktop=/usr/share/applications/cz.zorbalet.Zorbalet.desktop
service=/usr/share/dbus-1/services/cz.zorbalet.Zorbalet.service
for file in /usr/bin/zorbalet /usr/lib/zorbalet/modules/zorbalet-sound.so /usr/lib/zorbalet/modules/zorbalet-print.so "$desktop" "$service" \
    /usr/share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/zorbalet.png \
    /usr/share/icons/hicolor/scalable/apps/zorbalet.svg \
    /usr/share/doc/zorbalet/{copyright,changelog.gz} \
    /usr/share/man/{,cs/,sk/}man1/zorbalet.1.gz; do
    grep -qx "$file" "$E2E_TMP/files" && [[ -s "$file" ]] || e2e_fail "$file is not installed"
done
metainfo=$(grep -x '/usr/share/metainfo/.*\.metainfo\.xml' "$E2E_TMP/files") ||
    e2e_fail "no AppStream metadata is installed"
e2e_ok "program, sound module, menu entry, icons, licence, history, manual pages and $metainfo are in place"
grep -qx 'License: GPL-3.0-or-later' /usr/share/doc/zorbalet/copyright ||
    e2e_fail "the copyright file does not grant the program's licence"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    e2e_fail "the AppStream data names another licence"
e2e_ok "the copyright file and the AppStream data name GPL-3.0-or-later"

desktop-file-validate "$desktop" || e2e_fail "desktop-file-validate rejects $desktop"
e2e_ok "desktop-file-validate accepts $desktop"
appstreamcli validate --no-net "$metainfo" || e2e_fail "appstreamcli rejects $metainfo"
e2e_ok "appstreamcli accepts $metainfo"
grep -q '<launchable type="desktop-id">cz.zorbalet.Zorbalet.desktop</launchable>' "$metainfo" ||
    e2e_fail "the AppStream data does not launch cz.zorbalet.Zorbalet.desktop"
# A desktop activates the entry over the session bus; the bus finds the
# program through the service file, which must name the installed one in full.
grep -qx 'DBusActivatable=true' "$desktop" || e2e_fail "$desktop is not D-Bus activatable"
grep -qx 'Name=cz.zorbalet.Zorbalet' "$service" && grep -qx 'Exec=/usr/bin/zorbalet' "$service" ||
    e2e_fail "$service does not start /usr/bin/zorbalet for cz.zorbalet.Zorbalet: $(cat "$service")"
e2e_ok "the menu entry is D-Bus activatable, and the bus starts /usr/bin/zorbalet"

# Started as the menu starts it: the entry's command, found on the PATH.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=$(command -v "${exec_line%% *}") || e2e_fail "the menu's command '$exec_line' is not on the PATH"
[[ "$program" == /usr/bin/zorbalet ]] || e2e_fail "the menu's command starts $program, not the installed program"
e2e_setup "$program"
e2e_ok "the installed program shows its 800×600 window"

e2e_log "clicking the close glyph"
e2e_click 781 29
e2e_wait_exit "$E2E_TIMEOUT"
[[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC"
e2e_ok "exit code 0"

# Started as a desktop starts a D-Bus activatable entry: the session bus
# finds the service file and runs the program with the environment the
# desktop gave the bus. The bus is its parent, so only its end is seen.
bus_call() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        "org.freedesktop.DBus.$1" "${@:2}"
}
bus_call UpdateActivationEnvironment \
    "dict:string:string:DISPLAY,$DISPLAY,QT_QPA_PLATFORM,xcb,XDG_RUNTIME_DIR,$E2E_TMP/runtime" >/dev/null ||
    e2e_fail "the session bus did not take the display for the programs it starts"
bus_call StartServiceByName string:cz.zorbalet.Zorbalet uint32:0 >"$E2E_TMP/activation.log" 2>&1 ||
    e2e_fail "the session bus could not start cz.zorbalet.Zorbalet: $(cat "$E2E_TMP/activation.log")"
activated=$(bus_call GetConnectionUnixProcessID string:cz.zorbalet.Zorbalet | awk '{ print $2 }')
[[ "$(readlink "/proc/$activated/exe")" == /usr/bin/zorbalet ]] ||
    e2e_fail "the bus name belongs to process '$activated', not to /usr/bin/zorbalet"
# shellcheck disable=SC2034 # read by e2e_find_windows
E2E_PID=$activated E2E_MAIN='' E2E_BACK=''
e2e_wait_until "$E2E_TIMEOUT" e2e_find_windows || e2e_fail "the program the bus started shows no windows"
e2e_wait_painted
e2e_click 781 29
e2e_wait_until "$E2E_TIMEOUT" e2e_program_ended || e2e_fail "the program the bus started did not end"
E2E_PID=
e2e_ok "the session bus started /usr/bin/zorbalet for its name; the close glyph ended it"

remove_package || e2e_fail "the package could not be removed"
package_absent || e2e_fail "the package is still there: state '$(package_state)'"
[[ ! -e /usr/bin/zorbalet && ! -e "$desktop" && ! -e "$metainfo" && ! -e "$service" ]] ||
    e2e_fail "files are left behind after removal"
installed_packages | cmp -s "$E2E_TMP/before" - ||
    e2e_fail "the installed packages differ from before the test"
e2e_ok "removed; the installed packages are as before, in $((SECONDS - started)) s in all"
