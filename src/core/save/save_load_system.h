#pragma once

#include <map>

#include "core/contracts/save_load.h"
#include "core/save/stored_table.h"
#include "engine/injection/container_builder.h"
#include "engine/platform/preferences.h"

namespace Cragspire::Save {

/// The store, kept in one preference as an object whose members are the JSON texts of the values.
class SaveLoadSystem : public ISaveLoad, public ILateTickable, public IDisposable, public Tracked {
public:
    static constexpr std::string_view SaveKey = TablePreference;

    /// Reads the stored table.
    void Construct();
    bool IsInit() const override { return _isInit; }
    void Init() override {}

    void Push() override { _isWantToSave = true; }
    void LateTick() override;
    void Dispose() override { Write(); }
    /// Forgets everything, on disk too.
    void ResetProgress();
    /// Every readable value by its key.
    Json Snapshot() const;

protected:
    void Store(std::string_view key, Json value) override;
    const Json* Find(std::string_view key) const override;

private:
    using Entry = StoredEntry;

    Entry& EntryFor(std::string_view key);
    void Read();
    void Write();
    void WriteTable() const;

    std::vector<Entry> _entries;  ///< In the order in which the keys first came.
    std::map<std::string, size_t, std::less<>> _indexOfKey;
    bool _isWantToSave = false;
    bool _isInit = false;
};

/// A store that keeps nothing, and finds the default under every key.
class MockSave : public ISaveLoad {
public:
    bool IsInit() const override { return true; }
    void Init() override {}
    void Push() override {}

protected:
    void Store(std::string_view /*key*/, Json /*value*/) override {}
    const Json* Find(std::string_view /*key*/) const override { return &_nothing; }

private:
    Json _nothing;
};

}  // namespace Cragspire::Save
