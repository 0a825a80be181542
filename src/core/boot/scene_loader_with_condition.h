#pragma once

#include "core/contracts/load_condition.h"

namespace Cragspire::Shop {

/// The boot gate: starts the services, and loads the next scene once all are ready or its patience ends.
class SceneLoaderWithCondition : public Component {
public:
    Event<> OnCompletenessUpdate;

    void Describe(Fields& fields) override;
    void Construct(const std::vector<Scene::ILoadCondition*>& conditions);

    /// The scene's own load counts as one more step, so with any conditions this stays below 1.
    float Completeness() const;

private:
    Task<> Boot();
    Task<> WaitForConditions();
    void ReportStatus() const;

    std::optional<std::vector<Scene::ILoadCondition*>> _conditions;  ///< Absent until injected.
    bool _skipCondition = false;
    SceneRef _sceneReference;
    float _timeLimit = 10;  ///< Seconds, not counting those in which a prompt awaits the player.
};

}  // namespace Cragspire::Shop
