#pragma once

#include <optional>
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

/// Nothing if there is no such file. Throws std::system_error if there is one and it cannot be read.
std::optional<std::string> ReadFileIfPresent(const std::string& path);

/// Renames a damaged file to a name not yet taken ("NAME.damaged-1") and returns that. Throws std::system_error.
std::string SetFileAside(const std::string& path);

}  // namespace Engine
