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

/// From now on SIGINT, SIGTERM and SIGHUP only make `WasQuitSignalled` true.
void CatchQuitSignals();
bool WasQuitSignalled();

}  // namespace Engine
