/*
 * Each update turns the frame time into an angle step and composes it onto the transform's local
 * rotation, so the turn builds up in the transform itself and no angle is kept here.
 */
#include "game/frontend/camera/AutoRotate.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

VX_REGISTER_COMPONENT(AutoRotate);

void AutoRotate::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Speed", Speed);
    engine::Field(v, "RotateOnX", RotateOnX);
    engine::Field(v, "RotateOnY", RotateOnY);
    engine::Field(v, "RotateOnZ", RotateOnZ);
}

void AutoRotate::Update() { Turn(static_cast<float>(engine::Time::DeltaTime())); }

void AutoRotate::Turn(float seconds) {
    const float step = Speed * seconds;
    engine::Transform& t = GetTransform();
    // An axis that is switched off contributes 0. At speed 5, a frame of 0.1 seconds gives 0.5
    // degrees on each allowed axis.
    t.SetLocalRotation(t.GetLocalRotation() * engine::Quaternion::Euler(RotateOnX ? step : 0.0f,
                                                                        RotateOnY ? step : 0.0f,
                                                                        RotateOnZ ? step : 0.0f));
}
