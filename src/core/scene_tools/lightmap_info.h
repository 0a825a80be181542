#pragma once

#include "core/game.h"
#include "engine/content/fields.h"

namespace Cragspire {

/// Keeps where a shape lies in a baked lightmap.
class LightmapInfo final : public Component {
public:
    struct Record {
        int lightmapIndex = 0;
        Vec4 scaleOffset{0};

        void Describe(Fields& fields) {
            fields("lightmapIndex", lightmapIndex);
            fields("scaleOffset", scaleOffset);
        }
    };

    void Describe(Fields& fields) override { fields("saved", saved); }
    const Record& LightData() const { return saved; }

private:
    Record saved;
};

}  // namespace Cragspire
