#pragma once

#include "core/game.h"

// Components that a developer drops into a scene for a moment. No shipped scene holds them.
namespace Cragspire {

/// Throws in its first frame and in every 61st after it, to try the reporting of errors.
class TimeToCrash final : public Component {
public:
    void Update() override;

private:
    int _updatesBeforeException = 0;
};

/// Logs the objects, active or not, that show a mesh.
class TestFindMesh final : public Component {
public:
    void Describe(Fields& fields) override;
    void Test(const std::string& meshName) const;
};

}  // namespace Cragspire
