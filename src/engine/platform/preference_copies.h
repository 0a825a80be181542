#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/preference_format.h"

namespace Engine {

/// The two files of the preferences: the newest text, and a copy of the last one that read back whole. Between them
/// they keep every part that either could read, whatever happens to one.
class PreferenceCopies {
public:
    using Values = PreferenceFormat::Values;

    PreferenceCopies(const std::string& folder, FileCalls& calls, const PreferenceFormat* format);

    /// The newest values, with what they lost taken from the copy; sets damaged files aside. Throws
    /// std::runtime_error, having changed nothing, when a file that cannot be read may hold what no other file does.
    Values Read();
    /// True when a file does not hold what `Read` answered, so that it should be written.
    bool IsBehind() const { return _isBehind; }
    /// False when the values cannot be kept as they are: no text of them would read back whole. Ask before the
    /// first `Store`.
    bool CanKeep(const Values& values) const;

    /// Writes the text to the newest file, then to the copy once it reads back whole. Throws when either fails; then
    /// the copy still holds the last good text. Call it on one thread at a time.
    void Store(const std::string& text);

private:
    struct Copy;

    Copy ReadCopy(const std::string& path) const;
    void Judge(Copy& newest, Copy& good) const;
    /// Throws when a file cannot be read and no copy reads whole.
    static void CheckReadable(const Copy& newest, const Copy& good);
    void SetAside(const Copy& copy);
    void SetAsideWaiting(const std::string& path);
    /// Why a text of the values would not read back whole; empty if it would.
    std::string Fault(const Values& values) const;
    Values ReadBack(const std::string& text) const;

    std::string _file;
    std::string _copy;
    FileCalls& _calls;
    const PreferenceFormat& _format;
    bool _isBehind = false;
    std::optional<Values> _good;            ///< What the copy holds, when that is known.
    std::vector<std::string> _keptInPlace;  ///< Damaged files that could not be set aside, and so must not be written.
};

}  // namespace Engine
