/*
 * Reads whole files into strings and replaces a file by renaming a finished neighbour over it,
 * with failed calls turned into exceptions. OpenFile owns one descriptor for the length of a read
 * or a write. Opening, writing, syncing, renaming and the checked close go through a FileCalls, so
 * a caller can swap them; stat, read and unlink go straight to the system. A read passes the same
 * CheckFit twice, once on the path and once on the open descriptor, before ReadAll takes the
 * bytes.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

// Call it straight after the call that failed: errno is copied first, since building the message
// allocates and may change it.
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
    // Closes only what SyncAndClose has not, which is the way out for reads and for exceptions;
    // the result is ignored, as a destructor has nobody to tell.
    ~OpenFile() {
        if (_file >= 0) close(_file);
    }

    /// Throws UnfitFile past `limit` bytes.
    std::string ReadAll(size_t limit = std::string::npos) {
        std::string bytes;
        char block[16384];
        // Zero is the end of the file. A result of -1 enters the body too, where EINTR simply
        // leads to another read.
        while (const long count = read(_file, block, sizeof block)) {
            if (count < 0 && errno != EINTR) ThrowFileError("read", _path);
            if (count > 0) bytes.append(block, count);
            // Checked after each block, so a file that keeps growing costs at most one block of
            // memory past the limit.
            if (bytes.size() > limit) throw UnfitFile("it has grown past " + std::to_string(limit) + " bytes");
        }
        return bytes;
    }

    int Descriptor() const { return _file; }

    // A write may take fewer bytes than it was given: if 4 of "abcdef" are taken, the next round
    // offers "ef". EINTR takes none and tries again.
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
        // The descriptor is forgotten before it is closed, so the destructor cannot close it a
        // second time when this throws; by then its number could belong to another file.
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

// An exception does not prove that the old bytes are still there: when the folder's sync fails,
// the rename has already been done.
void ReplaceFile(const std::string& path, std::string_view bytes, FileCalls& calls) {
    const std::string aside = path + ".new";
    try {
        OpenFile file(calls, aside, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        // Must come before the rename, or a power cut could leave the final name on a file whose
        // bytes never reached the disk.
        file.SyncAndClose();
        if (calls.Rename(aside, path) != 0) ThrowFileError("replace", path);
    } catch (const std::system_error&) {
        // The exception already carries its error code, so whatever unlink does to errno is lost
        // on nobody.
        unlink(aside.c_str());
        throw;
    }
    // The rename itself survives a power cut only once the folder is synced.
    OpenFile(calls, std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).SyncAndClose();
}

/// Throws UnfitFile unless the file is a regular one of at most `limit` bytes.
void CheckFit(const struct stat& status, size_t limit) {
    if (S_ISREG(status.st_mode)) {
        // A file of exactly the limit passes: with a limit of 100, 100 bytes fit and 101 throw.
        if (static_cast<uintmax_t>(status.st_size) > limit) {
            throw UnfitFile("it holds " + std::to_string(status.st_size) + " bytes, more than the " +
                            std::to_string(limit) + " that it may");
        }
        return;
    }
    if (S_ISFIFO(status.st_mode)) throw UnfitFile("it is a named pipe, not a file");
    if (S_ISDIR(status.st_mode)) throw UnfitFile("it is a folder, not a file");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) throw UnfitFile("it is a device, not a file");
    throw UnfitFile("it is not a regular file");
}

std::optional<std::string> ReadRegularFile(const std::string& path, size_t limit) {
    // Looked at before it is opened, since opening a device may do something.
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        // stat follows links, so a link to nothing counts as no file. Other errors, such as a
        // folder that may not be searched, throw instead of passing for absence.
        if (errno == ENOENT) return std::nullopt;
        ThrowFileError("read", path);
    }
    CheckFit(status, limit);
    // Without O_NONBLOCK, opening a named pipe waits for a writer, and no signal ends the wait.
    OpenFile file(FileCalls::System(), path, O_RDONLY | O_NONBLOCK);
    // The path may have come to name something else since stat, so the descriptor itself is judged
    // before a byte is read.
    if (fstat(file.Descriptor(), &status) != 0) ThrowFileError("read", path);
    CheckFit(status, limit);
    return file.ReadAll(limit);
}

std::optional<std::string> ReadFileIfPresent(const std::string& path) {
    return ReadRegularFile(path, std::numeric_limits<size_t>::max());
}

}  // namespace Engine
