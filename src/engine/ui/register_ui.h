#pragma once

namespace Engine {

class Registry;

void RegisterUi(Registry& registry);

}  // namespace Engine
