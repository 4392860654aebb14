// A camera chosen by an animator's state: a set of virtual cameras, each tied to a pair of the
// animator's integer parameters (the hub's "LocationIndex" and "SubCameraIndex"); the one whose
// pair matches is enabled and the others disabled, so the rig brain blends between them. Its
// trigger "Cut" ends the blend at once. A pair with no camera of its own falls back to the
// location's first sub-camera.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class CameraBrain;
class VirtualCamera;
}  // namespace engine

class StateDrivenCamera : public engine::Component {
public:
    struct Instruction {
        int32_t m_locationIndex = 0;
        int32_t m_subCameraIndex = 1;
        engine::Handle<engine::VirtualCamera> m_camera;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { Apply(); }
    void Update() override { Apply(); }

    // Reads the animator and switches the cameras now.
    void Apply();
    // The camera of the animator's current pair; nullptr when none is tied to it.
    engine::VirtualCamera* GetLiveChild() const { return m_liveChild.Get(); }
    // Whether the brain is still blending into one of this set's cameras.
    bool IsBlending() const;
    bool Owns(const engine::VirtualCamera* camera) const;

    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::CameraBrain> m_brain;
    std::string m_locationParameter = "LocationIndex";
    std::string m_subCameraParameter = "SubCameraIndex";
    std::string m_cutTrigger = "Cut";
    std::vector<Instruction> m_instructions;

private:
    engine::VirtualCamera* Find(int32_t location, int32_t sub) const;

    engine::Handle<engine::VirtualCamera> m_liveChild;
};
