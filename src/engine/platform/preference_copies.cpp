#include "engine/platform/preference_copies.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/set_aside.h"

namespace Engine {
namespace {

/// The largest file that is read: a hundred times what a long-played save holds, and still quick to read, parse and
/// write twice at a save point. Anything larger is none of ours.
constexpr size_t FileLimit = size_t{4} << 20;

/// Preferences that are strings and nothing more, each of which reads.
class PlainStrings final : public PreferenceFormat {
public:
    void Check(const Values& /*values*/) const override {}
    Losses Lost(const Values& /*values*/, const Values& /*reference*/) const override { return {}; }
    void Mend(Values& /*values*/, const Values& /*reference*/) const override {}
};

const PreferenceFormat& FormatOrPlain(const PreferenceFormat* format) {
    static const PlainStrings plain;
    return format ? *format : plain;
}

/// Throws JsonError unless the text is a JSON object of strings.
PreferenceCopies::Values ParseValues(std::string_view text) {
    const Json json = Json::Parse(text);
    PreferenceCopies::Values values;
    for (const auto& [key, value] : json.AsObject()) values[key] = value.AsString();
    return values;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + Log::Excerpt(name, 40);
    return joined;
}

}  // namespace

/// What one file held.
struct PreferenceCopies::Copy {
    std::string path;
    std::optional<Values> values;  ///< When the file is there and a JSON object of strings.
    std::string unreadable;        ///< Why the file system would not give its bytes, if it would not.
    std::string damage;            ///< Why it is to be set aside, if it is.
};

PreferenceCopies::PreferenceCopies(const std::string& folder, FileCalls& calls, const PreferenceFormat* format)
    : _file(folder + "/preferences.json"), _copy(_file + ".good"), _calls(calls), _format(FormatOrPlain(format)) {}

PreferenceCopies::Copy PreferenceCopies::ReadCopy(const std::string& path) const {
    Copy copy{.path = path};
    try {
        if (const auto text = ReadRegularFile(path, FileLimit)) copy.values = ParseValues(*text);
        if (copy.values) _format.Check(*copy.values);
    } catch (const std::system_error& error) {
        // Not damage: the bytes may be whole, and the player's.
        copy.unreadable = error.what();
    } catch (const std::runtime_error& error) {
        copy.damage = Log::Excerpt(error.what(), 300);
    }
    return copy;
}

void PreferenceCopies::Judge(Copy& newest, Copy& good) const {
    if (!newest.values || !good.values) return;
    // The copy is older, so a part that it reads and the newest does not was damaged in the newest; one that the
    // newest reads and the copy holds damaged was damaged in the copy.
    const PreferenceFormat::Losses lost = _format.Lost(*newest.values, *good.values);
    if (!lost.IsEmpty() && newest.damage.empty()) {
        std::vector<std::string> names = lost.missing;
        names.insert(names.end(), lost.unreadable.begin(), lost.unreadable.end());
        newest.damage = "it lost what " + good.path + " holds: " + Joined(names);
    }
    const std::vector<std::string> spoilt = _format.Lost(*good.values, *newest.values).unreadable;
    if (!spoilt.empty() && good.damage.empty())
        good.damage = "it holds damaged what the newer file reads: " + Joined(spoilt);
}

void PreferenceCopies::CheckReadable(const Copy& newest, const Copy& good) {
    std::string unreadable;
    for (const Copy* copy : {&newest, &good}) {
        if (copy->values && copy->damage.empty()) return;
        if (!copy->unreadable.empty()) unreadable += copy->unreadable + "; ";
    }
    if (!unreadable.empty()) {
        throw std::runtime_error(unreadable +
                                 "no copy of the progress can be read, and a new start would write over it");
    }
}

PreferenceCopies::Values PreferenceCopies::Read() {
    Copy newest = ReadCopy(_file);
    Copy good = ReadCopy(_copy);
    Judge(newest, good);
    const Copy* source = newest.values ? &newest : good.values ? &good : nullptr;
    CheckReadable(newest, good);
    for (const Copy* copy : {&newest, &good}) {
        if (!copy->unreadable.empty()) Log::Error("{}; going on from {}", copy->unreadable, source->path);
    }

    Values values = source ? *source->values : Values{};
    if (source == &newest && good.values) _format.Mend(values, *good.values);
    for (const Copy* copy : {&newest, &good}) {
        if (!copy->damage.empty()) SetAside(*copy);
    }
    if (source == &good) Log::Warning("Going on from {}", _copy);
    if (source && !CanKeep(values)) {
        // Keep what can be kept: the owner of the part that does not read has to deal with it.
        Log::Warning("No copy of {} reads back whole; going on from what it holds", _file);
    }
    if (good.values && good.damage.empty()) _good = good.values;
    _isBehind = newest.values != values || good.values != values;
    return values;
}

void PreferenceCopies::SetAside(const Copy& copy) {
    try {
        const std::string aside = SetFileAside(copy.path);
        Log::Error("{} is damaged ({}); it is kept as {}", copy.path, copy.damage, aside);
    } catch (const std::system_error& error) {
        // Setting aside is a courtesy: the file is kept where it is instead, and the game goes on.
        Log::Error(
            "{} is damaged ({}), and cannot be set aside ({}); it is left as it is, and will not be written over",
            copy.path, copy.damage, error.what());
        _keptInPlace.push_back(copy.path);
    }
}

void PreferenceCopies::SetAsideWaiting(const std::string& path) {
    const auto waiting = std::ranges::find(_keptInPlace, path);
    if (waiting == _keptInPlace.end()) return;
    const std::string aside = SetFileAside(path);
    _keptInPlace.erase(waiting);
    Log::Warning("{} is set aside at last, as {}", path, aside);
}

bool PreferenceCopies::CanKeep(const Values& values) const {
    return Fault(values).empty();
}

std::string PreferenceCopies::Fault(const Values& values) const {
    try {
        _format.Check(values);
    } catch (const std::runtime_error& error) {
        return Log::Excerpt(error.what(), 300);
    }
    if (!_good) return {};
    const std::vector<std::string> lost = _format.Lost(values, *_good).unreadable;
    return lost.empty() ? std::string() : "it holds damaged what the last good copy reads: " + Joined(lost);
}

void PreferenceCopies::Store(const std::string& text) {
    SetAsideWaiting(_file);
    ReplaceFile(_file, text, _calls);
    Values written = ReadBack(text);
    SetAsideWaiting(_copy);
    ReplaceFile(_copy, text, _calls);
    _good = std::move(written);
}

PreferenceCopies::Values PreferenceCopies::ReadBack(const std::string& text) const {
    // Either way the writer says so, shows the player that nothing was saved, and tries again.
    const auto refuse = [&](const std::string& why) {
        return std::runtime_error(fmt::format("{} {}; {} keeps the last text that did", _file, why, _copy));
    };
    try {
        if (ReadRegularFile(_file, FileLimit) != text) throw refuse("does not read back as it was written");
    } catch (const UnfitFile& error) {
        throw refuse(fmt::format("does not read back ({})", error.what()));
    }
    Values values = ParseValues(text);
    if (const std::string fault = Fault(values); !fault.empty())
        throw refuse("does not read back whole (" + fault + ")");
    return values;
}

}  // namespace Engine
