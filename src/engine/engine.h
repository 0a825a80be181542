#pragma once

// What nearly every component needs. Include engine/content/fields.h as well where `Describe` is defined.

#include "engine/base/log.h"
#include "engine/maths/color.h"
#include "engine/maths/curve.h"
#include "engine/scene/world.h"
