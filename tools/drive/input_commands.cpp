/*
 * Turns script words into input events: keys, the left stick, pointers, mouse motion, the wheel
 * and text. Most commands only hand over their event, while a key press and typed text also run
 * frames.
 */
#include "tools/drive/commands.h"

namespace Drive {
namespace {

using Phase = Engine::PointerEvent::Phase;

void PressKey(Call call) {
    const std::string name = call.arguments.Word();
    // Checked before anything is pushed, so an unknown name fails the command.
    if (!Engine::FindKey(name)) throw std::runtime_error("there is no key named " + name);
    const auto push = [&](bool down) { call.session.Input().Push(Engine::KeyEvent{name, down}); };
    if (call.arguments.Accept("down")) return push(true);
    if (call.arguments.Accept("up")) return push(false);
    if (!call.arguments.Accept("press")) throw std::runtime_error("expected down, up or press");
    // A frame follows each half, so that the press and the release do not fall into the same
    // frame.
    for (const bool down : {true, false}) {
        push(down);
        call.session.Frame();
    }
}

void HoldStick(Call call) {
    const Engine::Vec2 tilt = call.arguments.Point();
    // Each axis is checked by itself, so a tilt of 1 1 passes although it is longer than 1.
    if (std::abs(tilt.x) > 1 || std::abs(tilt.y) > 1) throw std::runtime_error("a stick goes from -1 to 1");
    call.session.Input().Push(Engine::StickEvent{Engine::Stick::Left, tilt});
}

void Drag(Call call) {
    constexpr int steps = 10;
    const Engine::Vec2 from = call.arguments.Point();
    const Engine::Vec2 to = call.arguments.Point();
    const int pointer = call.session.PointerId();
    call.session.Point({Phase::Down, pointer, from});
    // Starts at 1 because the press already stands at the first point. From 0 to 100 the moves go
    // to 10, 20 and so on up to 100, where the finger is then lifted.
    for (int step = 1; step <= steps; ++step) {
        call.session.Point({Phase::Move, pointer, Engine::Lerp(from, to, static_cast<float>(step) / steps)});
    }
    call.session.Point({Phase::Up, pointer, to});
}

Phase ReadPhase(Arguments& arguments) {
    if (arguments.Accept("down")) return Phase::Down;
    if (arguments.Accept("move")) return Phase::Move;
    if (arguments.Accept("up")) return Phase::Up;
    throw std::runtime_error("expected down, move or up");
}

void MoveFinger(Call call) {
    const int id = call.arguments.Integer();
    if (id < 0) throw std::runtime_error("fingers count from 0");
    // The phase is read before the point, as in "finger 1 move 40 50".
    const Phase phase = ReadPhase(call.arguments);
    call.session.Point({phase, id, call.arguments.Point()});
}

}  // namespace

void AddInputCommands(CommandTable& table) {
    table.Add("key", PressKey);
    table.Add("stick", HoldStick);
    table.Add("drag", Drag);
    table.Add("finger", MoveFinger);
    table.Add("look", [](Call call) { call.session.Input().Push(Engine::MouseMotionEvent{call.arguments.Point()}); });
    table.Add("wheel", [](Call call) { call.session.Input().Push(Engine::WheelEvent{call.arguments.Number()}); });
    table.Add("type", [](Call call) {
        call.session.Input().Push(Engine::TextEvent{call.arguments.Word()});
        call.session.Frame();
    });
}

}  // namespace Drive
