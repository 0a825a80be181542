/*
 * Declares a component that mirrors log messages into a text inside a scroll view. Its listener is
 * dropped on disable, while the static Log method writes to the engine's log and so needs no
 * instance.
 */
#pragma once

#include <mutex>

#include "core/game.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace Cragspire {

/// Mirrors the log on the screen.
class QALog : public Component {
public:
    // A name before `::` is looked up among types and namespaces only, so `Log::Info` finds the
    // engine's log although this method is called Log too. Passing the text as an argument keeps
    // braces in it from being read as a format.
    static void Log(std::string_view text) { Log::Info("{}", text); }

    void Describe(Fields& fields) override;
    void OnCreate() override { Log("=== QA Log started ==="); }
    void OnEnable() override;
    void OnDisable() override { _listener.reset(); }
    void Update() override;

private:
    void OnLogThreaded(Engine::Log::Severity severity, std::string_view message);
    void Append(const std::string& line);

    Ref<Text> logText;
    Ref<Engine::ScrollView> scroll;
    int maxLines = 500;

    std::mutex _queueMutex;
    std::vector<std::string> _queue;
    std::string _text;
    int _lines = 0;
    bool _isDirty = false;
    double _nextUiUpdate = 0;
    std::optional<Engine::Log::Listener> _listener;  ///< Last, so that it ends before what it writes to.
};

}  // namespace Cragspire
