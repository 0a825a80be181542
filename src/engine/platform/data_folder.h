#pragma once

#include <string>

namespace Engine {

/// The folder that holds a player's data, made if need be and held against other copies of the game.
class DataFolder {
public:
    /// $XDG_DATA_HOME/`name`, or its default under the home folder.
    static std::string UsualPath(const std::string& name);

    /// Throws if the folder cannot be made, or another copy has it. The hold ends with the process, however that ends.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
    int _lock = -1;
};

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace Engine
