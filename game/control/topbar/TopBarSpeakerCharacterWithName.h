// A named character who speaks on the bar: the name text set in the scene, read once, and the
// pooled portrait of a passenger built from a hand-made look. Always on the player's side.
#pragma once

#include <memory>
#include <string>

#include "game/control/topbar/TopBarPortrait.h"
#include "game/interface/screens/TopBarRequest.h"

class CrewMemberData;
class CrewMemberDataAsset;

class TopBarSpeakerCharacterWithName : public TopBarSpeaker {
public:
    static constexpr const char* c_roleIdentifier = "Passenger";  // see TopBarPassengerRole

    TopBarSpeakerCharacterWithName();
    ~TopBarSpeakerCharacterWithName() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override { m_activeTexture.Release(); }

    ProcessedStringPtr GetName() override;
    engine::Texture* GetTexture() override;
    bool IsFriendly() override { return true; }
    // Built on first use; nullptr without the look or the passenger role.
    CrewMemberData* GetCrewData();

    CrewMemberDataAsset* m_appearance = nullptr;
    std::string m_fullName;

private:
    ProcessedStringPtr m_cachedText;
    std::unique_ptr<CrewMemberData> m_crewData;
    TopBarPortrait m_activeTexture;
};
