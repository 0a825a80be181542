/*
 * Turns the contacts gathered during a step into enter, stay and exit calls. `Report` sorts them
 * by key, drops duplicates and compares them with the previous step's list, which is still sorted
 * from its own turn; then the new list takes its place. `Deliver` tells both sides, each with the
 * vectors turned to its own view.
 */
#include "engine/physics/contact_ledger.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

uint64_t PairKey(const Collider& first, const Collider& second) {
    return static_cast<uint64_t>(first.Serial()) << 32 | second.Serial();
}

}  // namespace

Contact Contact::Between(Collider& a, Collider& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity) {
    // Ordering the sides by serial gives a pair one key whichever way round it was reported:
    // serials 7 and 3 become 3 << 32 | 7, with both vectors reversed to match.
    if (a.Serial() > b.Serial()) return Between(b, a, point, -normal, -relativeVelocity);
    return {&a, &b, PairKey(a, b), point, normal, relativeVelocity};
}

bool Contact::IsLive() const {
    // Disabling sets a serial to 0 and enabling gives a new one, so the key no longer matches.
    return first && second && PairKey(*first, *second) == key;
}

void ContactLedger::Report() {
    std::sort(_current.begin(), _current.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });
    const auto samePair = [](const Contact& a, const Contact& b) { return a.key == b.key; };
    _current.erase(std::unique(_current.begin(), _current.end(), samePair), _current.end());
    const auto holds = [](const std::vector<Contact>& contacts, uint64_t key) {
        // The binary search needs both lists sorted by key.
        const auto found = std::partition_point(contacts.begin(), contacts.end(),
                                                [&](const Contact& contact) { return contact.key < key; });
        return found != contacts.end() && found->key == key;
    };

    // Exits come first, so that whoever steps from one zone into the next ends up in the new one.
    for (const Contact& contact : _previous) {
        if (!holds(_current, contact.key)) Deliver(contact, Phase::Exit);
    }
    for (const Contact& contact : _current) {
        Deliver(contact, holds(_previous, contact.key) ? Phase::Stay : Phase::Enter);
    }
    _previous.swap(_current);
    _current.clear();
}

void ContactLedger::Deliver(const Contact& contact, Phase phase) const {
    // Whether a contact still counts is settled once for both sides: a coin that vanishes is still collected.
    if (!contact.IsLive()) return;
    Collider* const sides[] = {contact.first.Get(), contact.second.Get()};
    for (int side = 0; side < 2; ++side) {
        // The vectors are stored as `first` sees them, so the second side gets them negated.
        const float sign = side == 0 ? 1 : -1;
        const Collision collision{*sides[1 - side], contact.point, contact.normal * sign,
                                  contact.relativeVelocity * sign};
        const auto tell = [&](SceneObject& object) {
            // By place, since a receiver may give the object more, which wait for the next contact.
            for (size_t i = 0, count = object.ContactReceivers().size(); i < count; ++i) {
                Component& receiver = *object.ContactReceivers()[i];
                receiver.Guarded([&] { DeliverTo(receiver, collision, phase); });
            }
        };
        SceneObject& object = sides[side]->Object();
        Rigidbody* body = sides[side]->AttachedBody();
        tell(object);
        // A collider on a child object reports to the child and to its body's object; when these
        // are the same, it is told only once.
        if (body && &body->Object() != &object) tell(body->Object());
    }
}

void ContactLedger::DeliverTo(Component& receiver, const Collision& collision, Phase phase) const {
    const bool trigger = _kind == Kind::Trigger;
    Collider& other = collision.collider;
    switch (phase) {
        case Phase::Enter: return trigger ? receiver.OnTriggerEnter(other) : receiver.OnCollisionEnter(collision);
        case Phase::Stay: return trigger ? receiver.OnTriggerStay(other) : receiver.OnCollisionStay(collision);
        case Phase::Exit: return trigger ? receiver.OnTriggerExit(other) : receiver.OnCollisionExit(collision);
    }
}

}  // namespace Engine
