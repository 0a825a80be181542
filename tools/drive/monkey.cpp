/*
 * Plays the game at random to find soft-locks and logged errors. Play alternates a visit, made of
 * random actions in a level or wherever the game stands, with a return to the menu by tapping.
 * Most actions are command lines run through Try, which remembers them and swallows ordinary
 * failures. The log listener stores the first unexpected error, and the next Try raises it through
 * Fail along with the remembered lines.
 */
#include "tools/drive/monkey.h"

#include <fmt/format.h>

#include "core/transitions/transition_manager.h"
#include "engine/content/content.h"
#include "engine/ui/inspection.h"
#include "services/providers/local_back_end.h"
#include "tools/drive/boot_commands.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

// The inner quotes keep a name with a space together as one word of the command line.
constexpr std::array MonkeyHeldKeys{"W", "A", "S", "D", "\"Left Shift\""};
// Repeats are weights: Space fills 3 of the 14 places and Escape 2.
constexpr std::array MonkeyPressedKeys{"Space", "Space", "Space", "Escape", "Escape", "1", "2",
                                       "3",     "E",     "F",     "I",      "B",      "Q", "\"Pad Right Trigger\""};
/// The buttons that a player who wants to leave would go for, the likeliest first.
constexpr std::array WaysOut{"Menu", "Close", "Pause"};

std::vector<Engine::UiItem> ReachableButtons() {
    std::vector<Engine::UiItem> items = Engine::InspectUi();
    std::erase_if(items, [](const Engine::UiItem& item) {
        return !item.isButton || !item.isInteractable || !Engine::TapPoint(*item.object);
    });
    return items;
}

}  // namespace

Monkey::Monkey(const CommandTable& table, Session& session, uint64_t seed)
    : _table(table),
      _session(session),
      _random(seed),
      _listener([this](Engine::Log::Severity severity, std::string_view text) {
          // The listener only takes note, and only of the first error. Try does the throwing, once
          // its command is over.
          const bool wasAskedFor = text.find("is set to fail") != std::string_view::npos;
          if (severity == Engine::Log::Severity::Error && !wasAskedFor && _firstError.empty()) _firstError = text;
      }) {}

void Monkey::Play(float seconds) {
    Boot(_session);
    const double end = Engine::Time().UnscaledNow() + seconds;
    // Looked at only between rounds, so the last visit and its way back may run past the end.
    while (Engine::Time().UnscaledNow() < end) {
        Visit();
        ReturnToMenu();
    }
}

/// Every level has its turn before any has another.
void Monkey::Visit() {
    // Refilled only when empty, with names cut after the slash: "scenes/lvl5" becomes "lvl5".
    if (_levels.empty()) {
        for (const std::string& id : Engine::GetContent().List("scenes")) {
            if (id.starts_with("scenes/lvl")) _levels.push_back(id.substr(id.find('/') + 1));
        }
    }
    // About one visit in five starts no level and acts where the game already is.
    if (Roll(80)) {
        // The chosen level is swapped to the back, from where it can be removed without moving the
        // others.
        std::swap(_levels[_random.Index(_levels.size())], _levels.back());
        if (!Try("level " + _levels.back())) Fail(_levels.back() + " does not start");
        _levels.pop_back();
    }
    for (int actions = _random.Range(20, 160); actions > 0; --actions) {
        Act();
        Try(fmt::format("wait {:.2f}", Roll(50) ? 0.02F : _random.Range(0.05F, 0.9F)));
        _visited.insert(_session.GetWorld().SceneName());
    }
    LetGo();
}

void Monkey::Act() {
    const Cragspire::Options& options = _session.GetOptions();
    const auto anyPoint = [&] {
        return fmt::format("{} {}", _random.Range(0, options.width), _random.Range(0, options.height));
    };
    // The limits below add up, so each share is the gap to the one before: 22 for held keys, 24
    // for pressed ones, 28 for buttons. A roll of 75 taps or drags at blind points.
    const int roll = _random.Range(0, 100);
    if (roll < 22) {
        Try(fmt::format("key {} {}", MonkeyHeldKeys[_random.Index(MonkeyHeldKeys.size())], Roll(55) ? "down" : "up"));
    } else if (roll < 46) {
        Try(fmt::format("key {} press", MonkeyPressedKeys[_random.Index(MonkeyPressedKeys.size())]));
    } else if (roll < 74) {
        TapAnything();
    } else if (roll < 80) {
        Try(Roll(50) ? "tap " + anyPoint() : "drag " + anyPoint() + " " + anyPoint());
    } else if (roll < 86) {
        Try(fmt::format("look {} {}", _random.Range(-300, 300), _random.Range(-80, 80)));
    } else if (roll < 94) {
        Climb();
    } else if (roll < 96) {
        Try("die");
    } else if (roll < 98) {
        // Mostly up to two minutes, but about one time in five from an hour to some ten days.
        Try(fmt::format("background {}", Roll(80) ? _random.Range(1, 120) : _random.Range(3600, 900000)));
    } else {
        const std::string settings =
            fmt::format(R"({{"calls": {{"ads.{}": {{"fail": {}}}}}}})", Roll(50) ? "load" : "show", Roll(35));
        // Goes to the back end directly and not through Try, so the remembered lines do not show
        // it.
        Engine::Shared<Cragspire::Services::LocalBackEnd>().Override(Engine::Json::Parse(settings));
    }
}

