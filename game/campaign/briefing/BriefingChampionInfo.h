// One entry of the briefing's champion list: name, a defeated mark and the champion's portrait on
// the entry's own material.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Renderer;
}
class ReravidChampionData;
class TextSetter;

class BriefingChampionInfo : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetUp(const ReravidChampionData& pcd, bool isDefeated);

    engine::Handle<TextSetter> m_championName;
    engine::Handle<engine::GameObject> m_defeatedHierarchy;
    engine::Handle<engine::Renderer> m_portraitRenderer;
};
