// Runs an AnimationStateMachine on its object: parameters, layer weights, state changes with
// cross-fades, playback speed, mirrored states, state enter and exit events and keyframe events,
// and writes the resulting pose to the bones (the transforms below this object named like the
// clips' tracks). It advances on scaled game time each frame; Advance(dt) steps it by hand.
//
// Event timing: a state's enter event fires in the frame its transition starts; the state it
// leaves fires its exit event in the frame the cross-fade ends (at once without a cross-fade).
// Keyframe events fire once each time playback passes their time, also when one step jumps over
// it, for the playing state and for the state fading out. A layer fading nothing in (weight 0)
// fires none. While a layer cross-fades it takes no further transition.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/AnimatorParameterId.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AnimationClip;
struct AnimationEvent;

struct AnimatorStateInfo {
    std::string m_name;
    int32_t m_layer = 0;
    float m_length = 0.0f;          // of its clip, seconds
    float m_normalizedTime = 0.0f;  // 1 per pass of the clip
    bool m_mirrored = false;
};

class Animator final : public Component {
public:
    Animator();
    ~Animator() override;
    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    AnimationStateMachine* GetStateMachine() const { return m_stateMachine; }
    // Replaces the state machine: parameters to their defaults, every layer to its default state,
    // bones bound again.
    void SetStateMachine(AnimationStateMachine* machine);
    // Finds the bones again (after the object's children changed) and takes their current
    // local poses as the rest pose; playback and parameters stay. Bones are otherwise found on
    // the first step.
    void Rebind();

    // Steps every layer by dt seconds (times the playback speed) and writes the pose.
    void Advance(float dt);
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Parameters by name; an unknown name or one of another type is ignored (and reads 0/false).
    bool HasParameter(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int32_t value);
    int32_t GetInteger(const std::string& name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // The same by a kept id: the same parameter as its name, with the same type checks.
    void SetBool(const AnimatorParameterId& id, bool value);
    bool GetBool(const AnimatorParameterId& id) const;
    void SetFloat(const AnimatorParameterId& id, float value);
    float GetFloat(const AnimatorParameterId& id) const;
    void SetInteger(const AnimatorParameterId& id, int32_t value);
    int32_t GetInteger(const AnimatorParameterId& id) const;
    void SetTrigger(const AnimatorParameterId& id);

    // Layers by name or index; -1 and no effect for a layer the machine does not have.
    int32_t GetLayerIndex(const std::string& name) const;
    int32_t GetLayerCount() const { return static_cast<int32_t>(m_layers.size()); }
    void SetLayerWeight(int32_t layer, float weight);
    void SetLayerWeight(const std::string& name, float weight) { SetLayerWeight(GetLayerIndex(name), weight); }
    float GetLayerWeight(int32_t layer) const;

    // The state a layer plays (the one fading in during a cross-fade); empty for a bad layer.
    std::string GetCurrentStateName(int32_t layer = 0) const;
    AnimatorStateInfo GetCurrentStateInfo(int32_t layer = 0) const;
    bool IsInTransition(int32_t layer = 0) const;
    // Jumps a layer to a state at once (no cross-fade); false for an unknown state or layer.
    bool Play(const std::string& state, int32_t layer = 0, float normalizedTime = 0.0f);

    Event<const AnimatorStateInfo&> OnStateEnter;
    Event<const AnimatorStateInfo&> OnStateExit;
    // Keyframe events reach the operations subscribed under their function name.
    SubscriptionId SubscribeEvent(const std::string& function, std::function<void(const AnimationEvent&)> handler);
    bool UnsubscribeEvent(const std::string& function, SubscriptionId id);

    // Bones found for the clips' tracks, for tests and tools.
    size_t GetBoneCount();

private:
    struct Parameter {
        AnimatorParameterType type = AnimatorParameterType::Bool;
        float value = 0.0f;  // bools, ints and triggers are kept as floats
    };
    struct Playback {
        int32_t state = -1;
        float time = 0.0f;  // seconds into the clip, unwrapped
        bool mirrored = false;
        bool fresh = true;  // not advanced yet: events at its first moment still fire
    };
    // A transition with its names looked up once, when the machine is built: the parameters and
    // the target state by index, so that trying transitions every frame compares no strings.
    // Transitions and conditions live in two flat lists; states and layers keep ranges of them.
    struct Condition {
        int32_t parameter = -1;  // any type; -1: unknown, never holds
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int32_t target = -1;  // -1: unknown state, never taken
        float duration = 0.0f;
        float exitTime = -1.0f;
        uint32_t firstCondition = 0;
        uint32_t conditionCount = 0;
    };
    struct TransitionRange {
        uint32_t first = 0;
        uint32_t count = 0;
        uint32_t exitTimed = 0;  // of them with an exit time
    };
    // Everything of a layer the evaluated pose depends on besides the bound bones: the same keys
    // for every layer give the same pose, bit for bit. All 4-byte fields, compared as bytes.
    struct LayerPoseKey {
        float weight = 0.0f;
        int32_t state = -1;
        float time = 0.0f;  // into the clip, wrapped or clamped as sampled
        int32_t mirrored = 0;
        int32_t previousState = -1;
        float previousTime = 0.0f;
        int32_t previousMirrored = 0;
        float fade = 0.0f;
    };
    struct Layer {
        float weight = 1.0f;
        Playback current;
        Playback previous;  // fading out while fading
        bool fading = false;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        bool entered = false;           // the default state's enter event was raised
        const uint8_t* mask = nullptr;  // per bone (in the bone table); null: every bone
        TransitionRange anyStateTransitions;
        LayerPoseKey poseKey;  // of the pose last evaluated
        // No transition was taken from this state at this parameter version: until a parameter
        // changes, only the transitions waiting for an exit time can start to hold.
        bool failedTested = false;
        int32_t failedState = -1;
        uint32_t failedVersion = 0;
    };
    struct State {
        AnimationClip* clip = nullptr;
        TransitionRange transitions;
        const int32_t* channelBones = nullptr;  // per clip channel: bone index (in the bone table)
        size_t boundChannels = 0;               // the channels the bone table has indices for
        int32_t speedParameter = -1;
        int32_t mirrorParameter = -1;
    };
    struct BonePose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
    };

