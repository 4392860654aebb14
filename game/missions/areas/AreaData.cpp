/*
 * Loads one area's authored fields and derives its neighbours, template and display names from
 * them. Neighbours and template are stored as content paths and resolved through the current
 * content library: the neighbours once, the template on each request. Names are stored as text
 * keys and looked up on each call, so they follow the text source. The full-name methods build on
 * the plain name and sub-name, and the short form falls back to the inline one.
 */
#include "game/missions/areas/AreaData.h"

#include <array>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/NamedTextSource.h"

VX_REGISTER_ASSET(AreaData);

// The strings here are the field names used in content, so renaming one cuts it off from authored
// data. The cached id and neighbour list are left out, as they are worked out at run time.
void AreaData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_areaPrefab", m_areaPrefab);
    engine::Field(v, "m_areaPrefabSoftReference", m_areaPrefabSoftReference);
    engine::Field(v, "m_paths", m_paths);
    engine::Field(v, "m_uiMapPosition", m_uiMapPosition);
    engine::Field(v, "m_areaName", m_areaName);
    engine::Field(v, "m_areaSubName", m_areaSubName);
    engine::Field(v, "m_areaSubNameAlternate", m_areaSubNameAlternate);
    engine::Field(v, "m_useSubName", m_useSubName);
    engine::Field(v, "m_areaTypeHint", m_areaTypeHint);
    engine::Field(v, "m_areaHazardType", m_areaHazardType);
    engine::Field(v, "m_showWarningOnArrive", m_showWarningOnArrive);
    engine::Field(v, "m_warningText", m_warningText);
    engine::Field(v, "m_campaignArea", m_campaignArea);
    engine::Field(v, "m_isHiddenArea", m_isHiddenArea);
    engine::Field(v, "m_areaBlocksCallInSkills", m_areaBlocksCallInSkills);
    engine::Field(v, "m_isHomeArea", m_isHomeArea);
    engine::Field(v, "m_useHyphenFormattingForSingleLine", m_useHyphenFormattingForSingleLine);
    engine::Field(v, "m_overrideContentPath", m_overrideContentPath);
    engine::Field(v, "m_shortFormStyle", m_shortFormStyle);
    engine::Field(v, "m_shortFormCustom", m_shortFormCustom);
    engine::Field(v, "m_blockDebrisSpawn", m_blockDebrisSpawn);
    engine::Field(v, "m_disconnectedArea", m_disconnectedArea);
    engine::Field(v, "m_noEnemiesInDynamicMissions", m_noEnemiesInDynamicMissions);
    engine::Field(v, "m_useAlternateSubName", m_useAlternateSubName);
    engine::Field(v, "m_missionCompletionForAlternateSubName", m_missionCompletionForAlternateSubName);
}

// The list is built on the first call and kept, so a later direct change to m_paths has no effect
// on it; SetPaths replaces both.
const std::vector<AreaData*>& AreaData::GetPaths() const {
    if (!m_pathAreas) {
        // The cache exists from here on, even if no library is current and the list stays empty.
        // The first call therefore needs a current library.
        m_pathAreas.emplace();
        engine::ContentLibrary* library = engine::ContentLibrary::Current();
        for (const std::string& path : m_paths) {
            // A path that names no area is left out (the content check names it).
            if (AreaData* area = library ? library->Load<AreaData>(path) : nullptr) m_pathAreas->push_back(area);
        }
    }
    return *m_pathAreas;
}

// Keeps paths and cached areas in step, so no load is needed afterwards. A null entry becomes an
// empty path and stays null in the cached list.
void AreaData::SetPaths(std::vector<AreaData*> paths) {
    m_paths.clear();
    for (const AreaData* area : paths) m_paths.push_back(area ? area->GetContentPath() : std::string());
    // The move must follow the loop, which still reads the argument.
    m_pathAreas = std::move(paths);
}

engine::Template* AreaData::GetAreaPrefabSoftReference() const {
    // An area without a template is an ordinary case and ends here, before any load.
    if (m_areaPrefabSoftReference.empty()) return nullptr;
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    return library ? library->Load<engine::Template>(m_areaPrefabSoftReference) : nullptr;
}

bool AreaData::SameAreaAs(const AreaData* other) const {
    // Comparing names makes two separate objects for one area count as equal; null is equal to no
    // area.
    return other == this || (other && other->GetIdentifierName() == GetIdentifierName());
}

engine::Template* AreaData::GetAreaPrefab() const {
    engine::Log::Error("Please use GetAreaPrefabSoftReference() instead.");
    return m_areaPrefab;
}

int32_t AreaData::GetID() {
    // Not const, since the first call stores the id; later calls return that stored value.
    if (!m_instanceGuid) m_instanceGuid = GetInstanceID();
    return *m_instanceGuid;
}

std::string AreaData::GetAreaName() const { return NamedTextSource::Text(m_areaName); }

// The alternate sub-name waits for the campaign save's completed missions to be reachable from
// here; until then the ordinary sub-name is shown.
std::string AreaData::GetAreaSubName() const { return NamedTextSource::Text(m_areaSubName); }

std::string AreaData::GetFullNameFormattedTwoLine() const {
    if (!m_useSubName) return GetAreaName();
    // The format receives the name first and the sub-name second, and the inline forms below use
    // the same order.
    return NamedTextSource::Text("area_display_twoline_format", {GetAreaName(), GetAreaSubName()});
}

std::string AreaData::GetFullNameFormattedInline() const {
    if (!m_useSubName) return GetAreaName();
    const char* format = m_useHyphenFormattingForSingleLine ? "util_formatting_x-_y" : "area_display_inline_format";
    return NamedTextSource::Text(format, {GetAreaName(), GetAreaSubName()});
}

std::string AreaData::GetFullNameFormattedInlineShortForm() const {
    switch (m_shortFormStyle) {
        case ShortFormStyle::SubnameOnly:
            // Returns the sub-name whatever m_useSubName says; that flag governs just the full
            // forms.
            return GetAreaSubName();
        case ShortFormStyle::Custom:
            return NamedTextSource::Text(m_shortFormCustom);
        case ShortFormStyle::NoShortForm:
            break;
    }
    // Reached without a short form, so the result may still be the plain name if the area has no
    // sub-name.
    return GetFullNameFormattedInline();
}

std::string AreaData::GetWarningText() const { return NamedTextSource::Text(m_warningText); }
