/*
 * Sets all four autorotation permissions once at start, so both portrait turns are refused and
 * both landscape ones allowed.
 */
#include "game/interface/layout/ForceLandscape.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"

VX_REGISTER_COMPONENT(ForceLandscape);

void ForceLandscape::Start() {
    engine::Screen::SetAutorotateToPortrait(false);
    engine::Screen::SetAutorotateToPortraitUpsideDown(false);
    engine::Screen::SetAutorotateToLandscapeLeft(true);
    engine::Screen::SetAutorotateToLandscapeRight(true);
}
