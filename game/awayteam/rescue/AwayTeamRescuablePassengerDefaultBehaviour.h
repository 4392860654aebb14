// A trapped passenger on an away level: it waits until a release mechanism frees it, then makes
// for safety on its own (a free escape pod, or one of the level's rescue positions, which counts as
// reaching the ship) and is rescued there. Rescued at a rescue position, a copy of it is seated
// aboard the player's ship.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/crewdata/CrewMemberData.h"

namespace engine {
class Animator;
}
class CharacterAvatar;
class TopBarSpeaker;

class AwayTeamRescuablePassengerDefaultBehaviour : public engine::Component {
public:
    enum class RescuedState : int32_t { Trapped = 0, Released = 1, Rescued = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void Setup(bool canEscapeViaPod, float releaseDelay, int index);
    void SetReleased(bool doRescueSpeech);
    void SetRescued(bool escapedViaPod);
    RescuedState GetState() const { return m_state; }
    CharacterAvatar* GetAvatar() const;
    TopBarSpeaker* GetTopBarSpeaker() const;
    bool GetCanEscapeViaEscapePod() const { return m_canEscapeViaPod; }
    float GetReleaseDelay() const { return m_releaseDelay; }
    int GetIndex() const { return m_index; }
    CrewMemberData::Rarity GetRarity() const;

    engine::Handle<CharacterAvatar> m_avatar;
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<TopBarSpeaker> m_topBarSpeaker;
    float m_releaseDelay = 3.0f;
    int m_index = 0;
    bool m_canEscapeViaPod = true;
    RescuedState m_state = RescuedState::Trapped;

private:
    void QueueEscape(bool doRescueSpeech);
};
