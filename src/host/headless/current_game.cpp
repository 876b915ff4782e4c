// SPDX-License-Identifier: MIT
// The game in progress as a puzzle line.
#include "host/headless/current_game.h"

#include <memory>
#include <string>

#include "engine/reading_order.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "play/puzzle_import.h"
#include "play/puzzle_text.h"
#include "play/saved_games.h"

namespace headless {

namespace {

std::string lowerCase(const char* name) {
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// In reading order, as the givens line is.
std::string solutionLine(const play::GradedPuzzle& graded) {
    std::string line(play::kCellCount, '0');
    for (int i = 0; i < play::kCellCount; ++i)
        line[i] = static_cast<char>('0' + graded.solution[engine::engineCell(i)]);
    return line;
}

}  // namespace

int printCurrentGame(bool json, std::ostream& out, std::ostream& err) {
    auto game = std::make_unique<play::GameState>();
    if (!platform::fileExists("gamestate.sav") || play::loadGame(*game, 0) != 1 ||
        game->gameReady == 0) {
        err << "morvane: no game in progress in '" << platform::dataFolder() << "'\n";
        return 1;
    }
    play::Givens givens = play::gameGivens(*game);
    play::GradedPuzzle graded;
    bool gradedOk = play::gradePuzzle(givens, graded) == play::ImportVerdict::Accepted;
    // A puzzle being typed in has no level until the check grades it.
    bool own = game->ownPuzzle == 1;
    std::string level = own ? "own" : lowerCase(play::levelNames[game->level]);
    std::string score = gradedOk ? std::to_string(graded.score) : "null";
    if (json) {
        out << "{\"puzzle\": \"" << play::givensLine(givens) << "\", \"level\": \"" << level
            << "\", \"score\": " << score << ", \"seed\": " << game->puzzleSeed
            << ", \"solution\": " << (gradedOk ? "\"" + solutionLine(graded) + "\"" : "null")
            << "}\n";
    } else {
        // A comment line, which the engine tool's print and grade skip.
        out << play::givensLine(givens) << "\n# "
            << (own ? "an own puzzle being typed in" : play::levelNames[game->level]) << ", score "
            << (gradedOk ? score : "none") << ", seed " << game->puzzleSeed << '\n';
    }
    out.flush();
    if (out) return 0;
    err << "morvane: cannot write the game\n";
    return 1;
}

}  // namespace headless
