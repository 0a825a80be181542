#pragma once

namespace Cragspire {

/// A part of the interface that can be hidden and brought back.
class IInterfaceController {
public:
    virtual ~IInterfaceController() = default;
    virtual void HideAll() = 0;
    virtual void Show() = 0;
};

}  // namespace Cragspire
