#pragma once

#include "core/game.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::Levels {

/// Writes "3/10 (30%)" and fills a bar to match. Either may be null; a total of 0 reads as 0%.
void ShowProgress(Text* text, Image* bar, int reached, int total);

/// How much of a level is done, on its HUD. Updating it allocates nothing.
class ProgressTextView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int maxPoints);
    void UpdateProgress(int progress) const;

private:
    Ref<Text> _text;
    Ref<Image> _fillImage;
    int _maxPoints = 0;
};

}  // namespace Cragspire::Levels
