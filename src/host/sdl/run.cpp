// SPDX-License-Identifier: MIT
// The desktop host's main loop: events, one paced frame, the background, the end.
#include "host/sdl/run.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/game_app.h"
#include "host/headless/host.h"
#include "host/session/recording.h"
#include "host/sdl/display_loss.h"
#include "host/sdl/events.h"
#include "host/sdl/idle_wait.h"
#include "host/sdl/mixer_output.h"
#include "host/sdl/pacing.h"
#include "host/sdl/screen_saver.h"
#include "host/sdl/single_instance.h"
#include "host/sdl/video_start.h"
#include "host/sdl/window.h"
#include "platform/folders.h"
#include "platform/frame_loop.h"
#include "play/puzzle_import.h"

namespace desktop {
namespace {

// How long a second start waits for a first one that is still opening its window, and then
// for it to take the request.
constexpr int kRaisePatienceMillis = 3000;
constexpr int kAnswerPatienceMillis = 5000;
// How long a start waits for the folder of a game that may be ending, and how often it looks.
constexpr int kClosingPatienceMillis = 250;
constexpr int kClaimRetryMillis = 10;
// How long the end waits for the sound thread: it pauses the device and returns at once,
// unless it is in the middle of opening or closing it.
constexpr int kSoundEndPatienceMillis = 3000;

volatile std::sig_atomic_t endSignal = 0;
// Written by the signal handler, so that a loop asleep in its idle wait wakes at once.
int endSignalPipe[2] = {-1, -1};

void noteEndSignal(int signal) {
    endSignal = signal;
    const int saved = errno;
    if (endSignalPipe[1] >= 0) {
        ssize_t written = write(endSignalPipe[1], "!", 1);
        (void)written;
    }
    errno = saved;
}

// SIGINT, SIGTERM and SIGHUP end the game as the close button does, so it saves.
void catchEndSignals() {
    if (endSignalPipe[0] < 0 && pipe2(endSignalPipe, O_NONBLOCK | O_CLOEXEC) != 0)
        endSignalPipe[0] = endSignalPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = noteEndSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

uint64_t nowMicros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000;
}

void sleepMicros(uint64_t micros) {
    timespec pause{static_cast<time_t>(micros / 1000000),
                   static_cast<long>(micros % 1000000) * 1000};
    // A signal cuts the sleep short; the loop then sees it at once.
    nanosleep(&pause, nullptr);
}

// The second start: the running game raises its window, and opens the puzzle when one is
// given, as a paste into it would; this one ends. False when it did not take the request.
bool handOverToRunningGame(const std::string& folder, const play::Givens* puzzle) {
    const std::string line = puzzle ? play::givensLine(*puzzle) : std::string();
    if (!SingleInstance::askToRaise(folder, kRaisePatienceMillis, kAnswerPatienceMillis, line,
                                    &endSignal))
        return false;
    std::printf(puzzle ? "morvane: already running with the data folder '%s'; the puzzle "
                         "went to its window\n"
                       : "morvane: already running with the data folder '%s'; raised its "
                         "window\n",
                folder.c_str());
    return true;
}

// The folder's lock. A game that is closing holds the folder for the moment of its saves: a
// start right after the close finds it free a little later, and must not ask the closing game
// to raise.
SingleInstance::Claim claimFolder(SingleInstance& instance, const std::string& folder,
                                  std::string& error) {
    SingleInstance::Claim claim = instance.claim(folder, error);
    for (int waited = 0; claim == SingleInstance::Claim::HeldByAnother &&
                         waited < kClosingPatienceMillis && endSignal == 0;
         waited += kClaimRetryMillis) {
        sleepMicros(kClaimRetryMillis * 1000);
        claim = instance.claim(folder, error);
    }
    return claim;
}

class DesktopRun {
public:
    DesktopRun(const Options& chosen, SingleInstance& running, std::unique_ptr<app::GameApp> made)
        : options(chosen),
          instance(running),
          window(chosen.scale, chosen.fullScreen),
          game(made.get()),
          loop(std::move(made), &sound, static_cast<uint32_t>(nowMicros() / 1000)),
          startTick(platform::tickCount(game->modules.clock)) {
        puzzles.bringIn = [this](const play::Givens* givens, const std::string& reason) {
            recorder.noteImport(givens);
            game->requestImport(givens, reason);
        };
        puzzles.givensLine = [this]() {
            if (game->game.gameReady == 0) return std::string();
            return play::givensLine(play::gameGivens(game->game));
        };
        events.puzzles = &puzzles;
    }

