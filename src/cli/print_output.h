// SPDX-License-Identifier: MIT
// Where a sheet's bytes go: a file that appears whole or not at all, or standard output.
#pragma once

#include <cairo.h>

#include <cstdio>
#include <iosfwd>
#include <string>

namespace cli {

// A file written beside its target under a temporary name and renamed over it by commit()
// once every byte is on the disk; abandoned (the temporary file removed, any old file kept)
// when destroyed uncommitted. The name "-" writes to `standardOutput` instead; an existing
// character device or FIFO (/dev/null, a terminal, /dev/stdout on a pipe) is written into
// directly; a name leading through links to a regular file replaces the file the links lead
// to; any other kind of target (a folder, a socket) is refused by open().
class OutputFile {
public:
    explicit OutputFile(std::ostream& standardOutput) : standardOutput_(standardOutput) {}
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False, with the reason in `error`, when the target is refused or cannot be opened.
    bool open(const std::string& path, std::string& error);
    bool write(const unsigned char* data, size_t length);
    // True when every write succeeded and the file now stands under its name.
    bool commit(std::string& error);

    // For cairo's stream surfaces; the closure is the OutputFile.
    static cairo_status_t cairoWrite(void* closure, const unsigned char* data, unsigned int length);

private:
    void abandon();

    std::ostream& standardOutput_;
    bool toStandardOutput_ = false;
    std::FILE* stream_ = nullptr;
    bool direct_ = false;  // writing straight into a device or a FIFO
    std::string path_;
    std::string targetPath_;  // the regular file the rename replaces
    std::string workPath_;
    bool failed_ = false;
    int error_ = 0;  // errno of the first failure
};

}  // namespace cli
