/*
 * Shows one key's text and, between OnEnable and OnDisable, listens to the target's mesh so that a
 * rebuilt text makes the grid reposition its children. The mesh and subscription id are remembered
 * together, as both are needed to unsubscribe.
 */
#include "game/interface/localisation/TextSetterLanguageTextControlPrompts.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/layout/LayoutController.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(TextSetterLanguageTextControlPrompts);

void TextSetterLanguageTextControlPrompts::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_key", m_key);
    engine::Field(v, "m_textMesh", m_textMesh);
    engine::Field(v, "m_layoutGrid", m_layoutGrid);
    engine::Field(v, "m_refreshLayoutGrid", m_refreshLayoutGrid);
}

void TextSetterLanguageTextControlPrompts::SetText() { ShowOnTarget(ProcessedText(m_key)); }

void TextSetterLanguageTextControlPrompts::OnEnable() {
    // Flag and grid are read only here, so a SetLayoutGrid call made while enabled takes effect at
    // the next enable.
    if (!m_refreshLayoutGrid || !m_layoutGrid) return;
    TextSetter* target = GetTextSetter();
    auto* mesh = target ? target->GetGameObject().GetComponent<MultiFontTextMesh>() : nullptr;
    if (!mesh) return;
    engine::Handle<engine::Component> grid = m_layoutGrid;
    m_refreshSource = engine::Handle<MultiFontTextMesh>(mesh);
    m_refreshSubscription = mesh->OnRefresh.Subscribe([grid] {
        // The grid is held as a plain component, so a component of another type is ignored.
        if (auto* layout = dynamic_cast<LayoutController*>(grid.Get())) layout->RepositionChildren();
    });
}

void TextSetterLanguageTextControlPrompts::OnDisable() {
    // Uses the remembered mesh, not the current target's, which may be another by now.
    if (MultiFontTextMesh* mesh = m_refreshSource.Get()) mesh->OnRefresh.Unsubscribe(m_refreshSubscription);
    m_refreshSource = {};
    m_refreshSubscription = 0;
}
