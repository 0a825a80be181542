/*
 * Reads a list of service names from content into one set of flags: AppStats and GameStats give 5,
 * an empty list None.
 */
#include "core/contracts/analytics_logger.h"

#include "engine/content/fields.h"

namespace Cragspire::Analytics {

void ReadField(const Node& node, Networks& networks) {
    networks = Networks::None;
    for (const Node& name : node.Elements()) {
        Networks named{};
        Engine::ReadField(name, named);
        networks = networks | named;
    }
}

}  // namespace Cragspire::Analytics
