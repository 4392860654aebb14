// An away-team member's overlay on an away level: the bars, shown from the first frame whatever
// the ship's rules would say, and a part that shows only while the room the member stands in is
// clear of fog; outside every room that part hides.
#pragma once

#include "game/control/overlays/CharacterStatusOverlay.h"

class SetActiveWrapper;

class CharacterStatusOverlayAwayTeam : public CharacterStatusOverlay {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Tick() override;

    engine::Handle<SetActiveWrapper> m_fogOfWarHide;
    bool m_isShowing = false;
};
