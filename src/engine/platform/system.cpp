/*
 * Wraps SDL, the C++ clock and POSIX signals in plain functions, with a default where SDL has no
 * language or folder to give. The signal handler and `WasQuitSignalled` share one flag, which
 * nothing here clears, so the program has to poll it.
 */
#include "engine/platform/system.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>

#include "engine/base/log.h"

namespace Engine {
namespace {

std::atomic<bool> quitSignalled = false;

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

std::string SystemLanguage() {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // Only the first of the preferred languages counts, and a three-letter code such as "fil" also
    // gives "en".
    return locales && locales->language && SDL_strlen(locales->language) == 2 ? locales->language : "en";
}

double SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string ProgramFolder() {
    const SdlMemory<char> path(SDL_GetBasePath(), SDL_free);
    return path ? path.get() : ".";
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void CatchQuitSignals() {
    struct sigaction action = {};
    action.sa_handler = [](int) { quitSignalled = true; };
    // Restarts many blocking system calls that a signal would otherwise make fail with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool WasQuitSignalled() {
    return quitSignalled;
}

}  // namespace Engine
