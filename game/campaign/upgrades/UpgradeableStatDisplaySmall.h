// A statistic as a number beside an icon, tinted by how it compares with another value: better,
// worse or the same. A higher number is better.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
}
class TextSetter;

class UpgradeableStatDisplaySmall : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetSprite(const std::string& sprite);
    void SetDisplayStat(int32_t value, int32_t comparisonValue);
    // The verdict colour of value against comparisonValue.
    const engine::Color& GetVerdictColour(int32_t value, int32_t comparisonValue) const;

    // Scene values, for code-built displays and tests.
    void SetParts(TextSetter* text, engine::Sprite* icon, const std::vector<engine::Sprite*>& tinted);
    void SetColours(const engine::Color& better, const engine::Color& worse, const engine::Color& same);

private:
    engine::Handle<TextSetter> m_textValueSetter;
    std::vector<engine::Handle<engine::Sprite>> m_tintSprites;
    engine::Color m_betterColor = engine::Color::Green;
    engine::Color m_worseColor = engine::Color::Red;
    engine::Color m_sameColor = engine::Color::White;
    engine::Handle<engine::Sprite> m_sprite;
};
