// Shows one language key's text, usually with control-prompt glyphs, on a text setter. It also
// names the layout grid that should re-flow whenever that text mesh is rebuilt.
#pragma once

#include <string>
#include <vector>

#include "game/interface/localisation/LanguageKeyTextComponent.h"

class TextSetterLanguageTextControlPrompts final : public LanguageKeyTextComponent {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetText() override;
    void SetKey(std::string key) { m_key = std::move(key); }

private:
    std::string m_key;
    engine::Handle<engine::Component> m_layoutGrid;
    bool m_refreshLayoutGrid = false;
};
