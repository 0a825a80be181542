/*
 * Holds two developer aids: one throws at intervals, the other searches the scene by mesh name.
 */
#include "core/widgets/developer_tests.h"

#include "engine/content/fields.h"
#include "engine/render/shapes/shape.h"

namespace Cragspire {

void TimeToCrash::Update() {
    if (_updatesBeforeException-- > 0) return;
    // Reset before the throw, which leaves the function: 60 quiet updates count it down to 0, and
    // the next one throws.
    _updatesBeforeException = 60;
    throw std::runtime_error("test exception please ignore");
}

void TestFindMesh::Describe(Fields& fields) {
    fields.Operation("Test", [this](const std::string& meshName) { Test(meshName); });
}

void TestFindMesh::Test(const std::string& meshName) const {
    for (const Shape* shape : World::Current().FindAll<Shape>(Include::Inactive)) {
        if (EnumName(shape->GetMesh()) == meshName) Log::Info("{}", shape->Object().Name());
    }
}

}  // namespace Cragspire
