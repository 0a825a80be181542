/*
 * Turns remote A-B values into scene changes, with three ways of handling values that are late.
 * The object enabler applies what is known at injection and may apply it once more on arrival. The
 * spawner reads its number at each `Spawn()` and replaces its child. The platform enabler reads
 * its flag once, at creation.
 */
#include "core/remote_config/ab_components.h"

#include "core/extensions/object_extensions.h"
#include "engine/content/fields.h"
#include "engine/injection/lifetime_scope.h"

namespace Cragspire::Services {

void AbObjectEnabler::Describe(Fields& fields) {
    fields.Required("_testKey", _testKey);
    fields("_enableOnTrue", _enableOnTrue);
    fields("_saveDefaultState", _saveDefaultState);
    fields("_momentumCheck", _momentumCheck);
    fields("_enableOnAndroid", _enableOnAndroid);
}

void AbObjectEnabler::Construct(IRemoteTestData& testData) {
    _testData = &testData;
    if (!_enableOnAndroid) return;
    Apply();
    // Has to follow `Apply`, which removes this very subscription.
    if (!testData.IsInit() && !_momentumCheck) testData.OnDataComplete.Subscribe(this, &AbObjectEnabler::Apply);
}

void AbObjectEnabler::Apply() {
    // Makes the late update a single one, even if the data is announced again.
    _testData->OnDataComplete.Unsubscribe(this);
    bool isActive = false;
    // The lookup comes first because it also fills `isActive`; `_saveDefaultState` counts only
    // when it fails.
    if (_testData->TryGetData(_testKey, isActive, !_enableOnTrue) || !_saveDefaultState) Object().SetActive(isActive);
}

}  // namespace Cragspire::Services

namespace Cragspire {

void AbObjectSpawner::ValueTransform::Describe(Fields& fields) {
    fields.Required("Value", Value);
    fields("SpawnObject", SpawnObject);
}

void AbObjectSpawner::Describe(Fields& fields) {
    fields("_spawnOnConstruct", _spawnOnConstruct);
    fields.Required("_testKey", _testKey);
    fields("_valueTransforms", _valueTransforms);
    fields("OnObjectSpawned", OnObjectSpawned);
    // `Spawn` is overloaded, so a lambda picks the version without arguments.
    fields.Operation("Spawn", [this] { Spawn(); });
}

void AbObjectSpawner::Construct(Services::IRemoteTestData& testData) {
    _testData = &testData;
    if (_spawnOnConstruct) Spawn();
}

void AbObjectSpawner::Spawn() {
    Spawn(static_cast<int>(_testData->GetData<int64_t>(_testKey, 1)));
}

void AbObjectSpawner::Spawn(int value) {
    // The old child goes before the lookup. With entries for 1 and 2, `Spawn(3)` therefore leaves
    // no child and raises no event.
    if (_spawnedObject) _spawnedObject->Destroy();
    const auto entry = std::ranges::find(_valueTransforms, value, &ValueTransform::Value);
    if (entry == _valueTransforms.end() || !entry->SpawnObject) return;
    _spawnedObject = LifetimeScope::Current()->GetContainer().Instantiate(entry->SpawnObject, {.parent = &Object()});
    OnObjectSpawned.Raise();
}

void AbPlatformEnabler::AbTransforms::Describe(Fields& fields) {
    fields("ATransforms", ATransforms);
    fields("BTransforms", BTransforms);
}

void AbPlatformEnabler::Describe(Fields& fields) {
    fields("_androidTransforms", _androidTransforms);
    fields.Required("_testKey", _testKey);
    fields.Inject(_remoteTest);
}

void AbPlatformEnabler::OnCreate() {
    // Without the service the A list is used.
    const bool isB = _remoteTest && _remoteTest->GetData(_testKey, false);
    SetAllActive(isB ? _androidTransforms.BTransforms : _androidTransforms.ATransforms, true);
}

}  // namespace Cragspire
