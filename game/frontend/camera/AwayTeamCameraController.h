// The away team's view: it never moves a camera itself but picks which prepared virtual camera of
// its rig is live and fills the rig's target groups. It frames the selected members (one camera
// per subset of the three), the whole team, or every revealed room of the level; zoom steps move
// between the three, and a scripted override can frame other points for a while (through the
// level camera, whatever the mode).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/awayteam/AwayTeamCameraOverride.h"
#include "game/frontend/camera/CameraController.h"

namespace engine {
class GameObject;
}
class CameraTargetGroupBase;
class CharacterAvatar;
enum class SelectGroupType : int32_t;

class AwayTeamCameraController : public CameraController, public AwayTeamCameraOverride {
public:
    enum class CameraMode : int32_t { FitSelectedCrewMembers = 0, FitAllCrewMembers = 1, FitLevel = 2 };
    static constexpr int c_teamSize = 3;
    static constexpr int c_subsetCount = (1 << c_teamSize) - 1;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    CameraMode GetCurrentCameraMode() const { return m_currentCameraMode; }
    void SetCameraMode(CameraMode mode);
    void SetZoom(float delta) override;
    // The mode one zoom step leads to; with the whole team selected the all-members view is skipped.
    static CameraMode NextZoomMode(CameraMode current, bool zoomIn, bool allSelected);

    void SetOverride(std::vector<engine::Handle<engine::Transform>> nodes, float radius) override;
    void RemoveOveride(const std::vector<engine::Handle<engine::Transform>>& nodes) override;
    bool HasOverride() const { return !m_cameraOverrideNodes.empty(); }
    int32_t GetFramingMode() const override { return static_cast<int32_t>(m_currentCameraMode); }

    // The subset the live selection camera frames (bit k = member k), 0 with none live.
    int GetLiveSelectionMask() const;
    const std::array<bool, c_teamSize>& GetLastSelectedGroup() const { return m_lastSelectedGroup; }

    engine::Handle<CameraTargetGroupBase> m_targetGroup;
    engine::Handle<engine::GameObject> m_fitLevelCamera;
    float m_crewMemberRadius = 12.5f;
    std::vector<engine::Handle<engine::GameObject>> m_selectionCameras;
    std::vector<engine::Handle<CameraTargetGroupBase>> m_targetGroups;
    CameraMode m_currentCameraMode = CameraMode::FitSelectedCrewMembers;
    std::array<bool, c_teamSize> m_lastSelectedGroup{true, true, true};
    std::vector<engine::Handle<engine::Transform>> m_cameraOverrideNodes;
    float m_cameraOverrideRadius = 0.0f;

protected:
    // The team in its order and the hub's selection; the mission's own by default.
    virtual const std::vector<engine::Handle<CharacterAvatar>>* Team() const;
    virtual bool IsSelected(const CharacterAvatar* member) const;
    virtual bool IsWholeTeamSelected() const;

private:
    void InitialiseMode();
    void UpdateCrew(bool onlySelected);
    void FitLevel();
    void FillSubsetGroups();
    void ReadSelection();
};
