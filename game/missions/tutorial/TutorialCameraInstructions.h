// Tutorial steps that teach the camera and stage the tutorial: panning the outside view, stepping
// through the camera modes, security-camera views, the interior view, hidden interface and
// letterbox, scripted animations, objects shown or hidden, and music.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/control/services/MissionPresentationServices.h"
#include "game/missions/tutorial/TutorialInstructionBase.h"

namespace engine {
class ClipPlayer;
}

// Pan the outside view far enough: one objective asks to zoom out, the other fills with the pan.
class TutorialInstructionMoveCamera : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    const ObjectivePtr& GetZoomOutObjective() const { return m_zoomOutObjective; }
    const ObjectivePtr& GetRotateCameraObjective() const { return m_rotateCameraObjective; }
    float GetCameraMovement() const { return m_cameraMovement; }

    float m_minTime = 0.0f;
    float m_minCameraMovement = 1.0f;
    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;

private:
    float m_waitTime = 0.0f;
    float m_cameraMovement = 0.0f;
    std::optional<ShipCameraMode> m_previousCamera;
    ObjectivePtr m_zoomOutObjective;
    ObjectivePtr m_rotateCameraObjective;
};

// Step through the camera modes: the first camera seen counts as a change, so the player makes
// one change fewer than the minimum.
class TutorialInstructionZoomCamera : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    const ObjectivePtr& GetObjective() const { return m_objective; }

    float m_minTime = 0.0f;
    int32_t m_minZooms = 1;
    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;

private:
    float m_waitTime = 0.0f;
    int32_t m_changes = 0;
    std::optional<ShipCameraMode> m_previousCamera;
    ObjectivePtr m_objective;
};

// Shows a security camera and holds it (on), or lets it go and ends the view (off). On and off
// steps come in pairs: the control block and the lock are counted.
class TutorialInstructionCCTVCamera : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;

    int32_t m_cctvCameraIndex = 0;
    bool m_isOn = false;
    GameFeatureBlockSettingsMask m_blockFeatures;
};

class TutorialInstructionSwitchToInternalView : public TutorialInstructionBase {
public:
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override {}
};

// One more (or one fewer) request to hide the interface, with the letterbox when asked.
class TutorialInstructionSetUIHidden : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;

    GameFeatureBlockSettingsMask m_blockFeatures;
    bool m_hideUI = false;
    bool m_doLetterBox = false;
};

// Plays a clip of a scene object's clip player, holding the playlist until it ends when asked.
class TutorialInstructionPlayAnimation : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    engine::Handle<engine::ClipPlayer> m_animation;
    std::string m_animationClip;
    bool m_waitForFinish = false;
    float m_speedMultiplier = 1.0f;
    GameFeatureBlockSettingsMask m_blockFeatures;
};

// Shows or hides a scene object through its animated activator.
class TutorialInstructionSetObjectEnabled : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    GameFeatureBlockSettingsMask m_blockFeatures;
    engine::Handle<engine::GameObject> m_gameObject;
    bool m_enabled = false;
};

// Raises (or lowers) a counted music trigger.
class TutorialInstructionSetMusic : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    std::string m_triggerName;
    bool m_isOn = false;
    GameFeatureBlockSettingsMask m_blockFeatures;
};

class SkyboxFaderAsset;

// Adds an authored tint to the sky, or takes it away again; at once.
class TutorialInstructionSkyboxFader : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override {}
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    SkyboxFaderAsset* m_skyboxFadeData = nullptr;  // an asset: it lives for the whole run
    bool m_register = false;
};
