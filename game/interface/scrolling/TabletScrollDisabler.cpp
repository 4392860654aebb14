/*
 * Returns the area on its own object to the start on each enabling, then sets its interaction by
 * the kind of screen.
 */
#include "game/interface/scrolling/TabletScrollDisabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/layout/TabletInteriorCameraAdjuster.h"

VX_REGISTER_COMPONENT(TabletScrollDisabler);

bool TabletScrollDisabler::IsProbablyTablet() { return TabletInteriorCameraAdjuster::IsProbablyTablet(); }

void TabletScrollDisabler::Awake() { m_scrollableArea = GetGameObject().GetComponent<ScrollableArea>(); }

void TabletScrollDisabler::OnEnable() {
    ScrollableArea* area = m_scrollableArea.Get();
    if (!area) return;
    // Comes before the switch, because an area with its interaction off ignores SetScrollByExact.
    area->SetScrollByT(0.0f);
    area->SetInteractionEnabled(!IsProbablyTablet());
}
