// A piece of crew gear or a ship upgrade that this debriefing's research unlocked: title,
// description and picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine
class TextSetter;

class DebriefingUnlockGearDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(ProcessedStringPtr description, ProcessedStringPtr title, engine::Texture* icon);

    engine::Handle<TextSetter> m_descriptionText;
    engine::Handle<TextSetter> m_titleText;
    engine::Handle<engine::Renderer> m_previewDisplay;
};
