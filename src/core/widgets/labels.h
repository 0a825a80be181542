#pragma once

#include "core/game.h"
#include "engine/content/fields.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace Cragspire::UI {

/// Keeps another object's label in the current language.
class LocalizeText final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_localeKey", _localeKey);
        fields.Required("_text", _text);
    }

    void OnCreate() override {
        OnLocalize();
        Shared<Localization>().OnLanguageChanged.Subscribe(this, &LocalizeText::OnLocalize);
    }

    void OnLocalize() { _text->SetText(Localize(_localeKey)); }

private:
    std::string _localeKey;
    Ref<Text> _text;
};

/// Every label reads rich text, and the tables are loaded before any is shown, so one class serves both kinds.
using LocalizeRichText = LocalizeText;

}  // namespace Cragspire::UI

namespace Cragspire {

/// Gives labels a fixed font size.
class PlatformTextSize final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_text", _text);
        fields("_richText", _richText);
        fields.Required("_side", _side);
        fields.Check("_side", _side > 0, "must be positive");
    }

    void OnCreate() override {
        for (const Ref<Text>& label : {_text, _richText}) {
            if (label) label->SetFontSize(static_cast<float>(_side));
        }
    }

private:
    Ref<Text> _text;
    Ref<Text> _richText;
    int _side = 0;
};

}  // namespace Cragspire
