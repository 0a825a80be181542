/*
 * Publishes the mock switch and the starting language from a scene component, so that static calls
 * can answer without a reference to it.
 */
#include "core/boot/full_load.h"

#include "engine/content/fields.h"
#include "engine/platform/application.h"
#include "engine/ui/localization.h"

namespace Cragspire {
namespace {

struct MockSwitch {
    bool isSet = false;
};

}  // namespace

bool FullLoad::IsPC() {
    return !Shared<Application>().touch;
}

bool FullLoad::IsMock() {
    return Shared<MockSwitch>().isSet;
}

void FullLoad::ChangeLanguage(const std::string& language) {
    Shared<Localization>().SetLanguage(language);
}

void FullLoad::Describe(Fields& fields) {
    fields("_isMock", _isMock);
}

void FullLoad::OnCreate() {
    // Until this line runs, IsMock answers false whatever the content says.
    Shared<MockSwitch>().isSet = _isMock;
    ChangeLanguage(Shared<Application>().language);
}

}  // namespace Cragspire
