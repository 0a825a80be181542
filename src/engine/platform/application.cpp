#include "engine/platform/application.h"

#include "engine/base/log.h"

namespace Engine {

void Application::OpenUrl(const std::string& url) const {
    // The system's opener would as gladly run a local file, or take a leading dash for an option.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Error("\"{}\" is not a web or mail address, and is not opened.", url);
    } else if (urlOpener) {
        urlOpener(url);
    }
}

}  // namespace Engine
