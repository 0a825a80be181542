#pragma once

#include <string>

#include "engine/base/lifetime.h"

namespace Engine {

class Fields;

/// Something that content can make by its type's name.
class Described {
public:
    virtual ~Described() = default;

    /// Lists the fields and operations. The one list loads, checks, injects and documents them, so it is called
    /// more than once and must do nothing else.
    virtual void Describe(Fields& /*fields*/) {}
};

/// Data with one shared, mutable instance per run. A `Ref` field names it by id: "folder/file" or "folder/file#name".
class DataAsset : public Described, public Tracked {
public:
    const std::string& AssetId() const { return _assetId; }
    /// The id's last part: the name within a collection, or the file's.
    std::string AssetName() const { return _assetId.substr(_assetId.find_last_of("/#") + 1); }

    /// Called once, when the fields are in place.
    virtual void OnLoaded() {}

private:
    friend class Content;
    std::string _assetId;
};

}  // namespace Engine
