/*
 * Draws a code by hiding the whole row and then switching on the places that get a valid symbol.
 * No separate count is kept: the sprites' active flags are the only record of what shows, and
 * GetShownCount reads them back.
 */
#include "game/control/panels/comms/HackCodeDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"

VX_REGISTER_COMPONENT(HackCodeDisplay);

void HackCodeDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_sprites", m_sprites);
    engine::Field(v, "m_defaultColor", m_defaultColor);
    engine::Field(v, "m_highlightColor", m_highlightColor);
}

void HackCodeDisplay::ShowCode(const HackLanguage::HackCode* code, bool highlighted) {
    // Hiding comes first so that null, shorter codes and skipped symbols leave nothing of the last
    // code.
    for (const auto& sprite : m_sprites)
        if (engine::Sprite* s = sprite.Get()) s->GetGameObject().SetActive(false);
    if (!code) return;
    const HackLanguage* language = code->GetLanguage();
    const std::vector<int>& symbols = code->GetCode();
    // Symbol i belongs to place i, so a skipped symbol leaves a gap: 0, 9, 1 with four sprites
    // fills places 0 and 2.
    for (size_t i = 0; i < symbols.size() && i < m_sprites.size(); ++i) {
        engine::Sprite* s = m_sprites[i].Get();
        // A symbol outside its language (a code from a stale save) stays a blank place rather
        // than showing whatever symbol the sprite held before.
        if (!s || !language || symbols[i] < 0 || symbols[i] >= language->GetNumSprites()) continue;
        s->SetSprite(language->GetSpriteNames()[symbols[i]]);
        s->SetColor(highlighted ? m_highlightColor : m_defaultColor);
        s->GetGameObject().SetActive(true);
    }
}

int HackCodeDisplay::GetShownCount() const {
    int shown = 0;
    for (const auto& sprite : m_sprites)
        if (const engine::Sprite* s = sprite.Get(); s && s->GetGameObject().GetActiveSelf()) ++shown;
    return shown;
}
