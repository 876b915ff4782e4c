// SPDX-License-Identifier: MIT
// Whole-file reading and writing of the save files.
#include "play/save_file.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace play {

// Reads and writes save files whole, and keeps a file the game cannot use from being lost.
// readExactly sorts what stands at a name into four results; loadGame answers Damaged with
// keepDamaged and Unreadable with tellUnreadable. Details go to standard error, while tellPlayer
// leaves a text and a pending flag in the shared state for the box over the game.
ReadResult readExactly(const char* name, uint8_t* bytes, int size) {
    platform::File file;
    int error = 0;
    switch (platform::openSaveFile(file, name, error)) {
    case platform::SaveOpen::Missing: return ReadResult::Missing;
    case platform::SaveOpen::NotRegular:
    case platform::SaveOpen::Unreadable:
        std::fprintf(stderr,
                     "morvane: cannot read %s: %s; it is kept as it is and not saved over\n", name,
                     platform::errorText(error));
        return ReadResult::Unreadable;
    case platform::SaveOpen::Opened: break;
    }
    int read = platform::readFile(file, bytes, size);
    uint8_t extra = 0;
    // A longer file also fills `size` bytes, so only trying for one more byte tells it apart.
    bool longer = platform::readFile(file, &extra, 1) != 0;
    // Asked before closeFile, while the stream is still there. A read error must not count as
    // Damaged, or loadGame would have a possibly good file renamed.
    bool failed = std::ferror(file.stream) != 0;
    platform::closeFile(file);
    if (failed) {
        std::fprintf(stderr, "morvane: cannot read %s; it is kept as it is and not saved over\n",
                     name);
        return ReadResult::Unreadable;
    }
    return read == size && !longer ? ReadResult::Read : ReadResult::Damaged;
}

bool writeExactly(const char* name, const uint8_t* bytes, int size, platform::FileSync sync) {
    platform::File file;
    if (!platform::createFile(file, name)) return false;
    file.sync = sync;
    // Left unclosed, a short write is dropped with its temporary file.
    if (platform::writeFile(file, bytes, size) != size) return false;
    // The commit happens on closing, so its result decides whether the save counts as written.
    return platform::closeFile(file);
}

namespace {

constexpr int kMostDamagedCopies = 99;

}  // namespace

bool keepDamaged(GameState& game, const char* name) {
    char kept[64];  // a save file's name and its ending
    std::snprintf(kept, sizeof kept, "%s.damaged", name);
    bool setAside = platform::renameFile(name, kept);
    // For gamestate3.sav the names tried are gamestate3.sav.damaged, then gamestate3.sav.damaged.1
    // up to .99. The loop stops at the first success, so `kept` still holds the name that worked
    // for the messages below.
    for (int copy = 1; !setAside && copy <= kMostDamagedCopies; ++copy) {
        std::snprintf(kept, sizeof kept, "%s.damaged.%d", name, copy);
        setAside = platform::renameToNewName(name, kept);
    }
    char text[kNoticeSize];
    if (setAside) {
        std::fprintf(stderr, "morvane: %s is damaged: kept as %s\n", name, kept);
        std::snprintf(text, sizeof text, "%s is damaged:\r\nkept as %s", name, kept);
    } else {
        std::fprintf(stderr,
                     "morvane: %s is damaged and cannot be set aside; it is kept as it is and "
                     "not saved over\n",
                     name);
        std::snprintf(text, sizeof text, "%s is damaged:\r\nit is kept and not saved over.", name);
    }
    tellPlayer(game, text);
    return setAside;
}

void refuseUnloadable(const char* name) {
    // A negated string literal is false, so this stops a debug build; with NDEBUG it vanishes and
    // the lines below run.
    assert(!"a save the game could not read back");
    std::fprintf(stderr, "morvane: not saving %s: the game could not read it back\n", name);
    platform::noteRefusedSave(name, platform::ENOTLOADABLE);
}

void tellPlayer(GameState& game, const char* text) {
    // Passed through "%s" so that a percent sign in the text is not taken as a format; a text that
    // is too long is cut to fit.
    std::snprintf(game.shared.noticeText, sizeof game.shared.noticeText, "%s", text);
    game.shared.noticePending = 1;
}

void tellUnreadable(GameState& game, const char* name) {
    char text[kNoticeSize];
    std::snprintf(text, sizeof text, "Cannot read %s:\r\nit is kept and not saved over.", name);
    tellPlayer(game, text);
}

}  // namespace play
