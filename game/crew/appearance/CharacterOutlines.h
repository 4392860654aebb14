// A character's selection outline and hover request. The mission hub sets the selection request
// when its selection changes; the outline shows only while the character is in normal health, so
// an incapacitated or dead selected character loses it at once and gets it back when revived.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/FlashManager.h"

class CharacterHealthState;

class CharacterOutlines : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetHovered(bool hovered) { m_shouldBeHovered = hovered; }
    void SetSelected(bool selected) { m_shouldBeSelected = selected; }
    // The hover request, while the character is in normal health.
    bool IsHovered() const;
    bool IsOutlineShown() const { return m_currentlySelected; }

    engine::Handle<FlashManager> m_outlineFlashManager;
    engine::Handle<CharacterHealthState> m_healthState;
    bool m_currentlyHovered = false;
    bool m_currentlySelected = false;
    bool m_shouldBeHovered = false;
    bool m_shouldBeSelected = false;
    FlashManager::FlashPtr m_hoverFlash = std::make_shared<FlashManager::ActiveFlash>();
    FlashManager::FlashPtr m_selectFlash = std::make_shared<FlashManager::ActiveFlash>();

private:
    bool IsNormal() const;
};
