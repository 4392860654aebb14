// Drives a lighting object's own glow from a colour an animation keys (a beacon that blinks, a
// console that breathes): the colour is passed on only in frames in which it changed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/frame/core/UpdateList.h"

class AwayTeamLightingObject;

class AwayTeamAnimateEmissiveLighting : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    engine::Handle<AwayTeamLightingObject> m_object;
    // Keyed by the object's animation.
    engine::Color m_color{0, 0, 0, 1};

private:
    // Never a colour an animation keys, so the first tick always writes.
    engine::Color m_previousColor{-1, -1, -1, -1};
};