    void Build();
    void BindBones();
    const AnimatorStateData& StateData(int32_t layer, int32_t state) const;
    const State& StateRuntime(int32_t layer, int32_t state) const;
    int32_t FindState(int32_t layer, const std::string& name) const;
    int32_t FindParameter(const std::string& name, AnimatorParameterType type) const;
    int32_t FindParameter(const AnimatorParameterId& id, AnimatorParameterType type) const;
    TransitionRange ResolveTransitions(int32_t layer, const std::vector<AnimatorTransitionData>& data);
    bool ConditionsHold(const Transition& transition, int32_t layer) const;
    void ConsumeTriggers(const Transition& transition);
    bool TryTransitions(int32_t layer);
    void SetParameter(int32_t index, float value);
    void StartTransition(int32_t layer, int32_t target, float duration);
    void StartPlayback(int32_t layer, int32_t state, Playback& playback) const;
    enum class PendingKind { Enter, Exit, Key };
    void QueueState(PendingKind kind, int32_t layer, const Playback& playback);
    void DispatchPending();
    float StateSpeed(int32_t layer, int32_t state) const;
    void AdvancePlayback(int32_t layer, Playback& playback, float dt, bool fireEvents);
    float ClipTime(const Playback& playback, const AnimationClip* clip) const;
    void SamplePlayback(int32_t layer, const Playback& playback, std::span<BonePose> pose,
                        std::span<uint8_t> touched) const;
    // False when the pose keys were unchanged (the held pose was written again).
    bool EvaluatePose();
    const AnimatorBoneTable& BoneTableFor();
    // Records each layer's key for the coming evaluation; false when all equal the last ones.
    bool PoseKeysChanged();
    void WritePose();
    AnimatorStateInfo MakeInfo(int32_t layer, const Playback& playback) const;
    // Writes every field, so a reused record reads as a new one.
    void FillInfo(int32_t layer, const Playback& playback, AnimatorStateInfo& info) const;

