// The ordered font slots of a text family (Latin and Cyrillic, Japanese, Chinese, Korean, control
// icons, game icons), one font per slot for each controller-prompt family, and the one material
// that every text mesh of the group shares: its atlas textures "_Font0" to "_Font5" follow the
// family in use, so a family change re-points the atlases of all those meshes at once.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {
class Font;
class Material;
}  // namespace engine

class FontGroup final : public engine::Asset {
public:
    enum class FontTypeHint {
        CharactersLatinCyrillic = 0,
        CharactersJapanese = 1,
        CharactersChinese = 2,
        CharactersKorean = 3,
        ControlIcons = 4,
        GameIcons = 5,
    };
    // The highest slot that holds text (the parser's fallback searches slots 0 to this one).
    static constexpr int c_lastTextSlot = 3;
    static constexpr int c_maxSlots = 6;

    struct FontChoice {
        engine::Font* m_fontDefault = nullptr;  // set for slots that do not vary by controller
        engine::Font* m_fontXboxButtons = nullptr;
        engine::Font* m_fontPS4Buttons = nullptr;
        engine::Font* m_fontPS4JButtons = nullptr;
        engine::Font* m_fontSwitchButtons = nullptr;
        engine::Font* m_fontSteamButtons = nullptr;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    // One font per slot (an entry may be empty), built on the first request for the family and
    // kept: the same list object answers every later request.
    const std::vector<engine::Font*>& GetFontList(int controllerType);
    // Points "_Font0".. of the shared material at the atlases of that family's fonts.
    void UpdateMaterialForPlatform(int controllerMapSpriteType);
    // The shared material, set up for the current family once per run and again on every change.
    engine::Material* GetSharedMaterial();

    // Building in code (tests, tools).
    void SetFonts(std::vector<FontChoice> fonts) {
        m_fonts = std::move(fonts);
        m_cachedFontData.clear();
    }
    void SetMaterialBase(engine::Material* material) { m_materialBase = material; }
    int GetLastFontPlatform() const { return m_lastFontPlatform; }

private:
    std::vector<FontChoice> m_fonts;
    engine::Material* m_materialBase = nullptr;
    int32_t m_lastFontPlatform = 0;
    std::map<int, std::vector<engine::Font*>> m_cachedFontData;
};
