#pragma once

#include <cstdint>

namespace Engine {

class Tracked;

namespace Detail {

/// One entry of the table behind every token. A life ends by moving its slot on to the next generation.
struct LifeSlot {
    uint32_t generation = 1;
    bool ownsTasks = false;
};

extern constinit LifeSlot* lifeSlots;

}  // namespace Detail

/// Tells whether something is still alive. It names the owner of a subscription or a task, so pass `this` or a
/// `Lifetime` wherever one is asked for. The default token is dead. Main thread only.
class LifeToken {
public:
    constexpr LifeToken() = default;
    LifeToken(const Tracked& tracked);
    LifeToken(const Tracked* tracked);

    static constexpr LifeToken Forever() { return {0, 1}; }

    bool IsAlive() const { return Detail::lifeSlots[_slot].generation == _generation; }
    bool operator==(const LifeToken&) const = default;

    /// Asks that `taskEnder` be called when this life ends.
    void MarkAsTaskOwner() const { Detail::lifeSlots[_slot].ownsTasks = true; }
    /// Installed by the task scheduler.
    static inline void (*taskEnder)(LifeToken owner) = nullptr;

private:
    friend class Tracked;
    constexpr LifeToken(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Base of everything that can be the target of a `Ref` or own subscriptions and tasks. A copy is a new life.
class Tracked {
public:
    virtual ~Tracked() { Expire(); }

    LifeToken Token() const { return _token._slot != 0 || _isExpired ? _token : TakeSlot(); }
    /// Cancels the tasks that this owns. Called before a destructor runs, it lets their guards see a whole object.
    void EndTasks() const;

protected:
    Tracked() = default;
    Tracked(const Tracked&) noexcept {}
    Tracked& operator=(const Tracked&) noexcept { return *this; }

    /// Ends this life ahead of the destructor.
    void Expire();
    /// Ends this life and begins another.
    void Renew();

private:
    LifeToken TakeSlot() const;

    mutable LifeToken _token;  ///< Taken on first use.
    bool _isExpired = false;
};

/// An owner of its own, for subscriptions and tasks that must end before their holder does.
class Lifetime final : public Tracked {
public:
    /// Ends everything that this owns; it can then own anew.
    void Reset() { Renew(); }
};

inline LifeToken::LifeToken(const Tracked& tracked) : LifeToken(tracked.Token()) {}
inline LifeToken::LifeToken(const Tracked* tracked) : LifeToken(tracked ? tracked->Token() : LifeToken()) {}

}  // namespace Engine
