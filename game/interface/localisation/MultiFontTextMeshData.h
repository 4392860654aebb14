// The stored settings of a multi-font text mesh: its font group, text, colours, anchor (0 to 8:
// row = anchor / 3, 0 upper, 1 middle, 2 lower; column = anchor % 3, 0 left, 1 centre, 2 right),
// scale and the shrink-to-fit factor, the number of glyph quads it holds, wrapping and spacing.
// color2, useGradient and inlineStyling are stored only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class FieldVisitor;
}
class FontGroup;

struct MultiFontTextMeshData {
    int32_t version = 1;
    FontGroup* fontGroup = nullptr;
    ProcessedStringPtr text;
    int64_t textVersion = 0;
    std::string m_editorText;
    engine::Color color{1, 1, 1, 1};
    engine::Color color2{1, 1, 1, 1};
    bool useGradient = false;
    int32_t anchor = 6;
    int32_t renderLayer = 0;
    engine::Vector3 scale{1, 1, 1};
    engine::Vector3 scaleModificationFit{1, 1, 1};
    bool kerning = false;
    int32_t maxChars = 16;
    bool inlineStyling = false;
    bool allCaps = false;
    bool formatting = false;
    int32_t wordWrapWidth = 0;
    int32_t areaHeight = 0;
    bool splitWords = false;
    float spacing = 0.0f;
    float lineSpacing = 0.0f;

    // Content stores the text as its editor text (see MultiFontTextMesh::SetEditorText).
    void VisitFields(engine::FieldVisitor& v);

    int AnchorRow() const { return anchor / 3; }
    int AnchorColumn() const { return anchor % 3; }
};