    AnimationStateMachine* m_stateMachine = nullptr;
    float m_speed = 1.0f;

    bool m_built = false;
    bool m_bonesBound = false;
    std::vector<Parameter> m_parameters;
    uint32_t m_parameterVersion = 0;  // counts the changes of any parameter's value
    std::unordered_map<std::string, int32_t> m_parameterIndex;
    // The parameters by their names' hashes (in order), each with its name as the index keeps it.
    struct HashedParameter {
        uint32_t hash = 0;
        int32_t index = -1;
        const std::string* name = nullptr;
    };
    std::vector<HashedParameter> m_parameterByHash;
    std::vector<Layer> m_layers;
    std::vector<std::vector<State>> m_states;  // per layer
    std::vector<Transition> m_transitions;
    std::vector<Condition> m_conditions;
    // One entry per name of the machine's bone table; a name this object has no bone for keeps an
    // empty handle (its pose is worked out and never written).
    // Kept together, so binding a new character allocates once for them.
    std::shared_ptr<const AnimatorBoneTable> m_boneTable;
    struct BoundBone {
        Handle<Transform> transform;
        BonePose rest;
        int32_t mirror = 0;  // the partner found here, else the bone itself
    };
    std::vector<BoundBone> m_bones;
    size_t m_foundBones = 0;
    std::map<std::string, Event<const AnimationEvent&>> m_eventHandlers;
    // Events are raised once a step is complete, so handlers see a settled animator.
    struct Pending {
        PendingKind kind = PendingKind::Key;
        AnimatorStateInfo info;
        const AnimationEvent* event = nullptr;
    };
    // Records past `size` are spares kept with their state names' storage, so queueing an event
    // once the list has grown to a step's need allocates nothing. The first kRoom records are
    // made with the machine, each with room for its longest state name.
    struct PendingList {
        static constexpr size_t kRoom = 4;
        std::vector<Pending> entries;
        size_t size = 0;
        Pending& Add() {
            if (size == entries.size()) entries.emplace_back();
            return entries[size++];
        }
        void MakeRoom(size_t nameLength) {
            entries.reserve(kRoom);
            while (entries.size() < kRoom) entries.emplace_back();
            for (Pending& p : entries) p.info.m_name.reserve(nameLength);
        }
        bool Empty() const { return size == 0; }
        void Clear() { size = 0; }
        void Swap(PendingList& other) noexcept {
            entries.swap(other.entries);
            std::swap(size, other.size);
        }
    };
    PendingList m_pending;
    PendingList m_dispatchStorage;
    bool m_dispatching = false;

    // Scratch space for evaluation, one pose and mark per bone, made when the bones are bound: two
    // allocations for every layer and fade an animator will meet, none while it runs.
    std::vector<BonePose> m_poseStorage;
    std::vector<uint8_t> m_touchedStorage;
    std::span<BonePose> m_pose, m_layerPose, m_fadePose;  // in m_poseStorage
    std::span<uint8_t> m_touched, m_fadeTouched;          // in m_touchedStorage
    // m_pose holds the pose of the layers' keys: a held pose (a finished clip, a one-key pose, a
    // state without a clip) is not sampled and blended again. Forgotten whenever bones are bound.
    bool m_poseEvaluated = false;
    // Settled: the last step moved no clip time, took no transition, faded nothing and left the
    // pose keys as they were. Until a parameter, a layer weight, a state or the step's direction
    // changes, the next step would do the same, so it only writes the held pose again.
    bool m_settled = false;
    uint32_t m_settledVersion = 0;
    bool m_settledForward = true;
};

}  // namespace engine
