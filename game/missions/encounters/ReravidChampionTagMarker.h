// The part of a champion's tag marker that names the champion and shows its shield and hull, read
// each frame from the champion on the tagged ship. A ship without champion data shows no name and
// empty bars.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

class EnemyChampionInMission;
class ScalingProgressBar;
class TaggableUIMarker;
class TextSetter;

class ReravidChampionTagMarker : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetName();

    engine::Handle<TaggableUIMarker> m_tagMarker;
    engine::Handle<TextSetter> m_nameTextSetter;
    engine::Handle<ScalingProgressBar> m_shieldHealthBar;
    engine::Handle<ScalingProgressBar> m_hullHealthBar;

private:
    EnemyChampionInMission* Champion() const;

    ProcessedStringPtr m_nameShown;
};
