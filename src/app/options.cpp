/*
 * Turns CRAGSPIRE_VERSION into the string that the parser and the game ask for.
 */
#include "app/options.h"

namespace Cragspire {

std::string Version() {
    return CRAGSPIRE_VERSION;
}

}  // namespace Cragspire
