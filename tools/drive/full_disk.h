#pragma once

#include <atomic>
#include <cerrno>
#include <string>

#include "engine/platform/files.h"

namespace Drive {

/// The calls that the game writes its files through, made to fail as a full disk does, or to change what they write as
/// a failing disk may, while the script says so.
class FullDisk final : public Engine::FileCalls {
public:
    std::atomic<bool> isFull = false;      ///< Set by the script; read by the game's writer thread.
    std::atomic<bool> isGarbling = false;  ///< Likewise.

    /// A full disk still opens files, and refuses the bytes. A failing one takes them, and keeps one of them wrong.
    long Write(int file, std::string_view bytes) override {
        if (isFull) {
            errno = ENOSPC;
            return -1;
        }
        if (!isGarbling || bytes.empty()) return FileCalls::Write(file, bytes);
        std::string garbled(bytes);
        garbled[garbled.size() / 2] ^= 1;
        return FileCalls::Write(file, garbled);
    }
};

}  // namespace Drive
