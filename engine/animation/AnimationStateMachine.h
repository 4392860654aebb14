// A character's animation state machine as content data: parameters, layers of states that play
// clips, and the transitions between them. The Animator component runs one per object.
//
//   { "type": "AnimationStateMachine", "fields": {
//       "m_model": "models/Crew.gltf",                 // clips by name (optional)
//       "m_parameters": [ { "m_name": "IsMoving", "m_type": "Bool" }, ... ],
//       "m_layers": [ { "m_name": "Base", "m_defaultState": "Idle", "m_states": [
//           { "m_name": "Idle", "m_clip": "Idle", "m_transitions": [
//               { "m_to": "Walk", "m_duration": 0.2,
//                 "m_conditions": [ { "m_parameter": "IsMoving", "m_mode": "If" } ] } ] } ] } ] } }
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"

namespace engine {

class AnimationClip;
class Model;
struct AnimatorBoneTable;

enum class AnimatorParameterType { Bool, Float, Int, Trigger };
template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::array<const char*, 4> names{"Bool", "Float", "Int", "Trigger"};
};

// If/IfNot test a bool or trigger; the others compare a float or int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::array<const char*, 6> names{"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};
};

struct AnimatorParameterData {
    std::string m_name;
    AnimatorParameterType m_type = AnimatorParameterType::Bool;
    float m_default = 0.0f;  // bools and triggers: non-zero is set
    void VisitFields(FieldVisitor& v);
};

struct AnimatorConditionData {
    std::string m_parameter;
    AnimatorConditionMode m_mode = AnimatorConditionMode::If;
    float m_threshold = 0.0f;
    void VisitFields(FieldVisitor& v);
};

struct AnimatorTransitionData {
    std::string m_to;
    float m_duration = 0.0f;                          // seconds of cross-fade; 0 switches at once
    float m_exitTime = -1.0f;                         // normalised time of the source state it waits for; below 0: none
    std::vector<AnimatorConditionData> m_conditions;  // all must hold; none: only the exit time
    void VisitFields(FieldVisitor& v);
};

struct AnimatorStateData {
    std::string m_name;
    std::string m_clip;  // empty: a state without motion
    float m_speed = 1.0f;
    std::string m_speedParameter;  // a float parameter multiplying the speed
    bool m_mirror = false;
    std::string m_mirrorParameter;  // a bool parameter read on entry: plays mirrored when set
    bool m_notify = true;           // raises the state enter and exit events
    std::vector<AnimatorTransitionData> m_transitions;
    void VisitFields(FieldVisitor& v);
};

struct AnimatorLayerData {
    std::string m_name;
    float m_weight = 1.0f;            // the starting weight; the first layer always counts fully
    std::vector<std::string> m_mask;  // bones the layer moves; empty: every bone its clips move
    std::string m_defaultState;       // empty: the first state
    std::vector<AnimatorStateData> m_states;
    std::vector<AnimatorTransitionData> m_anyStateTransitions;  // tried first, from any state
    void VisitFields(FieldVisitor& v);
};

class AnimationStateMachine final : public Asset {
public:
    void VisitFields(FieldVisitor& v) override;
    // Logs what Validate finds, so a broken machine is reported when it loads.
    void OnLoaded() override;

    Model* GetModel() const { return m_model; }
    void SetModel(Model* model) {
        m_model = model;
        m_boneTable.reset();
    }
    const std::vector<AnimationClip*>& GetClips() const { return m_clips; }
    void AddClip(AnimationClip* clip) {
        m_clips.push_back(clip);
        m_boneTable.reset();
    }
    // The named clip from the model, else from the listed clips; nullptr when neither has it.
    AnimationClip* FindClip(const std::string& name) const;

    std::vector<AnimatorParameterData>& GetParameters() { return m_parameters; }
    const std::vector<AnimatorParameterData>& GetParameters() const { return m_parameters; }
    std::vector<AnimatorLayerData>& GetLayers() {
        m_boneTable.reset();
        return m_layers;
    }
    const std::vector<AnimatorLayerData>& GetLayers() const { return m_layers; }

    // Every fault in the data (unknown states, parameters and clips, duplicate names), one line each.
    std::vector<std::string> Validate() const;

    // The bone names its clips and masks use, worked out once for every animator that runs this
    // machine (each still finds its own bones by them). Dropped when the layers or clips are
    // reached for change; the animator checks the clips it was made from before trusting it.
    const std::shared_ptr<const AnimatorBoneTable>& GetBoneTable() const { return m_boneTable; }
    void SetBoneTable(std::shared_ptr<const AnimatorBoneTable> table) const { m_boneTable = std::move(table); }

private:
    Model* m_model = nullptr;
    std::vector<AnimationClip*> m_clips;
    std::vector<AnimatorParameterData> m_parameters;
    std::vector<AnimatorLayerData> m_layers;
    mutable std::shared_ptr<const AnimatorBoneTable> m_boneTable;
};

}  // namespace engine
