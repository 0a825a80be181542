#pragma once

#include <string>

namespace Engine {

/// How many damaged copies of one file are kept beside it; older ones go, so that damage that comes back at every
/// launch cannot fill the folder.
constexpr int CopiesKeptAside = 3;

/// Moves a damaged file out of the way, to "NAME.damaged-N" with N above any before, and keeps only the newest
/// `CopiesKeptAside` of those. A file that holds the same bytes as one kept before is removed instead. Returns the name
/// that holds its bytes now. Throws std::system_error if the file cannot be moved, and then leaves it as it was.
std::string SetFileAside(const std::string& path);

}  // namespace Engine
