// A crew member's idle brain: whenever nothing is queued it decides what comes next (evacuate when
// told to, sit at its station, fight a boarder it sees, go back to its station, stand clear of others) and reacts to
// fire and to being shot while seated. The player's orders fill the queue and silence it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

class CharacterAvatar;

class CrewmemberDefaultBehaviour : public engine::Component, public UpdateList::ManualUpdateable {
public:
    static constexpr float c_reactionWindow = 0.2f;
    static constexpr float c_centreDistance = 0.4f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void Tick() override;
    void Tick(float deltaTime);

    engine::Handle<CharacterAvatar> m_avatar;
    // The avatar beside this one when none is authored: found on first use, not on every tick.
    mutable engine::Handle<CharacterAvatar> m_ownAvatar;

private:
    CharacterAvatar* Avatar() const;
    // True when it queued an evacuation.
    bool Evacuate(CharacterAvatar& avatar);
    // Steps off a crowded square, or onto the centre of its own when it wandered off it.
    void StandClear(CharacterAvatar& avatar, bool returning);
    void React(CharacterAvatar& avatar);
    // Keeps room for one of each decision while the brain exists (count 1), or gives it up (-1).
    static void ReserveDecisionMemory(int count);

    bool m_reservedDecisionMemory = false;
};
