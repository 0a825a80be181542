#pragma once

#include <atomic>
#include <cerrno>

#include "engine/platform/files.h"

namespace Drive {

/// The calls that the game writes its files through, made to fail as a full disk does while the script says so.
class FullDisk final : public Engine::FileCalls {
public:
    std::atomic<bool> isFull = false;  ///< Set by the script; read by the game's writer thread.

    /// A full disk still opens files, and refuses the bytes.
    long Write(int file, std::string_view bytes) override {
        if (!isFull) return FileCalls::Write(file, bytes);
        errno = ENOSPC;
        return -1;
    }
};

}  // namespace Drive
