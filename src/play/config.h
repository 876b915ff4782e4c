// SPDX-License-Identifier: MIT
// The configuration file "gameconfig.sav": the statistics of the five levels and the sound and
// marks options.
//
// The layout is configFields (config_fields.h): its fields in its order, little-endian.
#pragma once

#include "play/config_fields.h"
#include "play/game_state.h"

namespace play {

constexpr int kConfigFileSize = configFileSize();

constexpr const char* kConfigName = "gameconfig.sav";

// Reads game.shared.levelStats, game.manualMarks and game.soundOn. 1 loaded, 0 not: a missing
// file leaves the defaults; so does a damaged one (not kConfigFileSize bytes, impossible
// statistics, or an option byte other than 0 and 1), which is set aside by keepDamaged, and one
// that cannot be read, which stays and is not saved over. Both are reported on standard error
// and told to the player.
int loadConfig(GameState& game);

// The byte image of the file.
void encodeConfig(const GameState& game, uint8_t (&bytes)[kConfigFileSize]);

// Whether loadConfig takes the file's kConfigFileSize bytes back.
bool isLoadableConfig(const uint8_t* bytes);

// The file stood there but could not be read this session, so saveConfig refuses it (and
// says so on standard error).
bool isConfigUnreadable(const GameState& game);

// 1 written, 0 not: never over a file that could not be read, nor bytes loadConfig would
// refuse; a failed write leaves the old file as it was.
int saveConfig(const GameState& game);

}  // namespace play
