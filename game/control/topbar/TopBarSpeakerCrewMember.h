// A line of the player's own crew in a scripted conversation. Scene content cannot name a member
// spawned at run time, so this stands in the scene for "the member in this role": each question
// goes to the speaker made with that member's character when the crew came aboard.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/interface/screens/TopBarRequest.h"

class CharacterAvatar;

class TopBarSpeakerCrewMember : public TopBarSpeaker {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    ProcessedStringPtr GetName() override;
    engine::Texture* GetTexture() override;
    bool IsFriendly() override { return true; }
    void SetSpeechStart() override;
    void SetSpeechFinish() override;
    std::string GetJabberSound() override;

    // The first living member whose primary role is `m_roleIdentifier`, else the first living
    // member; kept while they live, so a line keeps its speaker. nullptr with nobody aboard.
    CharacterAvatar* GetMember();

    std::string m_roleIdentifier;

private:
    TopBarSpeaker* GetMemberSpeaker();

    engine::Handle<CharacterAvatar> m_member;
};
