/*
 * Picks one of seven title sprites at start, by matching the language against the end of each
 * sprite's field name.
 */
#pragma once

#include "core/game.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"

namespace Cragspire {

/// Shows the game's title in the player's language. German has none of its own and keeps the English one.
class Lang_Menu final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("imgGameName", _image);
        for (Title& title : _titles) fields.Required(title.field, title.sprite);
    }

    void OnStart() override {
        const std::string_view language = Shared<Localization>().Language();
        // The field name doubles as the key: a language of "FR" picks "spriteGameNameFR". An empty
        // language matches the first entry.
        const auto own =
            std::ranges::find_if(_titles, [&](const Title& title) { return title.field.ends_with(language); });
        _image->SetSprite((own != _titles.end() ? *own : _titles.front()).sprite);
    }

private:
    struct Title {
        std::string_view field;
        Sprite sprite;
    };

    Ref<Image> _image;
    // English has to stay first, because `front()` is the fallback. A new language needs a name
    // that ends in its code, and the array's size raised.
    std::array<Title, 7> _titles{{{"spriteGameNameEN"},
                                  {"spriteGameNameRU"},
                                  {"spriteGameNameES"},
                                  {"spriteGameNamePT"},
                                  {"spriteGameNameTR"},
                                  {"spriteGameNameID"},
                                  {"spriteGameNameFR"}}};
};

}  // namespace Cragspire
