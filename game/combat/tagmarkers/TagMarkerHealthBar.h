// Hull and shield bars on a fighter's tag marker, read each frame from the fighter. A fighter
// without the health component shows empty bars rather than failing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class GameObject;
}
class ScalingProgressBarHealthDamage;
class TaggableItemFighterHullHealth;
class TaggableUIMarker;

class TagMarkerHealthBar : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void Tick() override;

    engine::Handle<TaggableUIMarker> m_uiMarker;
    engine::Handle<ScalingProgressBarHealthDamage> m_healthBar;
    engine::Handle<engine::GameObject> m_shieldHierarchy;
    engine::Handle<ScalingProgressBarHealthDamage> m_shieldBar;
    engine::Handle<TaggableItemFighterHullHealth> m_healthGetter;
};
