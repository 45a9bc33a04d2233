#!/bin/sh
# Makes the picture of the main window that software centres show (doc/screenshot.png, named in the
# metainfo): the built program on a private Xvfb, on a data directory of a few sample notes, with the
# first note selected. Run it again after the window's look changes.
#
#   scripts/screenshot.sh [PROGRAM] [OUTPUT]
#
# PROGRAM defaults to build/release/src/quillbox (./run.sh builds it), OUTPUT to doc/screenshot.png.
# Needs the Debian packages xvfb, xdotool, x11-apps (xwd) and netpbm.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/src/quillbox}
output=${2:-$root/doc/screenshot.png}

for tool in Xvfb xdotool xwd xwdtopnm pnmtopng; do
    command -v "$tool" >/dev/null || {
        echo "screenshot.sh needs $tool (apt-get install xvfb xdotool x11-apps netpbm)" >&2
        exit 1
    }
done
[ -x "$program" ] || {
    echo "screenshot.sh: no program at $program; build it first (./run.sh)" >&2
    exit 1
}

work=$(mktemp -d)
server=
quillbox=
cleanup() {
    [ -n "$quillbox" ] && kill "$quillbox" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A note file: the format tag, the created and modified stamps, the subject, then the plain text
# after its "!" head. Lines end in CR LF.
note() {
    file=$1 created=$2 modified=$3 subject=$4
    shift 4
    {
        printf 'q01001\r\n%s\r\n%s\r\n%s\r\n!' "$created" "$modified" "$subject"
        first=yes
        for line in "$@"; do
            [ "$first" = yes ] || printf '\r\n'
            printf '%s' "$line"
            first=no
        done
    } >"$notes/$file.nte"
}

notes=$work/notes
mkdir -m 700 "$notes"
note quil0001 20260312091500 20260314174200 "Weekend groceries" \
    "Bread, butter, two dozen eggs" "Apples for the cake" "Coffee beans (the dark roast)" "" \
    "Pick up the parcel at the post office before noon."
note quil0002 20260301120000 20260301120000 "Dentist on Thursday, 10:30"
note quil0003 20260220080000 20260305193000 "Books to read" "The Left Hand of Darkness" "Middlemarch"
note quil0004 20260110150000 20260110150000 "Birthday present ideas for Anna"
note quil0005 20251202110000 20260228210000 "Bike: new chain and brake pads"
note quil0006 20251115090000 20251115090000 "Wi-Fi name in the summer house"
{
    printf '[Options]\r\nsound_on=no\r\nani_on=no\r\nhide_ani=no\r\nhide_start=no\r\nmin_start=no\r\n'
    printf 'min_tray=no\r\nlast_location=no\r\ndate_mode=0\r\n\r\n[Notes]\r\nsort_mode=0\r\n'
    for file in quil0001 quil0002 quil0003 quil0004 quil0005 quil0006; do
        printf 'note_filename=%s\r\n' "$file"
    done
} >"$notes/quillbox.ini"

# Xvfb writes its display number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 300 ] || {
        echo "screenshot.sh: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        exit 1
    }
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

mkdir -p "$work/home/.config" "$work/home/.local/share"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 ASAN_OPTIONS=detect_leaks=0 \
    "$program" --dir "$notes" >"$work/program.log" 2>&1 &
quillbox=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillbox$' | head -n 1) || {
    echo "screenshot.sh: the main window did not appear: $(cat "$work/program.log")" >&2
    exit 1
}
# The note list takes the keys, the first note is selected and shown; the splash and the
# list's filling are over by the time the window has had a moment.
sleep 2
xdotool key --window "$window" alt+i Home
sleep 1
xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng -compression 9 >"$work/screenshot.png"
mv "$work/screenshot.png" "$output"
echo "$output"
