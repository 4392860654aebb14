/*
 * Hands the stored settings to a field visitor, one call per setting with the key it goes by. The
 * processed text, its version and the shrink-to-fit factor are not visited: they are runtime
 * state, and the text is carried by m_editorText instead.
 */
#include "game/interface/localisation/MultiFontTextMeshData.h"

#include "engine/content/FieldVisitor.h"
#include "game/interface/localisation/FontGroup.h"

void MultiFontTextMeshData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "version", version);
    engine::Field(v, "fontGroup", fontGroup);
    engine::Field(v, "m_editorText", m_editorText);
    engine::Field(v, "color", color);
    engine::Field(v, "color2", color2);
    engine::Field(v, "useGradient", useGradient);
    engine::Field(v, "anchor", anchor);
    engine::Field(v, "renderLayer", renderLayer);
    engine::Field(v, "scale", scale);
    engine::Field(v, "kerning", kerning);
    engine::Field(v, "maxChars", maxChars);
    engine::Field(v, "inlineStyling", inlineStyling);
    engine::Field(v, "allCaps", allCaps);
    engine::Field(v, "formatting", formatting);
    engine::Field(v, "wordWrapWidth", wordWrapWidth);
    engine::Field(v, "areaHeight", areaHeight);
    engine::Field(v, "splitWords", splitWords);
    engine::Field(v, "spacing", spacing);
    engine::Field(v, "lineSpacing", lineSpacing);
}
