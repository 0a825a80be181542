#pragma once

#include <memory>
#include <vector>

#include "core/game.h"
#include "engine/injection/container_builder.h"

namespace Cragspire::BotSystem {

/// Keeps things alive, and ends them together in the order they were added. It can then be filled again.
class CompositeDisposable final : public IDisposable {
public:
    void Add(std::shared_ptr<IDisposable> item) { _disposables.push_back(std::move(item)); }

    void Dispose() override {
        for (size_t i = 0; i < _disposables.size(); ++i) _disposables[i]->Dispose();
        _disposables.clear();
    }

private:
    std::vector<std::shared_ptr<IDisposable>> _disposables;
};

}  // namespace Cragspire::BotSystem
