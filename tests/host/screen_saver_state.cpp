// SPDX-License-Identifier: MIT
// morvane-screen-saver: what the X server's screen saver is doing, for the window tests.
//   morvane-screen-saver state    prints "on" or "off" and the idle time in ms ("off 5003")
//   morvane-screen-saver window   maps a window named "other" and keeps it until killed
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "morvane-screen-saver: cannot open the display\n");
        return 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "window") == 0) {
        Window other =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 200, 0, 0, 0);
        XStoreName(display, other, "other");
        XMapRaised(display, other);
        XSync(display, False);
        for (;;) pause();
    }
    if (argc != 2 || std::strcmp(argv[1], "state") != 0) {
        std::fprintf(stderr, "usage: morvane-screen-saver state | window\n");
        return 2;
    }
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info || !XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) {
        std::fprintf(stderr, "morvane-screen-saver: no screen-saver extension\n");
        return 1;
    }
    std::printf("%s %lu\n", info->state == ScreenSaverOn ? "on" : "off", info->idle);
    XFree(info);
    XCloseDisplay(display);
    return 0;
}
