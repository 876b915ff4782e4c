// Carrying out a script: each command becomes input, frames, a picture or a dump.
#include "host/headless/runner.h"

#include "host/headless/dump.h"
#include "host/headless/host.h"
#include "platform/image_encode.h"

namespace headless {
namespace {

// Carries out one command; false when the run must stop with kExitFailed.
bool carryOut(const Command& command, HeadlessHost& host, app::GameApp& game, std::ostream& out,
              std::ostream& err) {
    switch (command.kind) {
    case CommandKind::Frames: host.runFrames(command.value); break;
    case CommandKind::Tap: host.tap(command.x, command.y); break;
    case CommandKind::Key: host.pressKey(command.value); break;
    case CommandKind::Char: host.typeChar(command.value); break;
    case CommandKind::Wheel: host.turnWheel(command.value); break;
    case CommandKind::FocusLost: host.loseFocus(); break;
    case CommandKind::FocusGained: host.regainFocus(); break;
    case CommandKind::Dump:
        writeDump(out, game, host.sound());
        if (!out.flush()) {
            err << "morvane: line " << command.line << ": cannot write the dump\n";
            return false;
        }
        break;
    case CommandKind::Quit: host.finish(); break;
    case CommandKind::Shot:
        if (!platform::savePng(game.modules.backBuffer, command.path.c_str())) {
            err << "morvane: line " << command.line << ": cannot write the picture '"
                << command.path << "'\n";
            return false;
        }
        break;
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
    HeadlessHost host(std::move(made), settings.startTick, settings.scale);
    std::string error;
    if (!host.start(settings.commandLine, error)) {
        err << "morvane: " << error << '\n';
        return kExitFailed;
    }
    int status = kExitOk;
    for (const Command& command : script) {
        if (!host.isLoopRunning()) break;
        if (!carryOut(command, host, *game, out, err)) {
            status = kExitFailed;
            break;
        }
    }
    out.flush();
    host.finish();
    // The game has said on standard error which file it could not save.
    if (host.exitSaveFailed()) status = kExitFailed;
    return status;
}

}  // namespace headless
