// Whole-file reading and writing of the save files.
#include "play/save_file.h"

#include <string>

#include "platform/files.h"

namespace play {

ReadResult readExactly(const char* name, uint8_t* bytes, int size) {
    platform::File file;
    if (!platform::openFile(file, name)) return ReadResult::Missing;
    int read = platform::readFile(file, bytes, size);
    uint8_t extra = 0;
    bool longer = platform::readFile(file, &extra, 1) != 0;
    platform::closeFile(file);
    return read == size && !longer ? ReadResult::Read : ReadResult::Damaged;
}

bool writeExactly(const char* name, const uint8_t* bytes, int size) {
    platform::File file;
    if (!platform::createFile(file, name)) return false;
    // Left unclosed, a short write is dropped with its temporary file.
    if (platform::writeFile(file, bytes, size) != size) return false;
    return platform::closeFile(file);
}

void keepDamaged(const char* name) {
    std::string kept = std::string(name) + ".damaged";
    platform::renameFile(name, kept.c_str());
}

}  // namespace play
