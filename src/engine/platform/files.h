#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// The system calls that replacing a file takes, with their POSIX results. Tests hand in ones that fail.
class FileCalls {
public:
    static FileCalls& System();

    virtual ~FileCalls() = default;
    virtual int Open(const std::string& path, int flags);
    virtual long Write(int file, std::string_view bytes);
    virtual int Sync(int file);
    virtual int Close(int file);
    virtual int Rename(const std::string& from, const std::string& to);
};

/// Writes aside, syncs and renames, so that `path` holds the old bytes or the new ones whatever happens.
/// Throws std::system_error. It waits for the disk: keep it out of steady frames.
void ReplaceFile(const std::string& path, std::string_view bytes, FileCalls& calls = FileCalls::System());

/// Nothing if there is no such file. Reads a regular file of any size; anything else throws UnfitFile, as
/// `ReadRegularFile` does. Throws std::system_error if there is one and it cannot be read.
std::optional<std::string> ReadFileIfPresent(const std::string& path);

/// A file that is there, but is not what a file of the game's can be: not a regular file, or too large.
struct UnfitFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Nothing if there is no such file. Reads a regular file of at most `limit` bytes, and never waits on a pipe or
/// touches a device: anything else throws UnfitFile. Throws std::system_error if the file system refuses.
std::optional<std::string> ReadRegularFile(const std::string& path, size_t limit);

}  // namespace Engine
