// SPDX-License-Identifier: MIT
// window-watch: starts a program that opens one X window and times it from outside, as a player
// sees it: when the window's first pixels arrive, when its second picture arrives, its CPU time
// and wakeups over an idle stretch, its resident memory, and how long it takes from the close
// button (WM_DELETE_WINDOW, as a window manager sends it) to the end of the process.
//
//   window-watch [--settle S] [--idle S] -- PROGRAM ARGS...
//
// Prints one line of key=value pairs: first_ms and second_ms after the exec (the first picture,
// and the next one that comes more than 5 ms later, which is the game's board), cpu_pct of one
// core and wakeups_per_s (voluntary and involuntary switches of all its threads) over the idle
// stretch, which starts `settle` seconds (default 2) after the exec and lasts `idle` seconds
// (default 20), rss_kib at its end, close_ms from the close request to the end, and status.
#include <X11/Xlib.h>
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

double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Usage {
    unsigned long long cpuNs = 0;
    unsigned long long switches = 0;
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
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                thread.switches += std::strtoull(line.c_str() + line.find(':') + 1, nullptr, 10);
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
            sum.switches += usage.switches - base.switches;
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

    double startMs = 0;
    std::vector<double> pictures;  // when each picture arrived, ms after the exec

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
            if (damage.drawable == window) pictures.push_back(nowMs() - startMs);
            XDamageSubtract(display, damage.damage, None, None);
        } else if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) {
            window = event.xmap.window;  // the program's window is the one it shows
        } else if ((event.type == UnmapNotify && event.xunmap.window == window) ||
                   (event.type == DestroyNotify && event.xdestroywindow.window == window)) {
            window = 0;
        }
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
    // A present can reach the window as two drawings; the next picture is the next frame's.
    double firstMs = -1, secondMs = -1;
    for (double t : watch.pictures) {
        if (firstMs < 0) firstMs = t;
        else if (secondMs < 0 && t > firstMs + 5) secondMs = t;
    }
    std::printf(
        "first_ms=%.2f second_ms=%.2f cpu_pct=%.4f wakeups_per_s=%.2f rss_kib=%ld "
        "close_ms=%.2f status=%d\n",
        firstMs, secondMs, 100.0 * used.cpuNs / (idle * 1e9), used.switches / idle, rss, closeMs,
        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    if (std::getenv("WATCH_PICTURES"))
        for (double t : watch.pictures) std::fprintf(stderr, "%.2f ", t);
    XCloseDisplay(display);
    return 0;
}
