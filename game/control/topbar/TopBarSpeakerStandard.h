// A speaker set up in the scene: a name key, a portrait texture and a friendly flag (the ship's
// computer, the commander).
#pragma once

#include <string>

#include "game/interface/screens/TopBarRequest.h"

class TopBarSpeakerStandard : public TopBarSpeaker {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    ProcessedStringPtr GetName() override;
    engine::Texture* GetTexture() override { return m_texture; }
    bool IsFriendly() override { return m_isFriendly; }

    std::string m_nameText;
    engine::Texture* m_texture = nullptr;
    bool m_isFriendly = true;
};
