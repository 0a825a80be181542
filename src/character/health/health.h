#pragma once

#include "core/game.h"

namespace MOSSGATE::StrideKit {

/// Hit points, with a spell after each hit in which further damage is ignored.
class Health : public Component {
public:
    int initial = 3;
    int max = 3;
    float coolDown = 1;  ///< Seconds; at 0 a hazard that is stood in hits at every step.
    Event<> onChange;
    Event<> onDamage;

    void Describe(Fields& fields) override;
    void OnCreate() override { ResetHealth(); }

    int current() const { return m_currentHealth; }
    bool isEmpty() const { return m_currentHealth == 0; }
    bool recovering() const { return Time().Now() < m_lastDamageTime + coolDown; }

    void Set(int amount);
    void Increase(int amount) { Set(m_currentHealth + amount); }
    void Damage(int amount);
    void ResetHealth() { Set(initial); }

private:
    int m_currentHealth = 0;
    double m_lastDamageTime = 0;
};

}  // namespace MOSSGATE::StrideKit
