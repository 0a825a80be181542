/*
 * Keeps a count of hit points and raises events when it is changed or damaged. Healing, damage and
 * resets all go through `Set`, which does the clamping and raises `onChange`.
 */
#include "character/health/health.h"

#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void Health::Describe(Fields& fields) {
    fields("initial", initial);
    fields("max", max);
    fields.Check("max", max >= 0, "must not be negative");
    fields("coolDown", coolDown);
    fields("onChange", onChange);
    fields("onDamage", onDamage);
    fields.Operation("Set", this, &Health::Set);
    fields.Operation("Increase", this, &Health::Increase);
    fields.Operation("Damage", this, &Health::Damage);
    fields.Operation("ResetHealth", this, &Health::ResetHealth);
}

void Health::Set(int amount) {
    if (amount == m_currentHealth) return;
    m_currentHealth = std::clamp(amount, 0, max);
    onChange.Raise();
}

void Health::Damage(int amount) {
    if (recovering()) return;
    // The sign does not matter: 2 and -2 both take 3 points down to 1.
    Set(m_currentHealth - std::abs(amount));
    // The spell starts after `onChange` but before `onDamage`, so only listeners of the latter
    // find it begun.
    m_lastDamageTime = Time().Now();
    onDamage.Raise();
}

}  // namespace MOSSGATE::StrideKit