    // The recording, when asked for, starts before the game reads its files.
    bool start(const platform::CommandLine& commandLine, const play::Givens* puzzle,
               std::string& error) {
        if (!options.recordPath.empty()) {
            if (!recorder.open(options.recordPath, startTick, error)) return false;
            loop.setObserver(&recorder);
        }
        // The logo already loads at the scale the window will show.
        loop.setDisplayScale(window.startDrawScale());
        loop.setDrawOnlyChanges(true);
        if (!loop.start(window, commandLine, error)) return false;
        saveOnLostDisplay(&saveInEmergency, this);
        recorder.setPlainFrameMillis(headless::frameMillis(loop.framework().frameRateCap));
        if (puzzle) puzzles.bringIn(puzzle, "");
        return true;
    }
    // After run(): the game could not write its save files at the end (it has said why).
    bool exitSaveFailed() const { return loop.exitSaveFailed(); }
    bool soundStarted() const { return sound.started(); }
    // Once the saves are on disk and the folder is free: the sound thread done before the
    // process ends (see MixerOutput::awaitThreadEnd).
    void letSoundEnd() {
        sound.close();
        sound.awaitThreadEnd(kSoundEndPatienceMillis);
    }

    // Frames at the game's pace while they are due; while none is, one sleep until input, the
    // game's next change or a signal. Input that arrives in a pause is taken at once and acted
    // on by the next frame when its turn comes. --frames counts the frame periods that passed
    // without a due frame as frames.
    void run() {
        uint64_t now = nowMicros();
        FramePacer pacer(loop.framework().frameRateCap, loop.framework().yieldEveryFrame, now);
        clockMark = now;
        idle.watchWindowSystem(SDL_GetWindowFromID(window.id()));
        idle.watch(endSignalPipe[0]);
        idle.watch(instance.raiseRequests());
        framePeriodMillis = std::max(static_cast<int>((pacer.period() + 999) / 1000), 1);
        int64_t framesRun = 0;
        uint64_t idleMicros = 0;
        auto framesCounted = [&]() -> int64_t {
            return framesRun +
                   static_cast<int64_t>(pacer.period() > 0 ? idleMicros / pacer.period() : 0);
        };
        bool cameToNothing = false;
        while (!shouldEnd()) {
            // A wait whose time simply ran out brought nothing to take: the pump before it left
            // no event behind, and nothing it watched was written to.
            if (!cameToNothing) takeEvents(pacer);
            cameToNothing = false;
            if (shouldEnd()) break;
            if (loop.isSuspended()) {
                loop.step(takeElapsedMillis(clockMark, nowMicros()));
                rest(-1);
                continue;
            }
            // A window resized across a scale: the pictures load anew and a frame is due.
            window.matchDrawScale(loop);
            loop.passTime(takeElapsedMillis(clockMark, nowMicros()));
            now = nowMicros();
            const uint64_t paceLeft = pacer.nextFrameAt() > now ? pacer.nextFrameAt() - now : 0;
            if (loop.frameDue()) {
                if (paceLeft > 0) {
                    // The pause between frames also ends at a close or a signal, which then
                    // need not wait for the next frame's turn.
                    cameToNothing = !rest(static_cast<int>((paceLeft + 999) / 1000));
                    continue;
                }
                if (loop.step(0) && ++framesRun == 1) afterFirstPicture();
                if (options.frames >= 0 && framesCounted() >= options.frames) break;
                pacer.sleepAfterFrame(nowMicros());
                continue;
            }
            // A millisecond more than the game asks: the clocks count whole milliseconds, and a
            // wake a fraction early would find nothing due yet and sleep once more.
            const int64_t untilDue = loop.millisUntilDue();
            // -1: nothing changes until input, a raise request or a signal wakes the loop.
            int64_t waitMillis =
                untilDue < 0
                    ? -1
                    : std::max<int64_t>(untilDue + 1, static_cast<int64_t>(paceLeft / 1000));
            // A frame whose picture is not shown before the next one (the frame that brings the
            // clock's second) waits a frame period more, for the frame that shows what it
            // changed, and then runs at its own time on the clock, right before that one.
            uint64_t unseenAt = 0;
            if (waitMillis >= 0 && pacer.period() > 0 && loop.isNextFrameUnseen()) {
                unseenAt = now + static_cast<uint64_t>(waitMillis) * 1000;
                waitMillis += framePeriodMillis;
            }
            if (options.frames >= 0 && pacer.period() > 0) {
                const int64_t framesLeftMillis = (options.frames - framesCounted()) *
                                                     static_cast<int64_t>(pacer.period()) / 1000 +
                                                 1;
                waitMillis = waitMillis < 0 ? framesLeftMillis
                                            : std::min<int64_t>(waitMillis, framesLeftMillis);
            }
            cameToNothing = !rest(static_cast<int>(std::min<int64_t>(waitMillis, INT_MAX)));
            const uint64_t woke = nowMicros();
            const bool unseenOwed = unseenAt != 0 && woke >= unseenAt;
            idleMicros += (unseenOwed ? unseenAt : woke) - now;
            if (options.frames >= 0 && framesCounted() >= options.frames) break;
            if (unseenOwed) {
                // Before any input that woke the loop, as it would have run before it came.
                loop.passTime(takeElapsedMillis(clockMark, unseenAt));
                pacer.restart(unseenAt);
                loop.step(0);
                ++framesRun;
                pacer.sleepAfterFrame(unseenAt);
                if (options.frames >= 0 && framesCounted() >= options.frames) break;
            }
            // The last frame is a period or more behind: a frame that is due now runs at once.
            if (woke > pacer.nextFrameAt()) pacer.restart(woke);
        }
        loop.finish();
        recorder.close();
        stopSavingOnLostDisplay();
    }

private:
    // The display is gone: the exit's saves, without the window, which cannot be closed.
    static bool saveInEmergency(void* context) {
        platform::Application* game = static_cast<DesktopRun*>(context)->loop.application();
        if (game == nullptr) return true;  // the orderly end has saved already
        game->onAppExit();
        return !game->hasExitSaveFailed();
    }

