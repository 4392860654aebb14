// A target on an away-level object that a team member with a gun can be ordered to shoot at: the
// order sends the member to shoot the object until it is destroyed. A destroyed one (a broken
// machine, a spent barrel) offers no order.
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
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;

    void SetIsDestroyed(bool destroyed) { m_isDestroyed = destroyed; }
    bool IsDestroyed() const { return m_isDestroyed; }
    // A character with a gun: a rifle in its hands or a phase pistol in its holster.
    static bool IsArmed(InteractiveItemUser* character);
    static bool CarriesProjectileWeapon(InteractiveItemUser* character);

    engine::Handle<engine::Collider> m_collider;

private:
    InteractionOption m_interaction{true};
    bool m_isDestroyed = false;
};
