// SPDX-License-Identifier: MIT
// window-watch: starts a program that opens one X window and times it from outside, as a player
// sees it: when the window's first pixels arrive, when it shows the loading veil (a picture
// white all over), when the board after it, when the intro's pictures end, its CPU time and
// wakeups over an idle stretch, its resident memory, and how long it takes from the close
// button (WM_DELETE_WINDOW, as a window manager sends it) to the end of the process.
//
//   window-watch [--settle S] [--idle S] -- PROGRAM ARGS...
//
// Prints one line of key=value pairs: width and height of the window; first_ms, veil_ms,
// board_ms and intro_end_ms after the exec (-1 for a picture that never came: the minimal
// program shows only the first); cpu_pct of one core, wakeups_per_s (voluntary switches of all
// its threads: the program asleep and woken) and preempted_per_s (involuntary ones: the machine
// taking the core away, which says more of the machine's load than of the program) over the
// idle stretch, which starts `settle` seconds (default 2) after the exec and lasts `idle`
// seconds (default 20); rss_kib at its end, close_ms from the close request to the end, and
// status. Drawings less than 5 ms apart are one picture. Until the board is found each picture
// is read back from the server to tell what it shows, which delays the watch by a little.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The loading veil is white all over but for its line of text; the board, white too under its
// grid and digits, is well below.
constexpr double kVeilWhite = 0.95;

double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Usage {
    unsigned long long cpuNs = 0;
    unsigned long long voluntary = 0;
    unsigned long long involuntary = 0;
};

using ThreadUsage = std::map<std::string, Usage>;

// Per thread: time on a CPU (schedstat) and context switches (status).
ThreadUsage readUsage(pid_t pid) {
    ThreadUsage usage;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return usage;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const std::string task = tasks + "/" + entry->d_name;
        Usage& thread = usage[entry->d_name];
        std::ifstream schedstat(task + "/schedstat");
        schedstat >> thread.cpuNs;
        std::ifstream status(task + "/status");
        std::string line;
        while (std::getline(status, line)) {
            const unsigned long long count =
                std::strtoull(line.c_str() + line.find(':') + 1, nullptr, 10);
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) thread.voluntary += count;
            if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) thread.involuntary += count;
        }
    }
    closedir(dir);
    return usage;
}

// What all threads used since `start`, threads that ended on the way counted to their last
// reading: the readings come every 100 ms.
class UsageSince {
public:
    UsageSince(pid_t watched) : pid(watched), start(readUsage(watched)), last(start) {}
    void sample() {
        for (const auto& [thread, usage] : readUsage(pid)) last[thread] = usage;
    }
    Usage total() const {
        Usage sum;
        for (const auto& [thread, usage] : last) {
            const auto before = start.find(thread);
            const Usage base = before == start.end() ? Usage{} : before->second;
            sum.cpuNs += usage.cpuNs - base.cpuNs;
            sum.voluntary += usage.voluntary - base.voluntary;
            sum.involuntary += usage.involuntary - base.involuntary;
        }
        return sum;
    }

private:
    pid_t pid;
    ThreadUsage start;
    ThreadUsage last;
};

long readRssKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

class Watch {
public:
    explicit Watch(Display* x) : display(x) {
        XDamageQueryExtension(display, &damageEvent, &damageError);
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
    }

    // Handles the X events that arrive until `untilMs`.
    void pump(double untilMs) {
        for (;;) {
            while (XPending(display)) handle();
            const double left = untilMs - nowMs();
            if (left <= 0) return;
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left) + 1);
        }
    }

    // Asks the program's window to close, as a window manager's close button does.
    bool requestClose() {
        if (window == 0) return false;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        return true;
    }

    struct Picture {
        double atMs;        // after the exec
        double whiteShare;  // of its pixels, while it was read back; -1 when it was not
    };
    double startMs = 0;
    std::vector<Picture> pictures;
    int width = 0, height = 0;
    bool boardSeen = false;  // past it, pictures are no longer read back

