// A turret of an enemy outpost: a target of the player's guns only while the outpost's main tag
// holds. It leaves the registry when hidden and when destroyed (a large explosion, then hidden);
// the registry counts only a record it really held, so either order keeps the counts right.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

class DamageableFighterShipHull;
class TaggableItem;
class TargetIdentifier;
struct DamageInformation;

class ReravidOutpostTurret : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Tick() override;

    engine::Handle<TaggableItem> m_mainTaggable;
    engine::Handle<TargetIdentifier> m_targetIdentifier;
    engine::Handle<DamageableFighterShipHull> m_hull;

    bool m_isTagged = false;

private:
    void OnHullDestroyed(const DamageInformation*);
    void RemoveRecord();
};
