/*
 * Hands the UI component types to the content registry in a single AddAll call, so a new component
 * type has to join this list, with its header included, for RegisterUi to add it.
 */
#include "engine/ui/register_ui.h"

#include "engine/content/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/floating_label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/motion.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace Engine {

void RegisterUi(Registry& registry) {
    registry.AddAll<Canvas, CanvasGroup, Rect, Image, Text, Button, Slider, TextField, ScrollView, Row, Column, Grid,
                    PopIn, Wobble, FloatingLabel, ShrinkToLayout>();
}

}  // namespace Engine
