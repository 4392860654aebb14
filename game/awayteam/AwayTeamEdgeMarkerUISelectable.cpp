/*
 * Passes touch events on to the selectable in m_forwardTo, looking the handle up on each event so
 * that a target that has gone is skipped. Presses go to the target alone, while release and hover
 * events first run the marker's own base handling.
 */
#include "game/awayteam/AwayTeamEdgeMarkerUISelectable.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamEdgeMarkerUISelectable);

void AwayTeamEdgeMarkerUISelectable::PressDown() {
    if (UISelectable* target = m_forwardTo.Get()) target->PressDown();
}
void AwayTeamEdgeMarkerUISelectable::PressUp() {
    if (UISelectable* target = m_forwardTo.Get()) target->PressUp();
}
void AwayTeamEdgeMarkerUISelectable::Release() {
    UISelectable::Release();
    if (UISelectable* target = m_forwardTo.Get()) target->Release();
}
void AwayTeamEdgeMarkerUISelectable::HoverOver() {
    UISelectable::HoverOver();
    if (UISelectable* target = m_forwardTo.Get()) target->HoverOver();
}
void AwayTeamEdgeMarkerUISelectable::Hovering() {
    UISelectable::Hovering();
    if (UISelectable* target = m_forwardTo.Get()) target->Hovering();
}
void AwayTeamEdgeMarkerUISelectable::HoverOff() {
    UISelectable::HoverOff();
    if (UISelectable* target = m_forwardTo.Get()) target->HoverOff();
}
