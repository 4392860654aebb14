// Destroying the android megaweapon: its bar shows the reactors' health and it completes when the
// last reactor falls.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class AndroidMegaweapon;

class MissionObjectiveDestroyMegaweapon : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::HealthBar;
    }
    float GetHealthBar() const override;
    // The area current when first asked: the megaweapon stands where the mission finds it.
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override { return m_cachedText; }
    bool IsCompletionRequired() const override { return true; }
    bool StopsReturnToBaseObjective() const override { return true; }

    engine::Handle<AndroidMegaweapon> m_megaWeapon;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_megaWeaponDestroyed ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    void OnAllReactorsDestroyed() { m_megaWeaponDestroyed = true; }

    bool m_megaWeaponDestroyed = false;
    mutable AreaData* m_cachedArea = nullptr;
    mutable bool m_areaCached = false;
    ProcessedStringPtr m_cachedText;
};
