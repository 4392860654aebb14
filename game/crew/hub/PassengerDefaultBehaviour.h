// A passenger's idle brain: it sits where it is put, runs from enemies it sees, goes to the medical
// bay when hurt, finds a passenger seat otherwise, and flees fire and alarms in its room.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CharacterAvatar;
class OnBoardFireManager;
namespace engine {
class Animator;
}

class PassengerDefaultBehaviour : public engine::Component {
public:
    static constexpr float c_seekHealingBelow = 80.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override { Tick(); }
    void Tick();

    engine::Handle<CharacterAvatar> m_avatar;
    // The avatar beside this one when none is authored: found on first use, not on every tick.
    mutable engine::Handle<CharacterAvatar> m_ownAvatar;
    engine::Handle<engine::Animator> m_animator;

private:
    CharacterAvatar* Avatar() const;
    // True when it queued an evacuation.
    bool Evacuate(CharacterAvatar& avatar);
    // True when it queued something.
    bool SeekHealing(CharacterAvatar& avatar);
    void FindSeat(CharacterAvatar& avatar);
    void React(CharacterAvatar& avatar);
    // The ship's fire manager, found once rather than by a scene scan every frame.
    OnBoardFireManager* FireManager();

    engine::Handle<OnBoardFireManager> m_fireManager;
};
