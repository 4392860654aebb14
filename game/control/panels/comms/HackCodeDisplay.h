// One hack code drawn as a row of symbol sprites, each set to the language's sprite of its symbol
// and tinted plain or highlighted. A code longer than the row shows only as many symbols as fit.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/ship/hacking/HackLanguage.h"

namespace engine {
class Sprite;
}

class HackCodeDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override { Clear(); }

    // Hides every symbol, then, with a code, shows its symbols from the first position on.
    void ShowCode(const HackLanguage::HackCode* code, bool highlighted);
    void Clear() { ShowCode(nullptr, false); }
    // How many symbol positions show now.
    int GetShownCount() const;

    std::vector<engine::Handle<engine::Sprite>> m_sprites;
    engine::Color m_defaultColor{1, 1, 1, 1};
    engine::Color m_highlightColor{0.4f, 1, 0.6f, 1};
};
