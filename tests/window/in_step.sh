# The app's window played in step with a puppet, sourced by the window checks that do so once `window` names the
# app's window: the puppet says what is on the screen, and every wait and tap is done in both.
coproc puppet { QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/puppet" --size 800x480; }
pids+=("$puppet_PID")
# One line to the puppet, and its answer.
say() {
    echo "$1" >&"${puppet[1]}"
    read -r answer <&"${puppet[0]}"
}
# The same time on the puppet's clock and, a quarter more, on the window's.
wait_both() {
    say "wait $1"
    sleep "$(awk -v ms="$1" 'BEGIN { print ms * 1.25 / 1000 }')"
}
# A tap at the point, in both.
tap() {
    say "press $1 $2"
    say "release $1 $2"
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.05 mouseup 1
}
# The back key, in both.
back() {
    say "key back"
    xdotool key --window "$window" Escape
}
# Sets x and y to where the puppet sees a press land on the object; ends the check when nothing there takes one.
spot() {
    say "spot movie.$1"
    [ "$answer" != null ] || { echo "$1 takes no tap" >&2; exit 1; }
    read -r x y <<<"$(echo "$answer" | tr -d '[],' | awk '{ printf "%d %d", $1, $2 }')"
}
