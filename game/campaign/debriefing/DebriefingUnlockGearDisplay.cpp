/*
 * Shows an unlocked item by passing two prepared texts and a texture to the parts bound through
 * VisitFields. Parts that are not bound are skipped.
 */
#include "game/campaign/debriefing/DebriefingUnlockGearDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(DebriefingUnlockGearDisplay);

void DebriefingUnlockGearDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_descriptionText", m_descriptionText);
    engine::Field(v, "m_titleText", m_titleText);
    engine::Field(v, "m_previewDisplay", m_previewDisplay);
}

void DebriefingUnlockGearDisplay::SetUp(ProcessedStringPtr description, ProcessedStringPtr title,
                                        engine::Texture* icon) {
    // A missing text is replaced by the empty one, so a panel that is set up again doesn't keep
    // the words of the item before.
    if (TextSetter* text = m_descriptionText.Get()) text->SetText(description ? description : ProcessedString::Empty());
    if (TextSetter* text = m_titleText.Get()) text->SetText(title ? title : ProcessedString::Empty());
    // The picture goes into the renderer's material, so both must exist.
    if (engine::Renderer* renderer = m_previewDisplay.Get())
        if (engine::Material* material = renderer->GetMaterial()) material->SetMainTexture(icon);
}
