/*
 * Finds, makes and locks the player's folder, and makes throwaway ones. The lock is an flock on a
 * file inside, held until `_lock` is closed.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace Engine {

std::string DataFolder::UsualPath(const std::string& name) {
    // An empty or relative value is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return data + ("/" + name);
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return home + ("/.local/share/" + name);
    throw std::runtime_error("there is no home folder to keep progress in; name a folder with --data");
}

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) throw std::system_error(error, "cannot make the data folder " + _path);

    // O_CLOEXEC keeps a started program from inheriting the lock and holding it after the game
    // ends.
    _lock = open((_path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lock < 0) throw std::system_error(errno, std::generic_category(), "cannot write in the data folder " + _path);
    // Other failures mean a file system without locks, which is no reason to refuse to play.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(_lock);
        throw std::runtime_error("another copy of the game is using " + _path);
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "cragspire-XXXXXX") {
    // mkdtemp writes the real name over the X's in place, so `_path` then names the new folder.
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error here keeps remove_all from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Engine
