// Something in space that speaks on the bar: an icon and a name set in the scene, and the tag
// marker of its taggable object shows it speaking while its line is up.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/interface/screens/TopBarRequest.h"

class TaggableItem;

class TopBarSpeakerTaggableGeneric : public TopBarSpeaker {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    ProcessedStringPtr GetName() override;
    engine::Texture* GetTexture() override { return m_icon; }
    bool IsFriendly() override { return m_isFriendly; }
    void SetSpeechStart() override;
    void SetSpeechFinish() override;

    engine::Handle<TaggableItem> m_taggableItem;
    bool m_isFriendly = false;
    engine::Texture* m_icon = nullptr;
    std::string m_name;
};
