// A passenger who speaks on the bar before and after coming aboard: its record from a hand-made
// look of the passenger role or from a rescue generator, its pooled portrait, and a speaking mark
// on the object it speaks from until a passenger is aboard, then on the passenger itself.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/control/topbar/TopBarPortrait.h"
#include "game/interface/screens/TopBarRequest.h"

class CharacterAvatar;
class CrewMemberData;
class CrewMemberDataAsset;
class RescuablePassengerGenerator;
class TaggableItem;

class TopBarSpeakerPassenger : public TopBarSpeaker {
public:
    TopBarSpeakerPassenger();
    ~TopBarSpeakerPassenger() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnDestroy() override { m_activeTexture.Release(); }

    ProcessedStringPtr GetName() override;
    engine::Texture* GetTexture() override;
    bool IsFriendly() override { return true; }
    void SetSpeechStart() override { m_speaking = true; }
    void SetSpeechFinish() override { m_speaking = false; }
    // The look's record, else the generator's; built on first use, nullptr without either.
    CrewMemberData* GetCrewData();
    CharacterAvatar* GetCurrentAvatar() const { return m_currentAvatar.Get(); }

    CrewMemberDataAsset* m_passengerDetails = nullptr;
    engine::Handle<RescuablePassengerGenerator> m_passengerDetailsGetter;
    engine::Handle<TaggableItem> m_sourceObjectBeforeOnShip;

private:
    std::unique_ptr<CrewMemberData> m_ownData;
    CrewMemberData* m_crewData = nullptr;
    bool m_speaking = false;
    bool m_taggableSetSpeaking = false;
    bool m_avatarSetSpeaking = false;
    engine::Handle<CharacterAvatar> m_currentAvatar;
    TopBarPortrait m_activeTexture;
};
