// SPDX-License-Identifier: MIT
// resize-watch: starts a program that opens one X window, lets it settle (the window is the one
// that carries the program's _NET_WM_PID, with or without a window manager), then resizes the
// window with xdotool, as a player dragging its corner would end up, and times from outside
// how long the window takes to show a picture at its new size.
//
//   resize-watch [--settle S] [--rounds N] SMALL LARGE -- PROGRAM ARGS...
//
// SMALL and LARGE are sizes WIDTHxHEIGHT; the program is expected to open its window at
// SMALL, and moves it to the screen's corner first. Each of the N rounds (default 5) resizes it to
// LARGE and back to SMALL. Prints one line a resize: to=WIDTHxHEIGHT; asked_ms from xdotool's start
// to the window's new size, which counts the tool's own start and its round trips to the server;
// first_ms from the window's new size (the server's ConfigureNotify, as the program gets it too) to
// its first whole picture (drawings less than 5 ms apart that cover nine tenths of the window),
// last_ms to the last whole picture before a pause of kQuietMs, and pictures, how many whole ones
// came. A window that shows a stretched picture at once and its sharp one later has a small
// first_ms and a larger last_ms.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// A window at rest draws no whole picture for this long; a small one (the clock's second)
// does not count.
constexpr double kQuietMs = 500;
// A resize that brings no whole picture at all gives up after this.
constexpr double kGiveUpMs = 5000;

double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Size {
    int width = 0, height = 0;
};

bool parseSize(const char* text, Size& size) {
    return std::sscanf(text, "%dx%d", &size.width, &size.height) == 2 && size.width > 0 &&
           size.height > 0;
}

class Watch {
public:
    explicit Watch(Display* x) : display(x) {
        XDamageQueryExtension(display, &damageEvent, &damageError);
        pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    }

