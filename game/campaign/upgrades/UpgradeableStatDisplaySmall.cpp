/*
 * Shows one number and tints it, with a list of sprites, in the colour GetVerdictColour picks.
 * Nothing is redrawn when parts or colours change, so they take effect at the next SetDisplayStat.
 * The icon is set apart from this, by SetSprite, and is tinted just when it is also in the tint
 * list.
 */
#include "game/campaign/upgrades/UpgradeableStatDisplaySmall.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(UpgradeableStatDisplaySmall);

void UpgradeableStatDisplaySmall::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_textValueSetter", m_textValueSetter);
    engine::Field(v, "m_tintSprites", m_tintSprites);
    engine::Field(v, "m_betterColor", m_betterColor);
    engine::Field(v, "m_worseColor", m_worseColor);
    engine::Field(v, "m_sameColor", m_sameColor);
    engine::Field(v, "m_sprite", m_sprite);
}

void UpgradeableStatDisplaySmall::SetParts(TextSetter* text, engine::Sprite* icon,
                                           const std::vector<engine::Sprite*>& tinted) {
    m_textValueSetter = text;
    m_sprite = icon;
    // Replaces the whole list, so sprites from an earlier call are no longer tinted.
    m_tintSprites.assign(tinted.begin(), tinted.end());
}

void UpgradeableStatDisplaySmall::SetColours(const engine::Color& better, const engine::Color& worse,
                                             const engine::Color& same) {
    m_betterColor = better;
    m_worseColor = worse;
    m_sameColor = same;
}

void UpgradeableStatDisplaySmall::SetSprite(const std::string& sprite) {
    if (engine::Sprite* icon = m_sprite.Get()) icon->SetSprite(sprite);
}

// Here value is the one being judged: 41 against 40 is better. UpgradeableStatDisplay reads its
// pair the other way round, with comparisonValue as the new number, so there 41 and 40 show a
// loss. The result refers to a member and must not outlive this component.
const engine::Color& UpgradeableStatDisplaySmall::GetVerdictColour(int32_t value, int32_t comparisonValue) const {
    if (value > comparisonValue) return m_betterColor;
    if (value < comparisonValue) return m_worseColor;
    return m_sameColor;
}

void UpgradeableStatDisplaySmall::SetDisplayStat(int32_t value, int32_t comparisonValue) {
    const engine::Color& colour = GetVerdictColour(value, comparisonValue);
    for (const engine::Handle<engine::Sprite>& sprite : m_tintSprites)
        if (sprite) sprite->SetColor(colour);
    if (TextSetter* text = m_textValueSetter.Get()) {
        text->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(std::to_string(value))));
        text->SetColor(colour);
    }
}
