#!/usr/bin/env bash
# At start the main window stands in the screen's top-left corner and the
# Layout page beside it: frame 238 px to the right, tops level. Both have
# fixed client areas; only the main window has a taskbar entry.
source "$(dirname "$0")/lib.sh"
need_display
start_app

read -r mx my < <(frame_origin "$main_window")
expect_eq "main window frame origin" "$mx,$my" "0,0"

read -r px py < <(frame_origin "$page_window")
expect_eq "page frame left - main frame left" $((px - mx)) 238
expect_eq "page frame top - main frame top" $((py - my)) 0

read -r _ _ pw ph < <(client_geometry "$page_window")
expect_eq "page client area" "${pw}x$ph" "541x575"

# The main window's client area holds the menu bar on top of the 235 x 555
# black area: find where the black begins in the left margin beside the
# photograph.
read -r _ _ mw mh < <(client_geometry "$main_window")
expect_eq "main client width" "$mw" 235
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"; stop_app' EXIT
import -window "$main_window" "$shot"
menu_height=$(convert "$shot" -crop "1x${mh}+1+0" +repage -depth 8 txt:- |
    awk -F'[:, ]+' '/#000000/ && row == "" { row = $2 } END { print row }')
[ -n "$menu_height" ] || fail "no black client area found in the main window"
echo "info: menu bar height $menu_height px"
[ "$menu_height" -gt 0 ] || fail "no menu bar above the client area"
expect_eq "main client height below the menu bar" $((mh - menu_height)) 555

page_state=$(xprop -id "$page_window" _NET_WM_STATE _NET_WM_WINDOW_TYPE)
echo "info: page window: $page_state"
if ! grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$page_state" &&
    ! grep -Eq '_NET_WM_WINDOW_TYPE_(UTILITY|TOOLBAR|MENU|SPLASH|DOCK)' <<<"$page_state"; then
    fail "page window would get a taskbar entry"
fi
echo "ok: page window has no taskbar entry"

main_state=$(xprop -id "$main_window" _NET_WM_STATE _NET_WM_WINDOW_TYPE)
echo "info: main window: $main_state"
grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$main_state" && fail "main window skips the taskbar"
grep -q '_NET_WM_WINDOW_TYPE_NORMAL' <<<"$main_state" || fail "main window is not a normal window"
echo "ok: main window has a taskbar entry"

# Nothing in the frame lets the user resize either window.
for w in "$main_window" "$page_window"; do
    hints=$(xprop -id "$w" WM_NORMAL_HINTS)
    minsize=$(sed -n 's/.*program specified minimum size: //p' <<<"$hints")
    maxsize=$(sed -n 's/.*program specified maximum size: //p' <<<"$hints")
    [ -n "$minsize" ] && [ "$minsize" = "$maxsize" ] || fail "window $w can be resized ($hints)"
done
echo "ok: both windows have a fixed size"
