/*
 * Routes each message to the channel that its type names through `Broker()`, so senders and
 * receivers need to know only the type.
 */
#pragma once

#include "core/messages/message_broker.h"
#include "engine/scene/world.h"

namespace MessageModule {

using Modules::MessageBrokerModule::MessageBroker;

/// A small record that names its channel: `static MessageBroker& Broker() { return Message::PetShop(); }`.
template <class T>
concept IMessage = requires {
    { T::Broker() } -> std::same_as<MessageBroker&>;
};

/// The game's four channels.
class Message {
public:
    static MessageBroker& PetInventory() { return Engine::Shared<Channels>().petInventory; }
    static MessageBroker& PetShop() { return Engine::Shared<Channels>().petShop; }
    static MessageBroker& Level12() { return Engine::Shared<Channels>().level12; }
    static MessageBroker& Height() { return Engine::Shared<Channels>().height; }

    // The default argument gives no type to deduce, so a message without data is sent as
    // `Publish<T>()`.
    template <IMessage T>
    static void Publish(const T& message = {}) {
        T::Broker().Publish(message);
    }
    template <IMessage T>
    static Engine::Event<const T&>& Receive() {
        return T::Broker().template Receive<T>();
    }

private:
    // Held as one shared object, so every caller of an accessor reaches the same broker.
    struct Channels {
        MessageBroker petInventory;
        MessageBroker petShop;
        MessageBroker level12;
        MessageBroker height;
    };
};

// Shorthand that deduces the type from its argument.
template <IMessage T>
void Send(const T& message) {
    Message::Publish(message);
}

}  // namespace MessageModule
