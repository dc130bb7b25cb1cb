#!/usr/bin/env bash
# The installed package as a herd owner meets it. Builds the package (scripts/package.sh),
# installs it with apt-get, and as a new ordinary user with an empty home: tarvoid-cli's first
# command (which makes the user's folder from the template), a rating pass and a backup, then
# the program from its menu entry's Exec line, offscreen, until its main window is up, ended as
# the desktop ends it (SIGTERM); checks the user's folder; removes the package and checks that
# the user's folder is still there. Whatever happens it puts the machine back: the program is
# ended, the user and what it left in /tmp removed, the package and the packages its install
# brought in purged. Run as root on Debian 12 where tarvoid is not installed.
#
#   bash scripts/test-package.sh [DEB]    (DEB: test that package instead of building one)
set -euo pipefail
cd "$(dirname "$0")/.."

say() { echo "test-package: $*"; }
fail() {
  echo "test-package: FAILED: $*" >&2
  exit 1
}

[ "$(id -u)" = 0 ] || fail "run as root (it installs the package and makes a user)"
if dpkg-query -W -f='${Status}' tarvoid 2>/dev/null | grep -q 'install ok installed'; then
  fail "tarvoid is installed on this machine; this test installs and purges its own copy"
fi

if [ $# -gt 0 ]; then
  deb=$(realpath "$1")
else
  bash scripts/package.sh
  deb="$PWD/build/tarvoid_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).deb"
fi
[ -f "$deb" ] || fail "no package $deb"

user="tarvoid-test-$$"
home="/home/$user"
program_pid=""
brought=""    # the packages the install brings in, purged at the end
installed=0
installed_now() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }

put_back() {
  local rc=$?
  set +e
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill -KILL "$program_pid"
    wait "$program_pid" 2>/dev/null
  fi
  if [ $installed = 1 ]; then
    # Only what this install brought in and is still installed.
    local purge
    purge=$(comm -12 <(echo "$brought") <(installed_now) | tr '\n' ' ')
    # tarvoid itself in any state dpkg still knows (removed, with files left).
    dpkg-query -W -f='${Status}' tarvoid 2>/dev/null | grep -qv 'not-installed' && purge="$purge tarvoid"
    [ -n "$purge" ] && DEBIAN_FRONTEND=noninteractive apt-get purge -y -q $purge >/dev/null
  fi
  if id "$user" >/dev/null 2>&1; then
    local uid
    uid=$(id -u "$user")
    userdel --remove "$user" 2>/dev/null
    rm -rf "$home" "/tmp/firebird-$uid" "/tmp/runtime-$user"
  fi
  [ $rc = 0 ] && say "passed" || say "the machine is put back after the failure"
  exit $rc
}
trap put_back EXIT

# An ordinary user with an empty home (no skeleton files).
useradd --no-create-home --home-dir "$home" --shell /bin/bash "$user"
install -d -m 700 -o "$user" -g "$user" "$home"
uid=$(id -u "$user")
gid=$(id -g "$user")
folder="$home/.local/share/TarvoID"

# Runs a command as the user, in the user's home, with a login's plain environment (each step
# execs the next, so the process of a command started in the background is the command's).
as_user() {
  cd "$home" && exec setpriv --reuid="$uid" --regid="$gid" --init-groups \
    env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"
}
cli() { (as_user timeout 300 tarvoid-cli "$@"); }

say "installing $deb"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q >/dev/null
before=$(installed_now)
planned=$(apt-get install -s "$deb" | awk '$1 == "Inst" { print $2 }' | sort)
brought=$(comm -23 <(echo "$planned") <(echo "$before"))
installed=1
apt-get install -y -q "$deb"

