#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/files.h"
#include "engine/platform/preference_format.h"

namespace Engine {

class BackgroundWriter;
class PreferenceCopies;

/// The strings that last from one launch to the next: `world.Shared<Preferences>()`.
/// Until `Open` is called, as in most tests, they live in memory only.
class Preferences {
public:
    using Values = PreferenceFormat::Values;

    Preferences();
    /// Finishes the write that `Save` asked for; later changes are lost.
    ~Preferences();

    /// Reads preferences.json in `folder`, and takes from the last copy of it that read back whole what it lost, or
    /// all when it is gone. A damaged file is set aside. Throws std::runtime_error, and changes nothing, when a file is
    /// there that cannot be read and no copy can: a new start would write over the player's progress. `format`, which
    /// must outlive the preferences, tells which parts of the values read.
    void Open(const std::string& folder, FileCalls& calls = FileCalls::System(),
              const PreferenceFormat* format = nullptr);

    /// Finishes the write that `Save` asked for, and goes on in memory only.
    void Close();

    bool Has(std::string_view key) const { return _values.contains(key); }
    std::string Get(std::string_view key, std::string_view fallback = "") const;
    const Values& All() const { return _values; }
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Has the changes written on another thread. A failed write is logged and tried again.
    void Save();
    /// Saves and waits; false if the write failed. The game does this when it goes to the background and when it quits.
    bool Flush();
    /// True from a write that failed until one goes through.
    bool IsSaveFailing() const;
    /// Called once a frame with the game's clock, in seconds, on which a failed write is tried again.
    void Tick(double now);
    /// True while a write that was asked for is under way; not while a failed one waits for its next try.
    bool IsWriting() const;

private:
    Values _values;
    bool _changed = false;
    std::unique_ptr<PreferenceCopies> _copies;  ///< Outlives the writer, which stores through it.
    std::unique_ptr<BackgroundWriter> _writer;
};

}  // namespace Engine
