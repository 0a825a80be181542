#pragma once

#include <stdexcept>

#include "engine/base/event.h"
#include "engine/scene/shared_state.h"

namespace Modules::MessageBrokerModule {

/// One channel of the message bus: a stream for each type of message. Delivery is immediate, on the main thread.
class MessageBroker {
public:
    /// Dropped when nobody has ever asked for its type.
    template <class T>
    void Publish(const T& message) const {
        const auto* stream = _streams.Find<Engine::Event<const T&>>();
        if (stream && !_isDisposed) stream->Raise(message);
    }

    template <class T>
    Engine::Event<const T&>& Receive() {
        if (_isDisposed) throw std::logic_error("MessageBroker was disposed");
        if (auto* stream = _streams.Find<Engine::Event<const T&>>()) return *stream;
        const auto stream = std::make_shared<Engine::Event<const T&>>();
        return _streams.Put(*stream, stream);
    }

    void Dispose() { _isDisposed = true; }

private:
    Engine::SharedState _streams;
    bool _isDisposed = false;
};

}  // namespace Modules::MessageBrokerModule
