#!/bin/bash
# Takes docs/notification.png: the daily-reward reminder on a desktop, due
# three seconds after the game opens. Run it under a private X server and
# session bus, with a window manager and a notification server installed:
#   xvfb-run -a -s "-screen 0 1280x1000x24" dbus-run-session -- docs/notification.sh build/ci/spindrop
# (Debian: xvfb, dbus, openbox, notification-daemon, imagemagick, python3.)
set -eu
game=$(realpath "$1")
out=$(realpath "$(dirname "$0")")/notification.png
data=$(mktemp -d)
python3 - "$data" <<'PY'
import json, sys, time
# The schedule's fire time counts 100 ns ticks from the year 1, local time.
ticks = 621355968000000000 + int((time.time() - time.timezone + 3) * 1e7)
json.dump({"notifications": [{"id": 1, "channel": "channel_id", "title": "Ежедневная награда!",
    "text": "У Вас готова ежедневная награда. Не забудь её взять пока она не изчезла!",
    "largeIcon": "notification1icon", "fireTicks": ticks}]},
    open(sys.argv[1] + "/notifications.json", "w"), ensure_ascii=False)
PY
openbox >/dev/null 2>&1 & wm=$!
/usr/lib/notification-daemon/notification-daemon >/dev/null 2>&1 & daemon=$!
sleep 1
"$game" --data-dir "$data" >/dev/null 2>&1 & run=$!
sleep 6
import -window root "$data/desktop.png"
kill "$run" "$daemon" "$wm"
convert "$data/desktop.png" -crop 905x968+375+12 +repage -resize 720x "$out"
rm -rf "$data"
