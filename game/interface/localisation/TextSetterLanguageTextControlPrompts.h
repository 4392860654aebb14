// Shows one language key's text, usually with control-prompt glyphs, on a text setter. It also
// re-flows a layout grid whenever the text mesh on the setter's object is rebuilt, while enabled.
#pragma once

#include <string>
#include <vector>

#include "game/interface/localisation/LanguageKeyTextComponent.h"

class MultiFontTextMesh;

class TextSetterLanguageTextControlPrompts final : public LanguageKeyTextComponent {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetText() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetKey(std::string key) { m_key = std::move(key); }
    void SetLayoutGrid(engine::Component* grid, bool refresh) {
        m_layoutGrid = engine::Handle<engine::Component>(grid);
        m_refreshLayoutGrid = refresh;
    }

private:
    engine::Handle<MultiFontTextMesh> m_refreshSource;  // the mesh subscribed to, while enabled
    engine::SubscriptionId m_refreshSubscription = 0;

    std::string m_key;
    engine::Handle<engine::Component> m_layoutGrid;
    bool m_refreshLayoutGrid = false;
};
