#pragma once

#include "core/contracts/save_load.h"
#include "levels/choice/level_info.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::UI::Levels {

/// Base of the widgets that show one level's stored progress, which they first bring over from the older format.
class LevelProgressWidget : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Refresh();
    void Follow(const Tools::LevelInfo& levelInfo);
    virtual void Show(int progress) = 0;

    std::string _saveName;
    int _levelMaxPoints = 1;

private:
    void MigrateLegacyProgress() const;

    int _level = 0;
    Save::ISaveLoad* _saveLoad = nullptr;
};

/// Lets a continue button work only when there is something to continue.
class ButtonLevelProgressEnablerBase : public LevelProgressWidget {
public:
    void Describe(Fields& fields) override;

private:
    void Show(int progress) override;

    Ref<Button> _button;
};

class ButtonLevelProgressEnabler : public ButtonLevelProgressEnablerBase {
public:
    void Construct() { Refresh(); }
};

class ButtonLevelProgressEnablerLevelInfoInit final : public ButtonLevelProgressEnabler, public Tools::ILevelInfoInit {
public:
    void Init(const Tools::LevelInfo& levelInfo) override { Follow(levelInfo); }
};

/// Shows the progress as a percentage, and as a bar if it has one.
class LevelProgressTextViewBase : public LevelProgressWidget {
public:
    void Describe(Fields& fields) override;

private:
    void Show(int progress) override;

    Ref<Text> _text;
    Ref<Image> _fill;
};

class LevelProgressTextView final : public LevelProgressTextViewBase {
public:
    void Construct() { Refresh(); }
};

class LevelProgressTextViewLevelInfoInit final : public LevelProgressTextViewBase, public Tools::ILevelInfoInit {
public:
    void Init(const Tools::LevelInfo& levelInfo) override { Follow(levelInfo); }
};

/// Sets a level's progress back to the bottom.
class ButtonResetLevelProgress : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

protected:
    std::string _sceneName;  ///< The key of the progress.

private:
    Ref<Button> _button;
    Save::ISaveLoad* _saveLoad = nullptr;
};

class ButtonResetLevelProgressLevelInfoInit final : public ButtonResetLevelProgress, public Tools::ILevelInfoInit {
public:
    void Init(const Tools::LevelInfo& levelInfo) override { _sceneName = levelInfo.SaveKey; }
};

}  // namespace Cragspire::UI::Levels
