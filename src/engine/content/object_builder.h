#pragma once

#include <deque>
#include <unordered_map>

#include "engine/content/content.h"

namespace Engine {

/// Turns a scene or template file into objects that are not yet part of the world. First it lays out the tree and
/// gathers each component's overrides, then it makes all components, then it reads their fields: so a field may refer
/// to anything in the file.
class ObjectBuilder {
public:
    static std::unique_ptr<SceneObject> BuildTemplate(Content& content, const Template& source);
    /// The result only holds the scene's root objects as its children.
    static std::unique_ptr<SceneObject> BuildScene(Content& content, const SceneRef& scene);

private:
    struct PlannedComponent {
        std::string key;
        std::vector<Node> layers;  ///< The innermost template's values first.
    };

    explicit ObjectBuilder(Content& content) : _content(content) {}

    std::unique_ptr<SceneObject> Build(const std::string& file, std::string_view id);
    void ApplyFile(SceneObject& object, const std::string& file, const Scope& outer,
                   const std::optional<Node>& arguments);
    void Apply(SceneObject& object, const Node& node);
    std::string TypeFromParameter(std::string_view name, const Node& fields) const;
    void ApplyTemplate(SceneObject& object, const Node& node, const Node& id);
    void ApplyProperty(SceneObject& object, std::string_view key, const Node& value);
    void ApplyOverrides(SceneObject& object, const Node& overrides);
    void PlanComponent(SceneObject& object, std::string_view key, const Node& values);
    void AddChildren(SceneObject& parent, const Node& node);
    void AddChild(SceneObject& parent, const Node& node);
    void CreateComponents(SceneObject& object);
    void LoadComponents(SceneObject& object);

    Content& _content;
    std::deque<Scope> _scopes;
    std::unordered_map<const SceneObject*, std::vector<PlannedComponent>> _plans;  ///< Looked up, never iterated.
    int _templateDepth = 0;
};

}  // namespace Engine
