#pragma once

#include "engine/ui/button.h"
#include "levels/package/ui/label_formats.h"

namespace MOSSGATE::StrideKit {

/// A level, its record and its lock.
class UILevelCard final : public Component {
public:
    Ref<Button> play;

    void Describe(Fields& fields) override;
    void OnStart() override { play->OnClick.Subscribe(this, &UILevelCard::Play); }

    void Fill(const GameLevel& level);
    void Play();

private:
    void HandleLocking(const GameLevel& level);

    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> coins;
    Ref<Text> time;
    Ref<Text> missingStarsText;
    Ref<Image> image;
    std::vector<Ref<Image>> starsImages;
    Ref<SceneObject> playContainer;
    Ref<SceneObject> missingStarsContainer;
    std::string scene;
};

/// A save slot, to be started, loaded or deleted.
class UISaveCard final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void Fill(int index, std::optional<GameData> data);
    bool isFilled() const { return m_data.has_value(); }
    /// Selects the button that goes on from here.
    void Focus() const;

    void Load();
    void Delete();
    void Create();

private:
    void ShowDate(Text& label, const std::string& stored) const;

    SceneRef nextScene;
    std::string retriesFormat = "00";
    std::string starsFormat = "00";
    std::string coinsFormat = "000";
    std::string dateFormat = "MM/dd/y hh:mm";
    Ref<SceneObject> dataContainer;
    Ref<SceneObject> emptyContainer;
    Ref<Text> retries;
    Ref<Text> stars;
    Ref<Text> coins;
    Ref<Text> createdAt;
    Ref<Text> updatedAt;
    Ref<Button> loadButton;
    Ref<Button> deleteButton;
    Ref<Button> newGameButton;
    int m_index = 0;
    std::optional<GameData> m_data;
};

/// Base of the lists that make their cards from a template.
class UICardList : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    SceneObject& AddCard() const { return Instantiate(card, {.parent = container.Get()}); }

    bool focusFirstElement = true;

private:
    Template card;
    Ref<SceneObject> container;
};

/// A card for each of the game's levels.
class UILevelList final : public UICardList {
public:
    void OnCreate() override;
};

/// A card for each save slot.
class UISaveList final : public UICardList {
public:
    void OnCreate() override;
};

}  // namespace MOSSGATE::StrideKit
