// A passer-by who speaks on the bar: a passenger built from a hand-made look, with its pooled
// portrait, and a tag marker that shows it speaking while its line is up.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/control/topbar/TopBarPortrait.h"
#include "game/interface/screens/TopBarRequest.h"

class CrewMemberData;
class CrewMemberDataAsset;
class TaggableItem;

class TopBarSpeakerGenericCharacter : public TopBarSpeaker {
public:
    static constexpr const char* c_roleIdentifier = "Passenger";  // see TopBarPassengerRole

    TopBarSpeakerGenericCharacter();
    ~TopBarSpeakerGenericCharacter() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override { m_activeTexture.Release(); }

    ProcessedStringPtr GetName() override;
    engine::Texture* GetTexture() override;
    // The setting decides: the flag only reaches a request's m_isGoodGuy.
    bool IsFriendly() override { return m_isFriendly; }
    void SetSpeechStart() override;
    void SetSpeechFinish() override;
    // Built on first use; nullptr without the look or the passenger role.
    CrewMemberData* GetCrewData();

    CrewMemberDataAsset* m_appearance = nullptr;
    engine::Handle<TaggableItem> m_tagMarker;
    bool m_isFriendly = true;

private:
    std::unique_ptr<CrewMemberData> m_crewData;
    TopBarPortrait m_activeTexture;
};
