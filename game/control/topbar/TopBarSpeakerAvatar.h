// A crew character as a speaker: the name and portrait of its crew record, and a voice chosen once
// from its appearance's model type.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/control/topbar/TopBarPortrait.h"
#include "game/interface/screens/TopBarRequest.h"

class CharacterAvatar;

class TopBarSpeakerAvatar : public TopBarSpeaker {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override { m_activeTexture.Release(); }

    ProcessedStringPtr GetName() override;
    engine::Texture* GetTexture() override;
    // The setting decides: the flag only reaches a request's m_isGoodGuy.
    bool IsFriendly() override { return m_isFriendly; }
    std::string GetJabberSound() override;

    engine::Handle<CharacterAvatar> m_avatar;
    bool m_isFriendly = true;

private:
    TopBarPortrait m_activeTexture;
    std::string m_jabberSound;
    bool m_jabberChosen = false;
};
