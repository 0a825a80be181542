/*
 * Turns the text of a route into steps that a climber can follow. AppendRouteLine cuts a line at
 * its semicolons, ReadPhrase makes one step of each phrase for each matching piece, and the steps
 * are then dealt out piece by piece. A step keeps its piece as an anchor, so its place in the
 * world is worked out on request and not while reading.
 */
#include "levels/course/route.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/physics/collider.h"

namespace Cragspire::Levels {
namespace {

constexpr std::pair<std::string_view, RouteAction> RouteVerbs[] = {
    {"walk", RouteAction::Walk},     {"jump", RouteAction::Jump},   {"double", RouteAction::Double},
    {"ladder", RouteAction::Ladder}, {"board", RouteAction::Board}, {"leave", RouteAction::Leave},
    {"bounce", RouteAction::Bounce}, {"enter", RouteAction::Enter}, {"rise", RouteAction::Rise},
    {"wait", RouteAction::Wait},     {"pole", RouteAction::Pole},   {"grab", RouteAction::Grab}};

/// A piece's moving part stands in for it.
void CollectPieces(const SceneObject& parent, std::string_view name, std::vector<SceneObject*>& pieces) {
    // The search goes depth first, in child order, and that order numbers the pieces. It does not
    // look for more matches inside a match.
    for (const auto& child : parent.Children()) {
        if (child->Name() != name) {
            CollectPieces(*child, name, pieces);
            continue;
        }
        SceneObject* deck = child->FindChild("Deck");
        pieces.push_back(deck ? deck : child.get());
    }
}

/// One step for each piece that the phrase names.
std::vector<RouteStep> ReadPhrase(const std::string& phrase, const Node& line, SceneObject& stage, Vec3 exit) {
    std::istringstream words(phrase);
    RouteStep step;
    std::string verb;
    words >> verb;
    step.isTimed = verb == "timed";
    if (step.isTimed) words >> verb;
    const auto* known = std::ranges::find(RouteVerbs, verb, &std::pair<std::string_view, RouteAction>::first);
    if (known == std::end(RouteVerbs)) line.Fail(fmt::format("there is no step \"{}\"", verb));
    step.action = known->second;

    // A letter after the verb starts a name, and anything else has to be the point. "walk Beam"
    // leaves the offset at zero, "walk 0 0 3" is measured from the stage, and a bare "walk" fails.
    std::string name;
    if (std::isalpha((words >> std::ws).peek())) words >> name;
    const bool hasPoint = name.empty() || !(words >> std::ws).eof();
    if (hasPoint && !(words >> step.offset.x >> step.offset.y >> step.offset.z && (words >> std::ws).eof())) {
        line.Fail("a step is a verb and then a piece's name, three numbers, or both");
    }

    std::vector<SceneObject*> pieces;
    if (name.empty() || name == "exit") {
        pieces.push_back(&stage);
    } else {
        CollectPieces(stage, name, pieces);
    }
    // The exit is in the stage's own space and so is the anchor, so "walk exit 0 0 -1" ends one
    // metre before it.
    if (name == "exit") step.offset += exit;
    if (pieces.empty()) line.Fail(fmt::format("the stage has no piece \"{}\"", name));

    std::vector<RouteStep> steps;
    for (SceneObject* piece : pieces) {
        // `RouteStep::End` gets the ladder's box without asking whether there is one, so a ladder
        // without it has to fail here.
        if (step.action == RouteAction::Ladder && !piece->Find<BoxCollider>()) line.Fail("that is no ladder");
        if (step.action == RouteAction::Pole && !piece->Find<CapsuleCollider>()) line.Fail("that is no pole");
        step.anchor = piece;
        step.text = phrase.substr(phrase.find_first_not_of(' '));
        if (pieces.size() > 1) step.text += fmt::format(" ({} of {})", steps.size() + 1, pieces.size());
        steps.push_back(step);
    }
    return steps;
}

}  // namespace

Vec3 RouteStep::End() const {
    constexpr float DeckReach = 2.5F;  // Metres behind the rungs.
    if (action != RouteAction::Ladder) return Target();
    // A ladder's front is its forward side, so the deck lies the other way. With the target at the
    // origin and forward along +z, the end is at z = -2.5, at the height of the box's top.
    const Vec3 behind = Target() - anchor->Forward() * DeckReach;
    return {behind.x, anchor->Get<BoxCollider>().GetBounds().max.y, behind.z};
}

void AppendRouteLine(const Node& line, SceneObject& stage, Vec3 exit, std::vector<RouteStep>& route) {
    std::vector<std::vector<RouteStep>> phrases;
    size_t rounds = 0;
    std::istringstream text(line.AsString());
    for (std::string phrase; std::getline(text, phrase, ';');) {
        rounds = std::max(rounds, phrases.emplace_back(ReadPhrase(phrase, line, stage, exit)).size());
    }
    // Two beams and "jump Beam; walk Beam 0 0 3" give jump 1, walk 1, jump 2, walk 2. A phrase
    // with fewer pieces drops out of the later rounds.
    for (size_t round = 0; round < rounds; ++round) {
        for (const std::vector<RouteStep>& steps : phrases) {
            if (round < steps.size()) route.push_back(steps[round]);
        }
    }
}

}  // namespace Cragspire::Levels
