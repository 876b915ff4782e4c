// SPDX-License-Identifier: MIT
// Carrying out a script: each command becomes input, frames, a picture or a dump.
#include "host/headless/runner.h"

#include <unistd.h>

#include "host/headless/dump.h"
#include "host/headless/host.h"
#include "host/session/record_target.h"
#include "host/session/recording.h"
#include "host/session/script_words.h"
#include "platform/image_encode.h"

namespace headless {
namespace {

// What carries over from one command to the next.
struct RunState {
    HeadlessHost& host;
    app::GameApp& game;
    SessionRecorder& recorder;
    int64_t nextFrameMillis = -1;  // set by `clock` for the next `frames`; -1: the host's own
};

// The screen as a PNG file, made as a recording is: never cut through a name, never in the
// data folder. False with the reason.
bool writeShot(const platform::Surface& screen, const std::string& path, std::string& error) {
    std::vector<uint8_t> png;
    if (!platform::encodePng(screen, png)) {
        error = "cannot encode the picture";
        return false;
    }
    const int fd = openRecordTarget(path, error, kRecordReaderPatienceMillis, "the picture");
    if (fd < 0) return false;
    size_t done = 0;
    while (done < png.size()) {
        const ssize_t wrote = write(fd, png.data() + done, png.size() - done);
        if (wrote <= 0) break;
        done += static_cast<size_t>(wrote);
    }
    if (close(fd) == 0 && done == png.size()) return true;
    error = "cannot write the picture '" + path + "'";
    return false;
}

void bringIn(RunState& run, const play::Givens* givens, const std::string& reason = "") {
    run.recorder.noteImport(givens);
    run.game.requestImport(givens, reason);
}

// Carries out one command; false when the run must stop with kExitFailed.
bool carryOut(const Command& command, RunState& run, std::ostream& out, std::ostream& err) {
    HeadlessHost& host = run.host;
    if (session::inputWordOf(command.kind) != nullptr) {
        host.frameLoop().take(inputEvent(command));
        return true;
    }
    switch (command.kind) {
    case CommandKind::Frames:
        if (run.nextFrameMillis < 0) host.runFrames(command.value);
        else host.runFrames(command.value, static_cast<uint32_t>(run.nextFrameMillis));
        run.nextFrameMillis = -1;
        break;
    case CommandKind::Clock: run.nextFrameMillis = command.millis; break;
    case CommandKind::Tap: host.tap(command.x, command.y); break;
    case CommandKind::Import: {
        play::Givens givens;
        std::string reason;
        bool readable =
            !command.path.empty() && play::readPuzzleText(command.path, 1, givens, reason);
        bringIn(run, readable ? &givens : nullptr, reason);
        break;
    }
    case CommandKind::Dump:
        writeDump(out, run.game, host.sound());
        if (!out.flush()) {
            err << "morvane: line " << command.line << ": cannot write the dump\n";
            return false;
        }
        break;
    case CommandKind::Quit: host.finish(); break;
    case CommandKind::Shot: {
        std::string error;
        if (!writeShot(run.game.modules.backBuffer, command.path, error)) {
            err << "morvane: line " << command.line << ": " << error << '\n';
            return false;
        }
        break;
    }
    default: break;  // the input lines, carried out above
    }
    return true;
}

}  // namespace

int runScript(const std::vector<Command>& script, const GameAppFactory& factory,
              const RunSettings& settings, std::ostream& out, std::ostream& err) {
    std::unique_ptr<app::GameApp> made = factory();
    if (!made) {
        err << "morvane: not enough memory to create the game\n";
        return kExitFailed;
    }
    app::GameApp* game = made.get();  // the host's from here on; the dumps read it
    // Declared before the host, so that it outlives the loop that reports to it.
    SessionRecorder recorder;
    HeadlessHost host(std::move(made), settings.startTick, settings.scale);
    std::string error;
    if (!settings.recordPath.empty()) {
        if (!recorder.open(settings.recordPath, settings.startTick, error)) {
            err << "morvane: " << error << '\n';
            return kExitFailed;
        }
        host.setObserver(&recorder);
    }
    if (!host.start(settings.commandLine, error)) {
        err << "morvane: " << error << '\n';
        return kExitFailed;
    }
    recorder.setPlainFrameMillis(host.frameLength());
    RunState run{host, *game, recorder, -1};
    if (settings.puzzle) bringIn(run, settings.puzzle);
    int status = kExitOk;
    for (const Command& command : script) {
        if (!host.isLoopRunning()) break;
        if (!carryOut(command, run, out, err)) {
            status = kExitFailed;
            break;
        }
    }
    out.flush();
    host.finish();
    recorder.close();
    // The game has said on standard error which file it could not save.
    if (host.exitSaveFailed()) status = kExitFailed;
    return status;
}

}  // namespace headless
