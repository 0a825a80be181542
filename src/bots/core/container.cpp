/*
 * Keeps at most one entry for each type in a plain list: Add refuses duplicates and returns a
 * handle that can end the entry, while Take removes one without disposing it.
 */
#include "bots/core/container.h"

namespace Cragspire::BotSystem {

class Container::DisposableHolder final : public IDisposable {
public:
    DisposableHolder(Container& container, const TypeInfo& type) : _container(container), _type(type) {}

    void Dispose() override {
        // With nothing registered, Take returns an empty entry, whose Dispose does nothing, so a
        // handle may be disposed twice.
        if (_container) _container->Take(_type).Dispose();
    }

private:
    Ref<Container> _container;
    const TypeInfo& _type;
};

void Container::Dispose() {
    // An object's Dispose may register another entry, which would invalidate iterators; the index
    // goes on and reaches the new entry too.
    for (size_t i = 0; i < _data.size(); ++i) _data[i].Dispose();
    _data.clear();
}

void Container::ThrowMissing(const TypeInfo& type) {
    throw std::invalid_argument(fmt::format("The type {} does not registered.", type.name));
}

Container::Handle Container::Add(Entry entry) {
    const TypeInfo& type = *entry.type;
    if (Find(type)) throw std::invalid_argument(fmt::format("The type {} already registered.", type.name));
    _data.push_back(std::move(entry));
    Handle handle = std::make_shared<DisposableHolder>(*this, type);
    if (_linkedDisposable) _linkedDisposable->Add(handle);
    return handle;
}

Container::Entry Container::Take(const TypeInfo& type) {
    const auto found = std::ranges::find(_data, &type, &Entry::type);
    if (found == _data.end()) return {};
    Entry entry = std::move(*found);
    _data.erase(found);
    return entry;
}

}  // namespace Cragspire::BotSystem
