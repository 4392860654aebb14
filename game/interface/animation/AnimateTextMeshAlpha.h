// Turns an animated alpha into its text meshes' colour: each takes the first mesh's colour at
// creation with alpha = multiplier x that colour's alpha, committed at once. Without a list it
// takes every text mesh below it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

class MultiFontTextMesh;

class AnimateTextMeshAlpha : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    float m_alphaMultiplier = 1.0f;  // animated
    std::vector<engine::Handle<MultiFontTextMesh>> m_textMeshes;
    float m_startAlphaMultiplier = 1.0f;

private:
    void Write(float alpha);

    engine::Color m_colorValue{1, 1, 1, 1};
    float m_alphaValue = 1.0f;
    float m_lastMultiplier = 1.0f;
};
