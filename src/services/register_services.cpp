#include "services/register_services.h"

#include "engine/content/registry.h"
#include "services/ads/banner_view.h"
#include "services/ads/reward_timer.h"

namespace Cragspire {

void RegisterServices(Registry& registry) {
    registry.AddAll<Ad::BannerView, Ad::RewardEnabler>();
}

}  // namespace Cragspire
