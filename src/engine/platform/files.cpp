#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot " + std::string(action) + " " + path);
}

/// A descriptor whose failures are exceptions.
class OpenFile {
public:
    OpenFile(FileCalls& calls, std::string path, int flags)
        : _calls(calls), _path(std::move(path)), _file(calls.Open(_path, flags)) {
        if (_file < 0) ThrowFileError("open", _path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (_file >= 0) close(_file);
    }

    std::string ReadAll() {
        std::string bytes;
        char block[16384];
        while (const long count = read(_file, block, sizeof block)) {
            if (count < 0 && errno != EINTR) ThrowFileError("read", _path);
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const long count = _calls.Write(_file, bytes);
            if (count < 0 && errno != EINTR) ThrowFileError("write", _path);
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void SyncAndClose() {
        // EINVAL: this file system has nothing to sync, as some say of folders.
        if (_calls.Sync(_file) != 0 && errno != EINVAL) ThrowFileError("sync", _path);
        if (_calls.Close(std::exchange(_file, -1)) != 0) ThrowFileError("close", _path);
    }

private:
    FileCalls& _calls;
    std::string _path;
    int _file;
};

}  // namespace

FileCalls& FileCalls::System() {
    static FileCalls calls;
    return calls;
}

int FileCalls::Open(const std::string& path, int flags) {
    return open(path.c_str(), flags | O_CLOEXEC, 0644);
}

long FileCalls::Write(int file, std::string_view bytes) {
    return write(file, bytes.data(), bytes.size());
}

int FileCalls::Sync(int file) {
    return fsync(file);
}

int FileCalls::Close(int file) {
    return close(file);
}

int FileCalls::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

void ReplaceFile(const std::string& path, std::string_view bytes, FileCalls& calls) {
    const std::string aside = path + ".new";
    try {
        OpenFile file(calls, aside, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.SyncAndClose();
        if (calls.Rename(aside, path) != 0) ThrowFileError("replace", path);
    } catch (const std::system_error&) {
        unlink(aside.c_str());
        throw;
    }
    // The rename itself survives a power cut only once the folder is synced.
    OpenFile(calls, std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).SyncAndClose();
}

std::optional<std::string> ReadFileIfPresent(const std::string& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    return OpenFile(FileCalls::System(), path, O_RDONLY).ReadAll();
}

std::string SetFileAside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = path + ".damaged-" + std::to_string(number);
        if (std::filesystem::exists(aside)) continue;
        std::filesystem::rename(path, aside);
        return aside;
    }
}

}  // namespace Engine
