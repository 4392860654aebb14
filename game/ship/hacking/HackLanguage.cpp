#include "game/ship/hacking/HackLanguage.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(HackLanguage);

HackLanguage::HackCode::HackCode(int length, const HackLanguage* language, const std::function<int(int)>& drawIndex)
    : m_language(language) {
    const int symbols = language ? language->GetNumSprites() : 0;
    // A language without symbols cannot spell anything; the code stays empty rather than hold
    // indices no panel could show.
    if (symbols <= 0) return;
    for (int i = 0; i < length; ++i) m_code.push_back(drawIndex(symbols));
}

void HackLanguage::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_spriteNames", m_spriteNames); }
