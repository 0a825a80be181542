/*
 * Keeps a shared list of the enabled environments, from which Current picks the one at the back.
 * Disabling an environment takes it off the list, so the choice falls to those that remain, or to
 * a built-in default.
 */
#include "engine/render/environment.h"

#include "engine/content/fields.h"
#include "engine/render/active_list.h"
#include "engine/scene/world.h"

namespace Engine {

const Atmosphere& Environment::Current() {
    static constexpr Atmosphere Default;
    const std::vector<Environment*>& all = Shared<ActiveList<Environment>>().All();
    // The reference points into the component itself, so it must not outlive it; only the default
    // lasts as long as the program.
    return all.empty() ? Default : all.back()->_atmosphere;
}

void Environment::Describe(Fields& fields) {
    fields("sky", _atmosphere.sky);
    fields("horizon", _atmosphere.horizon);
    fields("below", _atmosphere.below);
    fields("sun", _atmosphere.sun);
    fields("sunHeight", _atmosphere.sunHeight);
    fields("sunBearing", _atmosphere.sunBearing);
    fields("ambient", _atmosphere.ambient);
    fields("bounce", _atmosphere.bounce);
    fields("haze", _atmosphere.haze);
    fields("clouds", _atmosphere.clouds);
    fields("cloud", _atmosphere.cloud);
    fields("cloudShade", _atmosphere.cloudShade);
    fields("stars", _atmosphere.stars);
    fields("aurora", _atmosphere.aurora);
    fields("auroraTop", _atmosphere.auroraTop);
    // ScenePass hands 1 / haze to the shaders, so zero would make it infinite.
    fields.Check("haze", _atmosphere.haze > 0, "must be above 0");
}

void Environment::OnEnable() {
    Shared<ActiveList<Environment>>().Add(*this);
}

void Environment::OnDisable() {
    Shared<ActiveList<Environment>>().Remove(*this);
}

}  // namespace Engine
