#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace Engine {

/// One line that the player types into while it is selected.
class TextField final : public Control {
public:
    Event<const std::string&> OnValueChanged;

    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override { SetTyping(false); }

    const std::string& GetText() const { return _value; }
    void SetText(const std::string& text);

private:
    void SetTyping(bool isTyping);
    void ReadKeys();

    Ref<Text> _label;
    int _maxLength = 32;  ///< Characters.
    std::string _value;
    bool _isTyping = false;
};

}  // namespace Engine