    bool shouldEnd() const {
        return !loop.isRunning() || events.closeRequested || endSignal != 0 || options.frames == 0;
    }

    // The background follows each event at once: the click that brings the window to the front
    // comes right after its focus and must find the game resumed, its queue already cleared of
    // what came in the background, or the resume would drop the click with it.
    void takeEvents(FramePacer& pacer) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            handleEvent(event, loop, window, events);
            followBackground(pacer);
        }
        const SingleInstance::Requests requests = instance.takeRequests();
        raiseTaken = requests.raise;
        if (raiseTaken) window.raise();
        if (!requests.puzzle.empty()) takeSentPuzzle(puzzles, requests.puzzle.c_str());
        followBackground(pacer);
    }

    void followBackground(FramePacer& pacer) {
        if (events.inBackground() && !loop.isSuspended()) {
            loop.suspend();
            keepAwakeInForeground(false);
        } else if (!events.inBackground() && loop.isSuspended()) {
            // The time up to now passed in the background: the game's clock does not see it.
            loop.step(takeElapsedMillis(clockMark, nowMicros()));
            loop.resume();
            keepAwakeInForeground(true);
            pacer.restart(nowMicros());
        }
    }

    // What the window needs but its first pixels need not wait for: the icon, and the screen
    // saver kept off, which on a desktop is a message to the session and its answer.
    void afterFirstPicture() {
        window.setIcon();
        keepAwakeInForeground(!events.inBackground());
    }

    // One idle wait of up to `millis` (-1: no limit). Right after a raise request the FIFO may
    // still hold more than one read of it takes, from a writer that does not stop: for one frame
    // period it does not wake the loop, so such a writer costs one read a frame, as it does while
    // frames run, and never a busy loop. False when the time ran out and nothing came.
    bool rest(int millis) {
        if (raiseTaken) {
            raiseTaken = false;
            const int capped = millis < 0 ? framePeriodMillis : std::min(millis, framePeriodMillis);
            idle.wait(capped, instance.raiseRequests());
            drainEndSignalPipe();
            return true;  // the FIFO went unwatched: it must be looked at
        }
        const bool came = idle.wait(millis);
        if (came) drainEndSignalPipe();
        return came;
    }

    static void drainEndSignalPipe() {
        char bytes[16];
        while (endSignalPipe[0] >= 0 && read(endSignalPipe[0], bytes, sizeof bytes) > 0) {}
    }

