// A target on an away-level object that a team member with a gun can be ordered to shoot at. A
// destroyed one (a broken machine, a spent barrel) offers no order.
#pragma once

#include "game/ship/interaction/InteractiveItem.h"

namespace engine {
class Collider;
}

class AwayTeamInteractiveShootable : public InteractiveItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    bool IsContractStillValid(const InteractionContract& ic) const override;

    void SetIsDestroyed(bool destroyed) { m_isDestroyed = destroyed; }
    bool IsDestroyed() const { return m_isDestroyed; }
    // A character that carries a gun.
    static bool IsArmed(InteractiveItemUser* character);

    engine::Handle<engine::Collider> m_collider;

private:
    InteractionOption m_interaction{true};
    bool m_isDestroyed = false;
};