say "installed files"
[ -x /usr/bin/tarvoid ] && [ -x /usr/bin/tarvoid-cli ] || fail "the programs are not in /usr/bin"
[ -f /usr/share/tarvoid/Data/TARVODB.GDB ] || fail "no template database in /usr/share/tarvoid"
[ -f /usr/share/icons/hicolor/48x48/apps/tarvoid.png ] || fail "no icon in the hicolor theme"
[ -f /usr/share/bash-completion/completions/tarvoid-cli ] || fail "no bash completion"
MANPAGER=cat MANWIDTH=80 man tarvoid-cli 2>/dev/null | grep -q "^EXIT STATUS" || fail "man tarvoid-cli shows no manual"
MANPAGER=cat MANWIDTH=80 man tarvoid 2>/dev/null | grep -q "^ENVIRONMENT" || fail "man tarvoid shows no manual"

say "the first command makes the user's folder"
out=$(cli id naab 7HO8190) || fail "tarvoid-cli id exited $?"
[ "$out" = $'7HO8190\t007HO08190\t0\t' ] || fail "tarvoid-cli id printed: $out"
for f in Data/TARVODB.GDB CorvantaFiles/boynames.txt CorvantaFiles/girlnames.txt CorvantaFiles/pcdart.eng \
  TarvoID.html; do
  [ -f "$folder/$f" ] || fail "the user's folder has no $f"
done
[ -d "$folder/Archive" ] || fail "the user's folder has no Archive/"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the user's folder is not the user's alone: $(stat -c %a "$folder")"
[ -z "$(find "$home" ! -user "$user")" ] || fail "files in the home the user does not own: $(find "$home" ! -user "$user")"
[ "$(stat -c %U:%a "/tmp/firebird-$uid")" = "$user:700" ] || fail "the engine's lock folder is not the user's own"

say "rating and a backup as the user"
out=$(cli rate) || fail "tarvoid-cli rate exited $?: $out"
[[ "$out" == "TOTAL 0"* ]] || fail "tarvoid-cli rate printed: $out"
out=$(cli backup 2>&1) || fail "tarvoid-cli backup exited $?: $out"
[ -s "$folder/Data/TarvoDB.gdk" ] || fail "no backup in the user's folder: $out"

say "the program from its menu entry, offscreen"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/example.corvanta.TarvoID.desktop)
[ -n "$exec_line" ] || fail "the menu entry has no Exec line"
# shellcheck disable=SC2086 # the Exec line is a command and its arguments
(as_user QT_QPA_PLATFORM=offscreen $exec_line) >"$home/program.out" 2>&1 &
program_pid=$!
# The splash screen closes right before the main window is made and shown; the session's
# closing banner is written only after the main window is gone.
for _ in $(seq 120); do
  grep -q "Splash Screen has been closed succesfully." "$folder/TarvoLog.log" 2>/dev/null && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended early: $(cat "$home/program.out")"
  sleep 1
done
grep -q "Splash Screen has been closed succesfully." "$folder/TarvoLog.log" || fail "the program did not start"
sleep 3
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself: $(cat "$home/program.out")"
kill -TERM "$program_pid"
code=0
wait "$program_pid" || code=$?
program_pid=""
[ $code = 0 ] || fail "the program exited $code: $(cat "$home/program.out")"
log=$(tr -d '\r' <"$folder/TarvoLog.log")
grep -q "^>--> TARVOID SESSION INITIATED ON: " <<<"$log" || fail "no session banner in the log"
grep -q "^Signal 15 received: the session ends as Exit does.$" <<<"$log" || fail "the program did not take the signal"
[[ "$(tail -n 2 <<<"$log" | head -n 1)" == ">--> TARVOID SESSION TERMINATED ON: "* ]] ||
  fail "the log does not end with the closing banner: $(tail -n 5 <<<"$log")"
rm -f "$home/program.out"

say "removing the package keeps the user's folder"
sum=$(sha256sum "$folder/Data/TARVODB.GDB")
apt-get remove -y -q tarvoid >/dev/null
[ ! -e /usr/bin/tarvoid ] || fail "the program is still installed"
[ "$(sha256sum "$folder/Data/TARVODB.GDB")" = "$sum" ] || fail "removing the package changed the user's database"
[ -s "$folder/Data/TarvoDB.gdk" ] && [ -s "$folder/TarvoLog.log" ] || fail "removing the package lost the user's files"
