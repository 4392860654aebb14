// An aid station of a generated mission: it becomes landable once its area has been quiet (no
// enemy, no spawner at work) for five seconds, and the first landing there plays its scene once.
// The scene shows the ship through one of its security cameras with the interface hidden; each
// kind of station plays its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

class LandableStation;
class ShipSystems;

class AidStation : public engine::Component {
public:
    static constexpr float c_quietSecondsBeforeLandable = 5.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    // A scene cut off (its station put away) gives the interface and the cameras back.
    void OnDisable() override;
    void Tick(float deltaTime);

    bool HasDoneSequence() const { return m_hasDoneSequence; }
    float GetQuietTime() const { return m_noEnemiesForTime; }

    engine::Handle<LandableStation> m_landable;

    static ShipSystems* PlayerShip();

protected:
    virtual engine::Routine PlayScene() = 0;
    // The security camera the scene looks through.
    virtual int SceneCamera() const = 0;
    // Hides the interface, blocks the controls and holds the scene's camera on (or gives all back).
    void SetCinematic(bool on);

private:
    bool IsLandedHere() const;

    float m_noEnemiesForTime = 0.0f;
    bool m_hasDoneSequence = false;
    bool m_inCinematic = false;
};
