#pragma once

#include "core/contracts/remote_data.h"
#include "core/extensions/flag_text.h"

namespace Cragspire::Services {

/// Switches its own object by an A-B flag.
class AbObjectEnabler : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IRemoteTestData& testData);

private:
    void Apply();

    std::string _testKey;
    bool _enableOnTrue = false;      ///< While the flag is unknown the object is the opposite of this...
    bool _saveDefaultState = false;  ///< ...or, with this, stays as it is.
    bool _momentumCheck = false;     ///< Values that arrive later are ignored.
    bool _enableOnAndroid = false;   ///< Without it the component does nothing.
    IRemoteTestData* _testData = nullptr;
};

}  // namespace Cragspire::Services

namespace Cragspire {

/// Makes and injects the child that an A-B number picks.
class AbObjectSpawner : public Component {
public:
    Event<> OnObjectSpawned;

    void Describe(Fields& fields) override;
    void Construct(Services::IRemoteTestData& testData);

    /// By the A-B number, which is 1 until the values arrive.
    void Spawn();
    void Spawn(int value);
    Ref<SceneObject> SpawnedObject() const { return _spawnedObject; }

private:
    struct ValueTransform {
        int Value = 0;
        Template SpawnObject;

        void Describe(Fields& fields);
    };

    bool _spawnOnConstruct = false;
    std::string _testKey;
    std::vector<ValueTransform> _valueTransforms;
    Services::IRemoteTestData* _testData = nullptr;
    Ref<SceneObject> _spawnedObject;
};

/// Activates one of two lists of objects by an A-B flag, as it stands when this is created.
class AbPlatformEnabler : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    struct AbTransforms {
        std::vector<Ref<SceneObject>> ATransforms;
        std::vector<Ref<SceneObject>> BTransforms;

        void Describe(Fields& fields);
    };

    AbTransforms _androidTransforms;
    std::string _testKey;
    Services::IRemoteTestData* _remoteTest = nullptr;
};

/// A probe: logs whether the A-B values have arrived, as an error so that no filter hides it.
class AbTest : public Component {
public:
    void Construct(Services::IRemoteTestData& remoteTest) { _remoteTest = &remoteTest; }
    void OnCreate() override { Log::Error("{}", FlagText(_remoteTest && _remoteTest->IsInit())); }

private:
    Services::IRemoteTestData* _remoteTest = nullptr;
};

}  // namespace Cragspire
