# Read by a test's shell line with `.`: opens an X11 display of the test's own, gone with the shell, with a screen of
# $screen (WxH) or the server's own. 77 says that the server could not start, or died before the line was over, and
# the test then skips. The server listens only in the abstract space, where a name is taken whole or not at all: one
# that starts beside it and loses the race for a number cannot remove a socket file of the other's. Its number is
# trusted once the socket of that display is the server's own. A desktop also has a message bus, which this one lacks:
# the search for it would leak inside libdbus.

rm -f display
Xvfb -displayfd 1 -nolisten tcp -nolisten unix -noreset ${screen:+-screen 0 "${screen}x24"} >display &
server=$!
trap 'status=$?; kill -0 $server 2>/dev/null || exit 77; kill $server; exit $status' EXIT

# Whether the display's socket is open in the server and listening, and the server answers on it.
ownsTheDisplay() {
    sockets=$(awk -v name="@/tmp/.X11-unix/X$number" '$8 == name && $4 == "00010000" { print $7 }' /proc/net/unix)
    [ -n "$sockets" ] || return 1
    for socket in $sockets; do
        ls -l /proc/$server/fd 2>/dev/null | grep -q "socket:\[$socket\]" || return 1
    done
    DISPLAY=:$number xprop -root >/dev/null 2>&1
}

waited=0
until [ -s display ] || ! kill -0 $server 2>/dev/null || [ $((waited += 1)) -gt 300 ]; do sleep 0.1; done
number=$(tr -dc 0-9 <display)
[ -n "$number" ] || exit 77
until ownsTheDisplay || ! kill -0 $server 2>/dev/null || [ $((waited += 1)) -gt 300 ]; do sleep 0.1; done
ownsTheDisplay || exit 77

export DISPLAY=:$number SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY SDL_VIDEO_X11_WMCLASS SDL_VIDEO_WAYLAND_WMCLASS
