// A mission object that gives one area another music hint for this mission: the hint that picks
// the music of a jump into the area when no objective waits there.
#pragma once

#include "engine/core/Component.h"
#include "game/missions/areas/AreaData.h"

class OverrideMusicHintType : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    AreaData* m_forArea = nullptr;
    AreaData::AreaMusicTypeHint m_override = AreaData::AreaMusicTypeHint::Human;
};