    // The shown window of process `pid` (its _NET_WM_PID), anywhere in the tree, so that it is
    // found inside a window manager's frame too; from then on its size and drawings are watched.
    bool find(pid_t pid) {
        window = search(DefaultRootWindow(display), pid);
        if (window == 0) return false;
        XSelectInput(display, window, StructureNotifyMask);
        XDamageCreate(display, window, XDamageReportRawRectangles);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes))
            current = {attributes.width, attributes.height};
        XSync(display, False);
        return true;
    }

    void pump(double untilMs) {
        for (;;) {
            while (XPending(display)) handle();
            const double left = untilMs - nowMs();
            if (left <= 0) return;
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left) + 1);
        }
    }

    // Resizes the window with xdotool and waits for its pictures at the new size.
    bool resize(const Size& to, double& askedMs, double& firstMs, double& lastMs, int& pictures) {
        if (window == 0) return false;
        sizedAt = -1;
        wanted = to;
        askedMs = firstMs = lastMs = -1;
        pictures = 0;
        firstWholeAt = wholeAt = -1;
        wholeCount = 0;
        const double start = nowMs();
        const pid_t tool = fork();
        if (tool == 0) {
            const std::string id = std::to_string(window);
            const std::string width = std::to_string(to.width);
            const std::string height = std::to_string(to.height);
            execlp("xdotool", "xdotool", "windowsize", id.c_str(), width.c_str(), height.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        double quietFrom = start;
        for (;;) {
            pump(nowMs() + 10);
            const double now = nowMs();
            if (wholeAt > quietFrom) quietFrom = wholeAt;
            if (firstWholeAt >= 0 && now - quietFrom > kQuietMs) break;
            if (now - start > kGiveUpMs) break;
        }
        int status = 0;
        waitpid(tool, &status, 0);
        if (sizedAt < 0 || firstWholeAt < 0) return false;
        askedMs = sizedAt - start;
        firstMs = firstWholeAt - sizedAt;
        lastMs = wholeAt - sizedAt;
        pictures = wholeCount;
        return true;
    }

    // To the screen's top left corner, so that the large size is all on the screen: what is
    // off it is never drawn, and a picture there would not be whole.
    void moveToCorner() {
        if (window == 0) return;
        XMoveWindow(display, window, 0, 0);
        XFlush(display);
        pump(nowMs() + 500);
    }

    Window window = 0;

private:
    Window search(Window under, pid_t pid) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* value = nullptr;
        XWindowAttributes attributes;
        if (XGetWindowProperty(display, under, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &value) == Success &&
            value) {
            const bool ours = format == 32 && count == 1 &&
                              static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid;
            XFree(value);
            if (ours && XGetWindowAttributes(display, under, &attributes) &&
                attributes.map_state == IsViewable)
                return under;
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int childCount = 0;
        if (!XQueryTree(display, under, &root, &parent, &children, &childCount)) return 0;
        Window found = 0;
        for (unsigned int i = 0; i < childCount && found == 0; ++i)
            found = search(children[i], pid);
        if (children) XFree(children);
        return found;
    }

    void handle() {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ConfigureNotify && event.xconfigure.window == window) {
            current = {event.xconfigure.width, event.xconfigure.height};
            if (sizedAt < 0 && current.width == wanted.width && current.height == wanted.height) {
                sizedAt = nowMs();
                firstWholeAt = -1;
                pictureArea = 0;
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.drawable == window && sizedAt >= 0) noteDrawing(damage.area);
            XDamageSubtract(display, damage.damage, None, None);
        }
    }

    // Drawings less than 5 ms apart are one picture; a picture is whole once it has covered
    // nine tenths of the window.
    void noteDrawing(const XRectangle& area) {
        const double at = nowMs();
        if (std::getenv("WATCH_DRAWINGS"))
            std::fprintf(stderr, "%.2f %dx%d+%d+%d\n", at - sizedAt, area.width, area.height,
                         area.x, area.y);
        if (at > lastDrawingAt + 5) pictureArea = 0;
        lastDrawingAt = at;
        const bool wasWhole = pictureArea >= 0.9 * current.width * current.height;
        pictureArea += static_cast<double>(area.width) * area.height;
        if (wasWhole || pictureArea < 0.9 * current.width * current.height) return;
        if (firstWholeAt < 0) firstWholeAt = at;
        wholeAt = at;
        ++wholeCount;
    }

    Display* display;
    Atom pidAtom = None;
    int damageEvent = 0;
    int damageError = 0;
    Size current, wanted;
    double sizedAt = -1;
    double firstWholeAt = -1;
    double wholeAt = -1;
    int wholeCount = 0;
    double lastDrawingAt = -1e9;
    double pictureArea = 0;
};

}  // namespace

int main(int argc, char** argv) {
    double settle = 5;
    int rounds = 5;
    Size small, large;
    int first = 1;
    int sizesRead = 0;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
        if (std::strcmp(argv[first], "--settle") == 0 && first + 1 < argc)
            settle = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--rounds") == 0 && first + 1 < argc)
            rounds = std::atoi(argv[++first]);
        else if (sizesRead < 2 && parseSize(argv[first], sizesRead == 0 ? small : large))
            ++sizesRead;
        else break;
    }
    if (first >= argc || sizesRead != 2 || rounds < 1) {
        std::fprintf(stderr,
                     "usage: resize-watch [--settle S] [--rounds N] SMALL LARGE -- PROGRAM "
                     "ARGS...\n");
        return 2;
    }
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "resize-watch: no display\n");
        return 1;
    }
    Watch watch(display);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    watch.pump(nowMs() + settle * 1000);
    if (!watch.find(child)) {
        std::fprintf(stderr, "resize-watch: the program showed no window\n");
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return 1;
    }
    watch.moveToCorner();
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const Size& to : {large, small}) {
            double askedMs = -1, firstMs = -1, lastMs = -1;
            int pictures = 0;
            if (!watch.resize(to, askedMs, firstMs, lastMs, pictures)) ++failed;
            std::printf("to=%dx%d asked_ms=%.2f first_ms=%.2f last_ms=%.2f pictures=%d\n", to.width,
                        to.height, askedMs, firstMs, lastMs, pictures);
        }
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    return failed == 0 ? 0 : 1;
}
