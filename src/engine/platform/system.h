#pragma once

#include <string>

// Small services of the operating system.
namespace Engine {

/// Two small letters; "en" when the system names none.
std::string SystemLanguage();

/// Seconds since 1970, UTC.
double SystemTime();

/// The folder that holds the running program.
std::string ProgramFolder();

/// Hands the address to the desktop as one argument; no shell sees it.
void OpenInBrowser(const std::string& url);

/// Big blocks of memory go back to the system as soon as they are freed. Left to itself the C library keeps more of
/// them in its heap after each free, and the heap grows by megabytes over the first scene changes without being used.
void ReturnBigBlocksWhenFreed();
/// Gives the system back the free pages within the heap, as after a scene is gone.
void ReturnFreePages();

/// From now on SIGINT, SIGTERM and SIGHUP only make `WasQuitSignalled` true.
void CatchQuitSignals();
bool WasQuitSignalled();

}  // namespace Engine
