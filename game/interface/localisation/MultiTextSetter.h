// A text setter that passes every text on to several others, in order.
#pragma once

#include <vector>

#include "game/interface/localisation/TextSetter.h"

class MultiTextSetter final : public TextSetter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetText(ProcessedStringPtr text) override;

    void SetTargets(std::vector<engine::Handle<TextSetter>> targets) { m_allMeshesToSet = std::move(targets); }

private:
    std::vector<engine::Handle<TextSetter>> m_allMeshesToSet;
};
