#pragma once

namespace Cragspire::Bonus {

/// How far a power-up's trial has come. The numbers are stored.
enum class BonusState { None = 0, Active = 1, Done = 2 };

}  // namespace Cragspire::Bonus
