/*
 * Chooses between two PC keys by comparing the loaded language's token with m_overrideLanguageKey,
 * then shows the chosen key's text. The choice is made anew on each SetText call, so it follows a
 * language change in both directions.
 */
#include "game/interface/localisation/TextSetterLanguageTextPerPlatformLangOverride.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(TextSetterLanguageTextPerPlatformLangOverride);

void TextSetterLanguageTextPerPlatformLangOverride::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_keySwitch", m_keySwitch);
    engine::Field(v, "m_keyXboxOne", m_keyXboxOne);
    engine::Field(v, "m_keyPS4", m_keyPS4);
    engine::Field(v, "m_keyPC", m_keyPC);
    engine::Field(v, "m_overrideLanguageKey", m_overrideLanguageKey);
    engine::Field(v, "m_keySwitchOverride", m_keySwitchOverride);
    engine::Field(v, "m_keyXboxOneOverride", m_keyXboxOneOverride);
    engine::Field(v, "m_keyPS4Override", m_keyPS4Override);
    engine::Field(v, "m_keyPCOverride", m_keyPCOverride);
    engine::Field(v, "m_textMesh", m_textMesh);
}

void TextSetterLanguageTextPerPlatformLangOverride::SetText() {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    // Without a catalogue the normal key is used. With override language "ja", the token "ja"
    // picks m_keyPCOverride and "en" picks m_keyPC; the match is exact, including case.
    bool overridden = catalogue && catalogue->GetCurrentlyLoadedLanguageToken() == m_overrideLanguageKey;
    ShowOnTarget(ProcessedText(overridden ? m_keyPCOverride : m_keyPC));
}