private:
    void handle() {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify &&
            event.xcreatewindow.parent == DefaultRootWindow(display)) {
            // Watched from its creation, so that no drawing slips past between map and watch.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.drawable == window) {
                const double at = nowMs() - startMs;
                // A present can reach the window as two drawings.
                if (pictures.empty() || at > pictures.back().atMs + 5) pictures.push_back({at, -1});
                if (!boardSeen) readBack(pictures.back());
            }
            XDamageSubtract(display, damage.damage, None, None);
        } else if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) {
            window = event.xmap.window;  // the program's window is the one it shows
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, window, &attributes)) {
                width = attributes.width;
                height = attributes.height;
            }
        } else if ((event.type == UnmapNotify && event.xunmap.window == window) ||
                   (event.type == DestroyNotify && event.xdestroywindow.window == window)) {
            window = 0;
        }
    }

    // What share of the window is white: the loading veil is, the board is not.
    void readBack(Picture& picture) {
        if (width <= 0 || height <= 0) return;
        XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
        if (!image) return;
        long white = 0;
        for (int y = 0; y < height; y += 2)
            for (int x = 0; x < width; x += 2)
                if ((XGetPixel(image, x, y) & 0xf0f0f0) == 0xf0f0f0) ++white;
        XDestroyImage(image);
        picture.whiteShare = static_cast<double>(white) / (((width + 1) / 2) * ((height + 1) / 2));
        const bool veilSeen = std::any_of(pictures.begin(), pictures.end(), [](const Picture& p) {
            return p.whiteShare > kVeilWhite;
        });
        if (veilSeen && picture.whiteShare >= 0 && picture.whiteShare <= kVeilWhite)
            boardSeen = true;
    }

    Display* display;
    int damageEvent = 0;
    int damageError = 0;
    Window window = 0;
};

}  // namespace

int main(int argc, char** argv) {
    double settle = 2, idle = 20;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
        if (first + 1 >= argc) break;
        if (std::strcmp(argv[first], "--settle") == 0) settle = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--idle") == 0) idle = std::atof(argv[++first]);
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: window-watch [--settle S] [--idle S] -- PROGRAM ARGS...\n");
        return 2;
    }
    // A window may go between our noticing it and asking about it; that is no reason to stop.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window-watch: no display\n");
        return 1;
    }
    Watch watch(display);
    watch.startMs = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    watch.pump(watch.startMs + settle * 1000);
    UsageSince stretch(child);
    const double idleEnd = nowMs() + idle * 1000;
    while (nowMs() < idleEnd) {
        watch.pump(std::min(idleEnd, nowMs() + 100));
        stretch.sample();
    }
    const Usage used = stretch.total();
    const long rss = readRssKib(child);
    int status = 0;
    double closeMs = -1;
    const double closeAt = nowMs();
    if (watch.requestClose()) {
        waitpid(child, &status, 0);
        closeMs = nowMs() - closeAt;
    } else {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    // The first pixels; the veil, the first picture white all over; the board, the first after
    // it that is not; the intro's end, the last picture before the first pause of a quarter
    // of a second after the board, when the game has nothing more to animate.
    const auto& pictures = watch.pictures;
    double firstMs = pictures.empty() ? -1 : pictures.front().atMs;
    double veilMs = -1, boardMs = -1, introEndMs = -1;
    size_t i = 0;
    while (i < pictures.size() && !(pictures[i].whiteShare > kVeilWhite)) ++i;
    if (i < pictures.size()) veilMs = pictures[i].atMs;
    while (i < pictures.size() &&
           !(pictures[i].whiteShare >= 0 && pictures[i].whiteShare <= kVeilWhite))
        ++i;
    if (i < pictures.size()) {
        boardMs = pictures[i].atMs;
        while (i + 1 < pictures.size() && pictures[i + 1].atMs - pictures[i].atMs < 250) ++i;
        introEndMs = pictures[i].atMs;
    }
    std::printf(
        "width=%d height=%d first_ms=%.2f veil_ms=%.2f board_ms=%.2f intro_end_ms=%.2f "
        "cpu_pct=%.4f wakeups_per_s=%.2f preempted_per_s=%.2f rss_kib=%ld close_ms=%.2f "
        "status=%d\n",
        watch.width, watch.height, firstMs, veilMs, boardMs, introEndMs,
        100.0 * used.cpuNs / (idle * 1e9), used.voluntary / idle, used.involuntary / idle, rss,
        closeMs, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    if (std::getenv("WATCH_PICTURES"))
        for (const auto& picture : pictures)
            std::fprintf(stderr, "%.2f(%.2f) ", picture.atMs, picture.whiteShare);
    XCloseDisplay(display);
    return 0;
}
