/*
 * Keeps the bars filled and switches the fog part without calling the base Tick, so the ship's
 * visibility rules are not applied to this kind.
 */
#include "game/control/overlays/CharacterStatusOverlayAwayTeam.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(CharacterStatusOverlayAwayTeam);

void CharacterStatusOverlayAwayTeam::VisitFields(engine::FieldVisitor& v) {
    CharacterStatusOverlay::VisitFields(v);
    engine::Field(v, "m_fogOfWarHide", m_fogOfWarHide);
}

void CharacterStatusOverlayAwayTeam::Tick() {
    // SetUp may have hidden the overlay, so the first tick shows it. The flag makes this happen
    // once: a later hide, such as the one in OnDeath, is not undone here.
    if (!m_isShowing) {
        m_isShowing = true;
        Show();
    }
    DoHealthBar();
    SetActiveWrapper* part = m_fogOfWarHide.Get();
    const CharacterAvatar* avatar = m_avatar.Get();
    if (!part || !avatar) return;
    const auto fog = MissionAwayTeamServices::Get().GetRoomFog(*avatar);
    part->SetActiveFast(fog && !fog->active);
}
