/*
 * Builds the level and save menus from card templates. A list makes a card for each entry when it
 * is created and fills it at once; from then on the card answers its own button clicks. Level
 * cards take their lock from the stars that Game holds, while save cards keep a slot number with
 * its data and pass both on to Game or GameSaver. After a successful save or delete the card fills
 * itself again, so its buttons follow the new state.
 */
#include "levels/package/ui/cards.h"

#include "engine/content/fields.h"
#include "engine/ui/ui_system.h"
#include "levels/package/game/game_saver.h"
#include "levels/package/game/package_game.h"

namespace MOSSGATE::StrideKit {

void UILevelCard::Describe(Fields& fields) {
    fields.Required("title", title);
    fields.Required("description", description);
    fields.Required("coins", coins);
    fields.Required("time", time);
    fields.Required("missingStarsText", missingStarsText);
    fields.Required("image", image);
    fields.Required("play", play);
    fields.Required("playContainer", playContainer);
    fields.Required("missingStarsContainer", missingStarsContainer);
    fields("starsImages", starsImages);
}

void UILevelCard::Fill(const GameLevel& level) {
    scene = level.scene;
    title->SetKey(level.name);
    description->SetKey(level.description);
    time->SetText(GameLevel::FormattedTime(level.time));
    // Pads to three digits: 7 coins show as "007", and 1234 stay "1234".
    ShowNumber(*coins, level.coins, "000");
    image->SetSprite(level.image);
    ShowStars(starsImages, level.stars);
    HandleLocking(level);
}

// A star price overrules the level's locked flag, which counts only when requiredStars is 0 or
// less. With 10 stars required and 7 collected, missing is 3: the text says 3, play is off and the
// hint takes the place of the play container. With 12 collected, missing is -2 and the level can
// be played.
void UILevelCard::HandleLocking(const GameLevel& level) {
    if (level.requiredStars <= 0) return play->SetInteractable(!level.locked);
    const int missing = level.requiredStars - Game::Required().GetTotalStars();
    missingStarsText->Format("{}", missing);
    play->SetInteractable(missing <= 0);
    if (missing <= 0) return;
    playContainer->SetActive(false);
    missingStarsContainer->SetActive(true);
}

void UILevelCard::Play() {
    GameController::LoadScene(scene);
}

void UISaveCard::Describe(Fields& fields) {
    fields("retriesFormat", retriesFormat);
    fields("starsFormat", starsFormat);
    fields("coinsFormat", coinsFormat);
    fields("dateFormat", dateFormat);
    fields.Required("nextScene", nextScene);
    fields.Required("dataContainer", dataContainer);
    fields.Required("emptyContainer", emptyContainer);
    fields.Required("retries", retries);
    fields.Required("stars", stars);
    fields.Required("coins", coins);
    fields.Required("createdAt", createdAt);
    fields.Required("updatedAt", updatedAt);
    fields.Required("loadButton", loadButton);
    fields.Required("deleteButton", deleteButton);
    fields.Required("newGameButton", newGameButton);
}

void UISaveCard::OnStart() {
    loadButton->OnClick.Subscribe(this, &UISaveCard::Load);
    deleteButton->OnClick.Subscribe(this, &UISaveCard::Delete);
    newGameButton->OnClick.Subscribe(this, &UISaveCard::Create);
}

// The data is stored first because isFilled() reads it for the switches below. An empty slot
// returns early, and its old labels stay out of sight in the hidden data container.
void UISaveCard::Fill(int index, std::optional<GameData> data) {
    m_index = index;
    m_data = std::move(data);
    dataContainer->SetActive(isFilled());
    emptyContainer->SetActive(!isFilled());
    loadButton->SetInteractable(isFilled());
    deleteButton->SetInteractable(isFilled());
    newGameButton->SetInteractable(!isFilled());
    if (!m_data) return;
    ShowNumber(*retries, m_data->retries, retriesFormat);
    ShowNumber(*stars, m_data->TotalStars(), starsFormat);
    ShowNumber(*coins, m_data->TotalCoins(), coinsFormat);
    ShowDate(*createdAt, m_data->createdAt);
    ShowDate(*updatedAt, m_data->updatedAt);
}

// A stored text that does not parse is shown as a default DateTime instead of failing.
void UISaveCard::ShowDate(Text& label, const std::string& stored) const {
    label.SetText(FormatDate(DateTime::ParseUsText(stored).value_or(DateTime()), dateFormat));
}

void UISaveCard::Focus() const {
    Shared<UiSystem>().Select(&(isFilled() ? loadButton : newGameButton)->Object());
}

// Game receives the slot's number and data before the scene is requested, so the state is in place
// for what loads next.
void UISaveCard::Load() {
    if (!m_data) return;
    Game::Required().LoadState(m_index, *m_data);
    GameController::LoadScene(nextScene.Id());
}

// The card is emptied only if the saver reports success. Focus() comes last because it picks the
// button by the new state: the one for a new game after a delete, the load button if the delete
// failed.
void UISaveCard::Delete() {
    if (GameSaver::Required().Delete(m_index)) Fill(m_index, std::nullopt);
    Focus();
}

// The same new data goes to the saver and to the card, which shows it only once it is saved.
void UISaveCard::Create() {
    const GameData data = GameData::Create();
    if (GameSaver::Required().Save(data, m_index)) Fill(m_index, data);
    Focus();
}

void UICardList::Describe(Fields& fields) {
    fields("focusFirstElement", focusFirstElement);
    fields.Required("card", card);
    fields.Required("container", container);
}

void UILevelList::OnCreate() {
    const std::vector<GameLevel>& levels = Game::Required().levels;
    for (size_t i = 0; i < levels.size(); ++i) {
        auto& added = AddCard().Get<UILevelCard>();
        added.Object().SetName(fmt::format("Level{}", i + 1));
        added.Fill(levels[i]);
        if (i == 0 && focusFirstElement) Shared<UiSystem>().Select(&added.play->Object());
    }
}

// Empty slots get a card too, so the running index stays equal to the saver's slot number. Names
// count from 1: index 0 is "Slot1".
void UISaveList::OnCreate() {
    int index = 0;
    for (std::optional<GameData>& slot : GameSaver::Required().LoadList()) {
        auto& added = AddCard().Get<UISaveCard>();
        added.Object().SetName(fmt::format("Slot{}", index + 1));
        added.Fill(index, std::move(slot));
        // The increment stands left of the &&, so the index moves on even when focusFirstElement
        // is off.
        if (index++ == 0 && focusFirstElement) added.Focus();
    }
}

}  // namespace MOSSGATE::StrideKit