    // The screen saver stays off while the game is in front, if the game asks; in the
    // background it is the desktop's again.
    void keepAwakeInForeground(bool inFront) {
        holdScreenSaverOff(SDL_GetWindowFromID(window.id()),
                           inFront && loop.framework().keepDeviceAwake);
    }

    const Options& options;
    SingleInstance& instance;
    IdleWait idle;
    MixerOutput sound;                   // outlives the loop, whose game plays through it
    DesktopWindow window;                // likewise
    headless::SessionRecorder recorder;  // likewise, as the loop reports to it
    PuzzleDesk puzzles;
    EventState events;
    app::GameApp* game;  // owned by the loop; the puzzles go to it
    platform::FrameLoop loop;
    uint32_t startTick;
    uint64_t clockMark = 0;
    bool raiseTaken = false;     // the last look at the FIFO found a request
    int framePeriodMillis = 34;  // set from the game's frame-rate cap when the run starts
};

}  // namespace

int runDesktop(const Options& options, const platform::CommandLine& commandLine,
               const play::Givens* puzzle) {
    // From the first moment on, a signal ends the game as the close button does: one that comes
    // while the window opens or the files load ends the run orderly, and it saves.
    catchEndSignals();
    const std::string& folder = platform::dataFolder();
    SingleInstance instance;
    std::string error;
    SingleInstance::Claim claim = claimFolder(instance, folder, error);
    if (claim == SingleInstance::Claim::HeldByAnother && endSignal == 0) {
        if (handOverToRunningGame(folder, puzzle) || endSignal != 0) return kExitOk;
        // No answer: a game that was closing may have let the folder go since.
        claim = claimFolder(instance, folder, error);
        if (claim == SingleInstance::Claim::HeldByAnother) {
            std::fprintf(stderr,
                         "morvane: another morvane holds the data folder '%s' but does not "
                         "answer%s\n",
                         folder.c_str(), puzzle ? "; the puzzle did not reach it" : "");
            return kExitFailed;
        }
    }
    switch (claim) {
    case SingleInstance::Claim::Ours: break;
    case SingleInstance::Claim::HeldByAnother: return kExitOk;  // a signal came: nothing began
    case SingleInstance::Claim::Refused:
        std::fprintf(stderr, "morvane: %s; not starting\n", error.c_str());
        return kExitFailed;
    case SingleInstance::Claim::Unraisable:
        std::fprintf(stderr,
                     "morvane: %s; the data folder stays locked, but a second start cannot raise "
                     "this window\n",
                     error.c_str());
        break;
    case SingleInstance::Claim::Failed:
        std::fprintf(stderr, "morvane: %s; a second start will not find this one\n", error.c_str());
        break;
    }
    // Ended before anything started: nothing to save, unless a puzzle was given to keep.
    if (endSignal != 0 && !puzzle) return kExitOk;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's own framebuffer: asked to choose, SDL would first try out OpenGL in a hidden
    // window, which costs a fifth of a second and several times the game's memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that focuses the window is a click, as in other desktop games; SDL would drop it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!startVideo(error)) {
        std::fprintf(stderr, "morvane: %s\n", error.c_str());
        return kExitFailed;
    }
    // The game's factory makes a GameApp; the window hands it the puzzles brought in.
    std::unique_ptr<app::GameApp> game = app::makeGameApp();
    int status = kExitOk;
    bool soundStarted = false;
    if (!game) {
        std::fprintf(stderr, "morvane: not enough memory to create the game\n");
        status = kExitFailed;
    } else {
        DesktopRun run(options, instance, std::move(game));
        if (run.start(commandLine, puzzle, error)) {
            run.run();
            if (run.exitSaveFailed()) status = kExitFailed;
        } else {
            std::fprintf(stderr, "morvane: %s\n", error.c_str());
            status = kExitFailed;
        }
        // The saves are on disk: the next start may have the folder, whatever the sound does.
        instance.release();
        run.letSoundEnd();
        soundStarted = run.soundStarted();
    }
    // SDL_Quit only where it is quick. With the sound started it would close the audio device,
    // which joins SDL's audio threads and, under PulseAudio, waits for the stream to drain: a
    // second or more. The device is paused by now and the window gone; the end of the process
    // closes the rest, the sound server's stream and the X connection included.
    if (!soundStarted) SDL_Quit();
    return status;
}

}  // namespace desktop