void Monkey::Climb() {
    LetGo();
    const double end = Engine::Time().UnscaledNow() + _random.Range(2.0F, 30.0F);
    // The autopilot steers without command lines, so this note marks the gap in the list.
    _lastCommands.emplace_back("# the autopilot");
    try {
        const std::function<void()> steer = _table.makeAutopilot(_session);
        const std::string scene = _session.GetWorld().SceneName();
        // An empty steer means that there is no autopilot here, and the loop is skipped. A change
        // of scene ends the climb early.
        while (steer && Engine::Time().UnscaledNow() < end && _session.GetWorld().SceneName() == scene) {
            steer();
            _session.Frame();
        }
    } catch (const std::exception& error) {
        _lastCommands.push_back(fmt::format("# it gave up: {}", error.what()));
    }
    // Reached after a failure too, so no key or tilt of the autopilot outlasts the climb.
    LetGo();
}

/// Now and then twice, as an impatient player does. It seldom leaves the level, or it would see little of it.
void Monkey::TapAnything() {
    const std::vector<Engine::UiItem> buttons = ReachableButtons();
    if (buttons.empty()) return;
    const std::string& path = buttons[_random.Index(buttons.size())].path;
    // Gives up this turn rather than choosing another button.
    if (path.ends_with("/Menu") && Roll(85)) return;
    for (int taps = Roll(25) ? 2 : 1; taps > 0; --taps) Try(fmt::format("tap \"{}\"", path));
}

void Monkey::ReturnToMenu() {
    constexpr int MaxTries = 150;
    for (int tries = 0; !IsInMenu(); ++tries) {
        // With 0.7 s of waiting after each try, 150 tries are at least 105 s of game time where
        // the waits succeed.
        if (tries == MaxTries) Fail("the menu cannot be reached");
        // Some taps are random even when a way out is in sight. A random one also follows when no
        // way out is found or its tap fails.
        if (Roll(15) || !TapWayOut()) TapAnything();
        Try("wait 0.7");
    }
}

bool Monkey::TapWayOut() {
    const std::vector<Engine::UiItem> buttons = ReachableButtons();
    for (const std::string_view name : WaysOut) {
        const auto button =
            std::ranges::find_if(buttons, [name](const Engine::UiItem& item) { return item.object->Name() == name; });
        // The first name found decides, even if its tap fails; later names are not tried in that
        // call.
        if (button != buttons.end()) return Try(fmt::format("tap \"{}\"", button->path));
    }
    return false;
}

bool Monkey::IsInMenu() const {
    // The scene's name alone is not enough: Play must also be tappable and no transition running.
    const bool canPlay = std::ranges::any_of(ReachableButtons(),
                                             [](const Engine::UiItem& item) { return item.object->Name() == "Play"; });
    return _session.GetWorld().SceneName() == "MainMenu" && canPlay &&
           !Cragspire::SceneLoader::TransitionManager::Instance()->IsBusy();
}

void Monkey::LetGo() {
    for (const char* key : {"W", "A", "S", "D", "Left Shift", "Space"})
        _session.Input().Push(Engine::KeyEvent{key, false});
    _session.Input().Push(Engine::StickEvent{Engine::Stick::Left, {}});
}

bool Monkey::Try(const std::string& line) {
    constexpr size_t Remembered = 40;
    // Equal lines in a row are kept once, so a double tap shows as a single one.
    if (_lastCommands.empty() || _lastCommands.back() != line) _lastCommands.push_back(line);
    while (_lastCommands.size() > Remembered) _lastCommands.pop_front();

    bool succeeded = true;
    try {
        Arguments arguments(line);
        Engine::Json answer = Engine::Json::Object();
        _table.Run({_session, arguments, answer});
    } catch (const UnknownCommand&) {
        // An unknown command is a mistake in the monkey's own lines, not a failed attempt, so it
        // ends the run.
        throw;
    } catch (const std::exception&) {
        succeeded = false;
    }
    // Looked at after failed commands too, since the error may have been logged on the way.
    if (!_firstError.empty()) Fail("an error was logged: " + _firstError);
    return succeeded;
}

void Monkey::Fail(const std::string& what) const {
    const Engine::Json state = _table.State(_session);
    throw std::runtime_error(fmt::format("{}, at {:.0f} s in {} with the windows {}, after: {}", what,
                                         Engine::Time().UnscaledNow(), _session.GetWorld().SceneName(),
                                         state.Find("windows")->Dump(), fmt::join(_lastCommands, "; ")));
}

void AddMonkeyCommands(CommandTable& table) {
    table.Add("monkey", [&table](Call call) {
        const float seconds = call.arguments.Seconds();
        // Without a second number the session's own seed is used.
        Monkey monkey(table, call.session,
                      call.arguments.AtEnd() ? call.session.GetOptions().seed : call.arguments.Integer());
        monkey.Play(seconds);
        Engine::Json& scenes = call.answer.Set("scenes", Engine::Json::Array());
        for (const std::string& scene : monkey.VisitedScenes()) scenes.Append(scene);
    });
}

}  // namespace Drive
