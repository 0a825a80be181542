#pragma once

#include "core/messages/message.h"

namespace Cragspire::Items {
class ShopItem;
}

namespace Cragspire::Levels::Level_12::Pet::Shop::Messages {

/// An egg was bought, and held this pet.
struct M_PetBuy {
    Items::ShopItem* Item = nullptr;

    static MessageModule::MessageBroker& Broker() { return MessageModule::Message::PetShop(); }
};

}  // namespace Cragspire::Levels::Level_12::Pet::Shop::Messages
