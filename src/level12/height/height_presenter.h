#pragma once

#include <map>

#include "core/game.h"

namespace Engine {
class Rect;
class Text;
}  // namespace Engine

namespace Cragspire::Levels::Level_12 {

/// One climber's marker on the height bar.
class HeightView final : public Component {
public:
    bool IsPlayer = false;  ///< Which container takes it.

    void Describe(Fields& fields) override;
    void OnCreate() override { SetHeight(0); }

    Rect* RectTransform() const { return _rectTransform.Get(); }
    void SetHeight(int height);

private:
    Ref<Rect> _rectTransform;
    Ref<Text> _heightOutput;
};

/// The height bar: one marker per climber, the player's and the bots' in containers of their own. Counters that start
/// before the bar wait in a queue.
class HeightPresenter final : public Component {
public:
    static void AddView(int id, const Template& view);
    static void RemoveView(int id);
    static void UpdateView(int id, int height);

    static float GroundHeight();
    static float EndHeight();
    /// Where on the bar a height above the ground lies, from 0 to 1.
    static float GetNormalizedValue(float height);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    static HeightPresenter* Active();

    std::map<int, Ref<HeightView>> _heightViews;
    Ref<SceneObject> _playerContainer;
    Ref<SceneObject> _botContainer;
};

}  // namespace Cragspire::Levels::Level_12
