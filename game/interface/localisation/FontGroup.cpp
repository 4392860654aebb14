/*
 * A slot's default font, if set, serves every controller family; otherwise the family number picks
 * one of the button fonts. GetFontList builds that list once per family and caches it, and
 * UpdateMaterialForPlatform copies the atlas of each listed font into the shared material.
 * GetSharedMaterial ties this to the current prompt family and repeats the setup only when the
 * family changed or this run has not done it yet.
 */
#include "game/interface/localisation/FontGroup.h"

#include <set>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "game/interface/localisation/FontPromptFamily.h"

VX_REGISTER_ASSET(FontGroup);

namespace {
// The groups whose material was set up during this run, by instance id (ids are never reused).
std::set<int32_t>& RefreshedFontGroups() {
    // Created on first use and kept only in memory, so every run starts with an empty set.
    static std::set<int32_t> groups;
    return groups;
}
}  // namespace

void FontGroup::FontChoice::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fontDefault", m_fontDefault);
    engine::Field(v, "m_fontXboxButtons", m_fontXboxButtons);
    engine::Field(v, "m_fontPS4Buttons", m_fontPS4Buttons);
    engine::Field(v, "m_fontPS4JButtons", m_fontPS4JButtons);
    engine::Field(v, "m_fontSwitchButtons", m_fontSwitchButtons);
    engine::Field(v, "m_fontSteamButtons", m_fontSteamButtons);
}

void FontGroup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fonts", m_fonts);
    engine::Field(v, "m_materialBase", m_materialBase);
    engine::Field(v, "m_lastFontPlatform", m_lastFontPlatform);
}

const std::vector<engine::Font*>& FontGroup::GetFontList(int controllerType) {
    // SetFonts empties this cache. Adding another family does not move existing entries of a
    // std::map, so lists handed out earlier stay valid.
    auto cached = m_cachedFontData.find(controllerType);
    if (cached != m_cachedFontData.end()) return cached->second;
    std::vector<engine::Font*> list;
    list.reserve(m_fonts.size());
    for (const FontChoice& choice : m_fonts) {
        if (choice.m_fontDefault) {
            list.push_back(choice.m_fontDefault);
            continue;
        }
        switch (controllerType) {
            case 0:
                list.push_back(choice.m_fontSteamButtons);
                break;
            case 1:
                list.push_back(choice.m_fontPS4Buttons);
                break;
            case 2:
                list.push_back(choice.m_fontXboxButtons);
                break;
            case 3:
                list.push_back(choice.m_fontSwitchButtons);
                break;
            default:
                // The empty entry keeps later slots at their own index; leaving it out would shift
                // every following font down by one.
                list.push_back(nullptr);
                break;
        }
    }
    return m_cachedFontData.emplace(controllerType, std::move(list)).first->second;
}

void FontGroup::UpdateMaterialForPlatform(int controllerMapSpriteType) {
    if (!m_materialBase) return;
    const std::vector<engine::Font*>& fonts = GetFontList(controllerMapSpriteType);
    // Slots past the end of the list keep their texture, whereas a listed slot with no font or
    // material has its texture cleared.
    for (size_t slot = 0; slot < fonts.size() && slot < static_cast<size_t>(c_maxSlots); ++slot) {
        engine::Material* fontMaterial = fonts[slot] ? fonts[slot]->GetMaterial() : nullptr;
        m_materialBase->SetTexture(engine::Material::PropertyToID("_Font" + std::to_string(slot)),
                                   fontMaterial ? fontMaterial->GetMainTexture() : nullptr);
    }
}

engine::Material* FontGroup::GetSharedMaterial() {
    const int family = FontPromptFamily::Get();
    // A matching family number is not enough: m_lastFontPlatform is a visited field with default
    // 0, so it can match before this run has set any texture.
    if (m_lastFontPlatform == family && RefreshedFontGroups().count(GetInstanceID())) return m_materialBase;
    RefreshedFontGroups().insert(GetInstanceID());
    UpdateMaterialForPlatform(family);
    m_lastFontPlatform = family;
    return m_materialBase;
}
