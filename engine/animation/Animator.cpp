/*
 * Runs a state machine on one object: it steps the layers' states, blends their clips into a pose
 * and writes that pose to the child transforms. Build turns the machine's names into indices, and
 * BindBones later finds the transforms and their rest pose. Each Advance then tries transitions,
 * moves the playback times, evaluates the pose and last of all dispatches the queued events.
 * Parameter changes raise a version number, which lets Advance skip work once nothing moves and
 * lets failed transitions go untested. Events are queued during a step and handed out at its end,
 * because a handler may change or destroy the animator.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/model/AnimationClip.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"

namespace engine {

VX_REGISTER_COMPONENT(Animator);

namespace {

// A looping clip passed many times in one step (a tiny clip, a huge step) fires its events at
// most this many passes over, so one frame cannot stall on it.
constexpr int kMaxEventPasses = 64;

// The bone on the other side: "Arm_L" <-> "Arm_R", "Arm.L" <-> "Arm.R", "LeftArm" <-> "RightArm".
std::string MirrorName(const std::string& name) {
    // Suffixes are tried before the words below, and the first match decides: "LeftArm_L" becomes
    // "LeftArm_R", with its "Left" kept. A name that is nothing but a suffix does not count as a
    // match here.
    static const std::pair<const char*, const char*> suffixes[] = {{"_L", "_R"}, {".L", ".R"}, {"_l", "_r"}};
    for (const auto& [l, r] : suffixes) {
        for (int side = 0; side < 2; ++side) {
            const std::string from = side ? r : l, to = side ? l : r;
            if (name.size() > from.size() && name.compare(name.size() - from.size(), from.size(), from) == 0)
                return name.substr(0, name.size() - from.size()) + to;
        }
    }
    // Only the first place where the word occurs is swapped, wherever in the name it stands.
    for (const auto& [l, r] : {std::pair<const char*, const char*>{"Left", "Right"}, {"left", "right"}}) {
        for (int side = 0; side < 2; ++side) {
            const std::string from = side ? r : l, to = side ? l : r;
            if (auto at = name.find(from); at != std::string::npos)
                return name.substr(0, at) + to + name.substr(at + from.size());
        }
    }
    // A bone without a side, such as "Spine", is its own mirror image.
    return name;
}

// Searches the children of root, not root itself. Direct children are compared before any subtree
// is entered, so a direct child wins over a deeper bone of the same name; after that the subtrees
// are searched one by one in child order.
Transform* FindBelow(Transform& root, const std::string& name) {
    for (size_t i = 0; i < root.GetChildCount(); ++i) {
        Transform* child = root.GetChild(i);
        if (child->GetGameObject().GetName() == name) return child;
    }
    for (size_t i = 0; i < root.GetChildCount(); ++i)
        if (Transform* found = FindBelow(*root.GetChild(i), name)) return found;
    return nullptr;
}

inline Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    // A quaternion and its negation are the same rotation; flipping b when the two point apart
    // makes the blend take the shorter way round.
    if (Quaternion::Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    const float s = 1.0f - t;
    Quaternion q{s * a.x + t * b.x, s * a.y + t * b.y, s * a.z + t * b.z, s * a.w + t * b.w};
    const float len = std::sqrt(Quaternion::Dot(q, q));
    // A sum of almost no length cannot be normalised, so the blend falls back to a.
    return len > 1e-8f ? Quaternion{q.x / len, q.y / len, q.z / len, q.w / len} : a;
}

}  // namespace

// The hash is taken from m_name because the argument has already been moved from; this needs
// m_name to be declared before m_hash.
AnimatorParameterId::AnimatorParameterId(std::string name) : m_name(std::move(name)), m_hash(Hash(m_name)) {}

// 32-bit FNV-1a: cheap, and spread well enough over a machine's few dozen names (a clash only
// costs a second name comparison).
uint32_t AnimatorParameterId::Hash(std::string_view name) {
    uint32_t hash = 2166136261u;
    // The cast to an unsigned byte gives the same hash whether char is signed or not; a negative
    // char would otherwise set the upper bits too.
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Only the machine and the speed are content; layers, parameters and bones are worked out from
// them by Build and BindBones.
void Animator::VisitFields(FieldVisitor& v) {
    Field(v, "m_stateMachine", m_stateMachine);
    Field(v, "m_speed", m_speed);
}

void Animator::Awake() {
    // A setter called earlier may have built the animator already, and building again would throw
    // away the values it set.
    if (!m_built) Build();
}

void Animator::Update() { Advance(static_cast<float>(Time::DeltaTime())); }

// Starts over even when given the same machine: parameters return to their defaults, layers to
// their starting states, and queued events are dropped. Event subscriptions stay. Bones are looked
// up again at the next step.
void Animator::SetStateMachine(AnimationStateMachine* machine) {
    m_stateMachine = machine;
    m_built = false;
    Build();
}

// For use after the object's children have changed. The rest pose is read again from the
// transforms as they stand at this moment, while states, times and parameters carry on.
void Animator::Rebind() {
    if (!m_built) Build();
    BindBones();
    m_poseEvaluated = false;  // other bones, another rest pose
}

// Resolves the machine's names into indices so that a step needs no string lookups for them.
// Parameters come first, since states and transitions are resolved against them. Without a machine
// the animator still counts as built, just empty, so setters do nothing and Advance returns early.
void Animator::Build() {
    m_built = true;
    m_parameters.clear();
    m_parameterIndex.clear();
    m_parameterByHash.clear();
    m_settled = false;
    m_layers.clear();
    m_states.clear();
    m_transitions.clear();
    m_conditions.clear();
    // Queued key events point into the clips of the machine used before, so they must not outlive
    // it here.
    m_pending.Clear();
    m_bonesBound = false;
    m_poseEvaluated = false;
    if (!m_stateMachine) return;
    const AnimationStateMachine& machine = *m_stateMachine;

    for (const AnimatorParameterData& p : machine.GetParameters()) {
        // The first of two parameters with one name is kept.
        if (m_parameterIndex.count(p.m_name)) continue;
        const auto [entry, added] = m_parameterIndex.emplace(p.m_name, static_cast<int32_t>(m_parameters.size()));
        // The entry points at the name stored in m_parameterIndex, so that key must keep its
        // address as the map grows, and both containers have to be cleared together.
        m_parameterByHash.push_back({AnimatorParameterId::Hash(p.m_name), entry->second, &entry->first});
        // Defaults are brought into the form the setters store: a bool of 0.3 becomes 1, an int of
        // 2.5 becomes 3.
        float value = p.m_default;
        if (p.m_type == AnimatorParameterType::Bool || p.m_type == AnimatorParameterType::Trigger)
            value = value != 0.0f ? 1.0f : 0.0f;
        else if (p.m_type == AnimatorParameterType::Int)
            value = std::round(value);
        m_parameters.push_back({p.m_type, value});
    }
    // FindParameter searches this list by halves, which needs it in hash order.
    std::sort(m_parameterByHash.begin(), m_parameterByHash.end(),
              [](const HashedParameter& a, const HashedParameter& b) { return a.hash < b.hash; });

    const auto& layerData = machine.GetLayers();
    m_layers.resize(layerData.size());
    m_states.resize(layerData.size());
    for (size_t l = 0; l < layerData.size(); ++l) {
        const AnimatorLayerData& data = layerData[l];
        for (const AnimatorStateData& s : data.m_states) {
            State state;
            state.clip = s.m_clip.empty() ? nullptr : machine.FindClip(s.m_clip);
            if (!s.m_clip.empty() && !state.clip)
                Log::Error("Animation state \"" + s.m_name + "\" of \"" + machine.GetName() + "\" has no clip \"" +
                               s.m_clip + "\"",
                           TryGetGameObject());
            // -1 stands for no parameter, and also for one that is missing or of another type; the
            // speed is then not scaled.
            state.speedParameter =
                s.m_speedParameter.empty() ? -1 : FindParameter(s.m_speedParameter, AnimatorParameterType::Float);
            state.mirrorParameter =
                s.m_mirrorParameter.empty() ? -1 : FindParameter(s.m_mirrorParameter, AnimatorParameterType::Bool);
            // Targets are looked up in the machine's data rather than in m_states, so a transition
            // to a state that comes later in the list resolves as well.
            state.transitions = ResolveTransitions(static_cast<int32_t>(l), s.m_transitions);
            m_states[l].push_back(std::move(state));
        }
        Layer& layer = m_layers[l];
        layer.anyStateTransitions = ResolveTransitions(static_cast<int32_t>(l), data.m_anyStateTransitions);
        layer.weight = l == 0 ? 1.0f : Mathf::Clamp01(data.m_weight);
        // An unknown default state falls back to the first one. A layer without states gets -1,
        // which Advance and EvaluatePose skip.
        int32_t start = data.m_defaultState.empty() ? 0 : FindState(static_cast<int32_t>(l), data.m_defaultState);
        if (start < 0 || start >= static_cast<int32_t>(data.m_states.size())) start = data.m_states.empty() ? -1 : 0;
        layer.current.state = start;
        if (start >= 0) layer.current.mirrored = StateData(static_cast<int32_t>(l), start).m_mirror;
    }
    // The event lists' room is made with the rest of the set-up, not in the frame of a first event
    // or of the first state with a name longer than the ones queued before.
    size_t longestName = 0;
    for (const AnimatorLayerData& data : layerData)
        for (const AnimatorStateData& s : data.m_states)
            if (s.m_notify) longestName = std::max(longestName, s.m_name.size());
    m_pending.MakeRoom(longestName);
    m_dispatchStorage.MakeRoom(longestName);
}

// What a machine's clips and masks name, by bone: the same for every animator running it, so a
// character coming aboard finds its bones without building name tables of its own.
struct AnimatorBoneTable {
    std::vector<std::string> names;  // channel bones, then partners only mirroring reaches
    size_t channelNames = 0;         // names [0, channelNames) are moved by some clip
    std::vector<int32_t> mirror;     // per name: its partner's index, or its own
    struct StateBones {
        const AnimationClip* clip = nullptr;  // as resolved when the table was made
        int32_t clipId = 0;                   // its instance id: another clip may reuse the address
        size_t channelCount = 0;
        std::vector<int32_t> channelBones;  // per channel: name index
    };
    std::vector<std::vector<StateBones>> states;  // per layer, per state
    std::vector<std::vector<uint8_t>> masks;      // per layer, per name; empty: every bone
};

// The table is trusted while each state still plays the very clip, with as many channels, that it
// was made from (a machine edited through its accessors drops it outright).
const AnimatorBoneTable& Animator::BoneTableFor() {
    // A reference to the machine's own pointer, so the table it leads to lives only as long as the
    // machine keeps it; BindBones takes a share of its own for that reason.
    const std::shared_ptr<const AnimatorBoneTable>& shared = m_stateMachine->GetBoneTable();
    bool fits = shared && shared->states.size() == m_states.size();
    for (size_t l = 0; fits && l < m_states.size(); ++l) {
        fits = shared->states[l].size() == m_states[l].size();
        for (size_t i = 0; fits && i < m_states[l].size(); ++i) {
            // The kept clip pointer is only compared, as that clip may be gone; the instance id
            // and channel count are read from the clip in use now.
            const AnimatorBoneTable::StateBones& kept = shared->states[l][i];
            const AnimationClip* clip = m_states[l][i].clip;
            fits = kept.clip == clip &&
                   (!clip || (kept.clipId == clip->GetInstanceID() && kept.channelCount == clip->GetChannels().size()));
        }
    }
    if (fits) return *shared;

    auto table = std::make_shared<AnimatorBoneTable>();
    std::unordered_map<std::string, int32_t> index;
    // Gives each name one index, in order of first use: channels on "Hip", "Arm_L" and "Hip" get
    // 0, 1 and 0. The size is read before the name is appended, so it is the new name's index.
    auto nameIndex = [&](const std::string& name) {
        auto [it, added] = index.emplace(name, static_cast<int32_t>(table->names.size()));
        if (added) table->names.push_back(name);
        return it->second;
    };
    table->states.resize(m_states.size());
    for (size_t l = 0; l < m_states.size(); ++l)
        for (const State& state : m_states[l]) {
            AnimatorBoneTable::StateBones bones;
            bones.clip = state.clip;
            if (state.clip) {
                bones.clipId = state.clip->GetInstanceID();
                bones.channelCount = state.clip->GetChannels().size();
                for (const AnimationChannel& channel : state.clip->GetChannels())
                    bones.channelBones.push_back(nameIndex(channel.m_bone));
            }
            table->states[l].push_back(std::move(bones));
        }
    // Taken before any partner is added: this count is what separates bones a clip moves from
    // bones only mirroring reaches.
    table->channelNames = table->names.size();
    // Partners in name order, so that a partner's index does not hang on the clips' order.
    std::vector<std::string> moved(table->names.begin(), table->names.end());
    std::sort(moved.begin(), moved.end());
    // With channels on "Arm_L" alone, this appends "Arm_R" behind the channel names; if clips move
    // both arms, nothing is added. The loop runs over a copy because nameIndex may grow the
    // table's own list.
    for (const std::string& name : moved) (void)nameIndex(MirrorName(name));
    table->mirror.resize(table->names.size());
    for (size_t b = 0; b < table->names.size(); ++b) {
        auto other = index.find(MirrorName(table->names[b]));
        // A name whose partner is not in the table mirrors onto itself.
        table->mirror[b] = other != index.end() ? other->second : static_cast<int32_t>(b);
    }
    // The const accessor matters: the other GetLayers drops the machine's bone table on each call.
    const auto& layerData = std::as_const(*m_stateMachine).GetLayers();
    table->masks.resize(m_states.size());
    for (size_t l = 0; l < layerData.size() && l < m_states.size(); ++l) {
        // An empty entry stays empty and later becomes a null mask, meaning every bone.
        if (layerData[l].m_mask.empty()) continue;
        table->masks[l].assign(table->names.size(), 0);
        // Mask names that no clip or mirrored clip moves have no index and no effect, so they are
        // passed over.
        for (const std::string& name : layerData[l].m_mask)
            if (auto it = index.find(name); it != index.end()) table->masks[l][static_cast<size_t>(it->second)] = 1;
    }
    m_stateMachine->SetBoneTable(std::move(table));
    return *m_stateMachine->GetBoneTable();
}

// Bones are found when first needed, not on creation: content builds an object's children after
// the object itself.
void Animator::BindBones() {
    m_bonesBound = true;
    m_settled = false;
    m_bones.clear();
    m_foundBones = 0;
    m_boneTable.reset();
    // The channel and mask pointers lead into the table released above, so they are cleared with
    // it; without a machine they simply stay null.
    for (auto& states : m_states)
        for (State& state : states) {
            state.channelBones = nullptr;
            state.boundChannels = 0;
        }
    for (Layer& layer : m_layers) layer.mask = nullptr;
    if (!m_stateMachine) return;
    (void)BoneTableFor();
    m_boneTable = m_stateMachine->GetBoneTable();  // kept: the machine may drop or replace its own
    const AnimatorBoneTable& table = *m_boneTable;

    const size_t names = table.names.size();
    m_bones.resize(names);
    // One block holds the three poses one after another, and the touched flags below share
    // another. The spans are taken after assign, since assigning may move the storage. With 20
    // names, m_pose covers 0 to 19, m_layerPose 20 to 39 and m_fadePose 40 to 59.
    m_poseStorage.assign(3 * names, BonePose{});
    m_pose = std::span(m_poseStorage).subspan(0, names);
    m_layerPose = std::span(m_poseStorage).subspan(names, names);
    m_fadePose = std::span(m_poseStorage).subspan(2 * names, names);
    m_touchedStorage.assign(2 * names, 0);
    m_touched = std::span(m_touchedStorage).subspan(0, names);
    m_fadeTouched = std::span(m_touchedStorage).subspan(names, names);
    Transform* root = TryGetGameObject() ? &GetTransform() : nullptr;
    // Looks up one bone and stores its present local transform as the rest pose. A bone that is
    // not found keeps an empty entry, so indices still match the shared table.
    auto find = [&](size_t b) {
        Transform* bone = root ? FindBelow(*root, table.names[b]) : nullptr;
        if (!bone) return;
        m_bones[b].transform = bone;
        m_bones[b].rest = {bone->GetLocalPosition(), bone->GetLocalRotation(), bone->GetLocalScale()};
        ++m_foundBones;
    };
    for (size_t b = 0; b < table.channelNames; ++b) find(b);
    // A partner no clip moves is posed only for a bone found here (mirroring reaches it through
    // that bone); otherwise it is left to whatever else moves it.
    for (size_t b = 0; b < table.channelNames; ++b) {
        const auto partner = static_cast<size_t>(table.mirror[b]);
        if (m_bones[b].transform && partner >= table.channelNames && !m_bones[partner].transform) find(partner);
    }
    for (size_t b = 0; b < names; ++b) {
        // When the other side has no transform, the bone mirrors onto itself, so a mirrored
        // channel still lands on a bone that exists: "Arm_L" keeps its own motion if "Arm_R" is
        // missing.
        const int32_t partner = table.mirror[b];
        m_bones[b].mirror = m_bones[static_cast<size_t>(partner)].transform ? partner : static_cast<int32_t>(b);
    }
    for (size_t l = 0; l < m_states.size(); ++l)
        for (size_t i = 0; i < m_states[l].size(); ++i) {
            const AnimatorBoneTable::StateBones& bones = table.states[l][i];
            // These pointers stay valid through m_boneTable, which this animator holds even if the
            // machine drops its table.
            m_states[l][i].channelBones = bones.channelBones.data();
            m_states[l][i].boundChannels = bones.channelBones.size();
        }
    for (size_t l = 0; l < m_layers.size() && l < table.masks.size(); ++l)
        if (!table.masks[l].empty()) m_layers[l].mask = table.masks[l].data();
}

// Called many times a step, so it must go through the const accessor; the other one would drop the
// shared bone table each time. The caller has to pass valid indices, not -1.
const AnimatorStateData& Animator::StateData(int32_t layer, int32_t state) const {
    return std::as_const(*m_stateMachine).GetLayers()[static_cast<size_t>(layer)].m_states[static_cast<size_t>(state)];
}

const Animator::State& Animator::StateRuntime(int32_t layer, int32_t state) const {
    return m_states[static_cast<size_t>(layer)][static_cast<size_t>(state)];
}

// The index also fits m_states, as Build adds one runtime state per data state in the same order.
// The first match wins; -1 means no machine, no such layer or no such state.
int32_t Animator::FindState(int32_t layer, const std::string& name) const {
    if (!m_stateMachine || layer < 0 ||
        layer >= static_cast<int32_t>(std::as_const(*m_stateMachine).GetLayers().size()))
        return -1;
    const auto& states = std::as_const(*m_stateMachine).GetLayers()[static_cast<size_t>(layer)].m_states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].m_name == name) return static_cast<int32_t>(i);
    return -1;
}

// The type has to match exactly, so asking for a Float by an Int's name gives -1, like an unknown
// name.
int32_t Animator::FindParameter(const std::string& name, AnimatorParameterType type) const {
    auto it = m_parameterIndex.find(name);
    if (it == m_parameterIndex.end() || m_parameters[static_cast<size_t>(it->second)].type != type) return -1;
    return it->second;
}

int32_t Animator::FindParameter(const AnimatorParameterId& id, AnimatorParameterType type) const {
    // Names sharing a hash sit side by side; the name tells them (and a name the machine lacks) apart.
    auto it = std::lower_bound(m_parameterByHash.begin(), m_parameterByHash.end(), id.GetHash(),
                               [](const HashedParameter& entry, uint32_t hash) { return entry.hash < hash; });
    for (; it != m_parameterByHash.end() && it->hash == id.GetHash(); ++it) {
        if (*it->name != id.GetName()) continue;
        // Each name is listed once, so a match of the wrong type ends the search.
        return m_parameters[static_cast<size_t>(it->index)].type == type ? it->index : -1;
    }
    return -1;
}

// Builds on demand although it is const, so the answer is right even before Awake. The getters
// below do not: they return false or 0 until the animator is built.
bool Animator::HasParameter(const std::string& name) const {
    if (!m_built) const_cast<Animator*>(this)->Build();
    return m_parameterIndex.count(name) != 0;
}

// Building on demand lets callers set parameters before Awake without losing them. As in the other
// setters, an unknown name or one of another type is ignored without a message.
void Animator::SetBool(const std::string& name, bool value) {
    if (!m_built) Build();
    if (int32_t i = FindParameter(name, AnimatorParameterType::Bool); i >= 0) SetParameter(i, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(const std::string& name) const {
    int32_t i = m_built ? FindParameter(name, AnimatorParameterType::Bool) : -1;
    // A trigger can be read like a bool: true from SetTrigger until a transition uses it up or
    // ResetTrigger clears it.
    if (i < 0 && m_built) i = FindParameter(name, AnimatorParameterType::Trigger);
    return i >= 0 && m_parameters[static_cast<size_t>(i)].value != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (!m_built) Build();
    if (int32_t i = FindParameter(name, AnimatorParameterType::Float); i >= 0) SetParameter(i, value);
}

float Animator::GetFloat(const std::string& name) const {
    int32_t i = m_built ? FindParameter(name, AnimatorParameterType::Float) : -1;
    return i >= 0 ? m_parameters[static_cast<size_t>(i)].value : 0.0f;
}

void Animator::SetInteger(const std::string& name, int32_t value) {
    if (!m_built) Build();
    // All parameters are stored as floats, which hold whole numbers exactly up to 16,777,216
    // either side of zero.
    if (int32_t i = FindParameter(name, AnimatorParameterType::Int); i >= 0) SetParameter(i, static_cast<float>(value));
}

int32_t Animator::GetInteger(const std::string& name) const {
    int32_t i = m_built ? FindParameter(name, AnimatorParameterType::Int) : -1;
    return i >= 0 ? static_cast<int32_t>(m_parameters[static_cast<size_t>(i)].value) : 0;
}

// The trigger stays set over as many steps as it takes until a transition that tests it is taken.
void Animator::SetTrigger(const std::string& name) {
    if (!m_built) Build();
    if (int32_t i = FindParameter(name, AnimatorParameterType::Trigger); i >= 0) SetParameter(i, 1.0f);
}

void Animator::ResetTrigger(const std::string& name) {
    if (!m_built) Build();
    if (int32_t i = FindParameter(name, AnimatorParameterType::Trigger); i >= 0) SetParameter(i, 0.0f);
}

// The overloads taking an id behave like those taking a name, but search by the hash made once in
// the id, so code that sets a parameter each frame does not hash its name again.
void Animator::SetBool(const AnimatorParameterId& id, bool value) {
    if (!m_built) Build();
    if (int32_t i = FindParameter(id, AnimatorParameterType::Bool); i >= 0) SetParameter(i, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(const AnimatorParameterId& id) const {
    int32_t i = m_built ? FindParameter(id, AnimatorParameterType::Bool) : -1;
    if (i < 0 && m_built) i = FindParameter(id, AnimatorParameterType::Trigger);
    return i >= 0 && m_parameters[static_cast<size_t>(i)].value != 0.0f;
}

void Animator::SetFloat(const AnimatorParameterId& id, float value) {
    if (!m_built) Build();
    if (int32_t i = FindParameter(id, AnimatorParameterType::Float); i >= 0) SetParameter(i, value);
}

float Animator::GetFloat(const AnimatorParameterId& id) const {
    int32_t i = m_built ? FindParameter(id, AnimatorParameterType::Float) : -1;
    return i >= 0 ? m_parameters[static_cast<size_t>(i)].value : 0.0f;
}

void Animator::SetInteger(const AnimatorParameterId& id, int32_t value) {
    if (!m_built) Build();
    if (int32_t i = FindParameter(id, AnimatorParameterType::Int); i >= 0) SetParameter(i, static_cast<float>(value));
}

int32_t Animator::GetInteger(const AnimatorParameterId& id) const {
    int32_t i = m_built ? FindParameter(id, AnimatorParameterType::Int) : -1;
    return i >= 0 ? static_cast<int32_t>(m_parameters[static_cast<size_t>(i)].value) : 0;
}

void Animator::SetTrigger(const AnimatorParameterId& id) {
    if (!m_built) Build();
    if (int32_t i = FindParameter(id, AnimatorParameterType::Trigger); i >= 0) SetParameter(i, 1.0f);
}

void Animator::SetParameter(int32_t index, float value) {
    float& current = m_parameters[static_cast<size_t>(index)].value;
    // Setting a value that is already there must not raise the version, or an animator whose
    // parameters are written each frame would never settle and failed transitions would be tested
    // afresh.
    if (SameBits(current, value)) return;
    current = value;
    ++m_parameterVersion;
}

int32_t Animator::GetLayerIndex(const std::string& name) const {
    if (!m_stateMachine) return -1;
    const auto& layers = std::as_const(*m_stateMachine).GetLayers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].m_name == name) return static_cast<int32_t>(i);
    return -1;
}

// The weight is clamped to 0 to 1. A layer index out of range is ignored, and so is the first
// layer.
void Animator::SetLayerWeight(int32_t layer, float weight) {
    if (!m_built) Build();
    // The first layer is the whole body: it always counts fully.
    if (layer <= 0 || layer >= static_cast<int32_t>(m_layers.size())) return;
    float& kept = m_layers[static_cast<size_t>(layer)].weight;
    const float clamped = Mathf::Clamp01(weight);
    if (SameBits(kept, clamped)) return;
    kept = clamped;
    // Weights are not covered by the parameter version, so the settled state has to be ended by
    // hand.
    m_settled = false;
}

float Animator::GetLayerWeight(int32_t layer) const {
    if (layer < 0 || layer >= static_cast<int32_t>(m_layers.size())) return 0.0f;
    return m_layers[static_cast<size_t>(layer)].weight;
}

// Gives an empty name for a layer out of range, before the animator is built, or for a layer
// without states. During a fade it names the state being faded to.
std::string Animator::GetCurrentStateName(int32_t layer) const {
    if (layer < 0 || layer >= static_cast<int32_t>(m_layers.size())) return {};
    const Playback& p = m_layers[static_cast<size_t>(layer)].current;
    return p.state < 0 ? std::string() : StateData(layer, p.state).m_name;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int32_t layer) const {
    if (layer < 0 || layer >= static_cast<int32_t>(m_layers.size()) ||
        m_layers[static_cast<size_t>(layer)].current.state < 0)
        return {};
    return MakeInfo(layer, m_layers[static_cast<size_t>(layer)].current);
}

bool Animator::IsInTransition(int32_t layer) const {
    return layer >= 0 && layer < static_cast<int32_t>(m_layers.size()) && m_layers[static_cast<size_t>(layer)].fading;
}

AnimatorStateInfo Animator::MakeInfo(int32_t layer, const Playback& playback) const {
    AnimatorStateInfo info;
    FillInfo(layer, playback, info);
    return info;
}

// Fills a record in place so that a queued one can reuse the room its name already has. The caller
// must pass a playback with a valid state.
void Animator::FillInfo(int32_t layer, const Playback& playback, AnimatorStateInfo& info) const {
    info.m_name.assign(StateData(layer, playback.state).m_name);
    info.m_layer = layer;
    const AnimationClip* clip = StateRuntime(layer, playback.state).clip;
    info.m_length = clip ? std::max(0.0f, clip->GetLength()) : 0.0f;
    // The time of a looping clip is not wrapped, so 2.5 means halfway through the third pass. A
    // state without any length counts as finished, at 1.
    info.m_normalizedTime = info.m_length > 0.0f ? playback.time / info.m_length : 1.0f;
    info.m_mirrored = playback.mirrored;
}

// Switches at once, also when the layer is already in that state, which then restarts. Returns
// false for an unknown layer or state and leaves the playback alone.
bool Animator::Play(const std::string& stateName, int32_t layer, float normalizedTime) {
    if (!m_built) Build();
    int32_t state = FindState(layer, stateName);
    if (state < 0) return false;
    Layer& l = m_layers[static_cast<size_t>(layer)];
    m_settled = false;
    // During a fade both states are still active, so both get their exit event. Before the first
    // step no enter event has been sent, so there is nothing to leave.
    if (l.entered) {
        if (l.fading) QueueState(PendingKind::Exit, layer, l.previous);
        QueueState(PendingKind::Exit, layer, l.current);
    }
    l.fading = false;
    l.previous = {};
    StartPlayback(layer, state, l.current);
    const AnimationClip* clip = StateRuntime(layer, state).clip;
    // Play takes a share of the clip: 0.25 in a clip of 2 seconds starts at 0.5 seconds.
    l.current.time = clip ? normalizedTime * std::max(0.0f, clip->GetLength()) : 0.0f;
    // Marked here so that the next Advance does not queue a second enter event.
    l.entered = true;
    QueueState(PendingKind::Enter, layer, l.current);
    // Handlers run before Play returns, unless Play was itself called from a handler; then the
    // running dispatch picks the events up. A handler may destroy this animator, so no member is
    // touched afterwards.
    DispatchPending();
    return true;
}

SubscriptionId Animator::SubscribeEvent(const std::string& function,
                                        std::function<void(const AnimationEvent&)> handler) {
    return m_eventHandlers[function].Subscribe(std::move(handler));
}

bool Animator::UnsubscribeEvent(const std::string& function, SubscriptionId id) {
    auto it = m_eventHandlers.find(function);
    return it != m_eventHandlers.end() && it->second.Unsubscribe(id);
}

// Appends the transitions and their conditions to two flat lists shared by all states. Each range
// is contiguous, so a first index and a count describe it: with 3 transitions stored, a state with
// 2 more gets first 3 and count 2. Unknown names become -1, which keeps the transition from being
// taken.
Animator::TransitionRange Animator::ResolveTransitions(int32_t layer, const std::vector<AnimatorTransitionData>& data) {
    TransitionRange range{static_cast<uint32_t>(m_transitions.size()), static_cast<uint32_t>(data.size())};
    for (const AnimatorTransitionData& d : data) {
        // Counted so that TryTransitions can leave at once when only the passage of time could
        // matter and no transition waits for it.
        if (d.m_exitTime >= 0.0f) ++range.exitTimed;
        Transition transition;
        transition.target = FindState(layer, d.m_to);
        transition.duration = d.m_duration;
        transition.exitTime = d.m_exitTime;
        transition.firstCondition = static_cast<uint32_t>(m_conditions.size());
        transition.conditionCount = static_cast<uint32_t>(d.m_conditions.size());
        for (const AnimatorConditionData& c : d.m_conditions) {
            auto it = m_parameterIndex.find(c.m_parameter);
            m_conditions.push_back({it == m_parameterIndex.end() ? -1 : it->second, c.m_mode, c.m_threshold});
        }
        m_transitions.push_back(transition);
    }
    return range;
}

bool Animator::ConditionsHold(const Transition& transition, int32_t layer) const {
    for (uint32_t i = 0; i < transition.conditionCount; ++i) {
        const Condition& c = m_conditions[transition.firstCondition + i];
        // A condition on a parameter the machine lacks can never hold, so it blocks the whole
        // transition.
        if (c.parameter < 0) return false;
        const float v = m_parameters[static_cast<size_t>(c.parameter)].value;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                holds = v == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // An exact comparison, which suits whole numbers; a computed float may miss the
                // threshold by a rounding step.
                holds = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    // Playback advances after the transitions are tried, so this is the time reached in the step
    // before. In a looping clip of 2 seconds an exit time of 1.5 waits until 3 seconds; a clip
    // that does not loop stops at 1.
    if (transition.exitTime >= 0.0f) {
        // The current state's normalised time, as its state info gives it.
        const Playback& current = m_layers[static_cast<size_t>(layer)].current;
        const AnimationClip* clip = StateRuntime(layer, current.state).clip;
        const float length = clip ? std::max(0.0f, clip->GetLength()) : 0.0f;
        const float normalizedTime = length > 0.0f ? current.time / length : 1.0f;
        if (normalizedTime < transition.exitTime) return false;
    }
    return true;
}

// Clears the triggers among the conditions of the transition just taken; other triggers stay set.
// Layers are stepped in order, so a trigger used by one layer is already gone for the layers after
// it.
void Animator::ConsumeTriggers(const Transition& transition) {
    for (uint32_t i = 0; i < transition.conditionCount; ++i)
        if (const Condition& c = m_conditions[transition.firstCondition + i];
            c.parameter >= 0 && m_parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            SetParameter(c.parameter, 0.0f);
}

// Whether a transition holds depends on the parameters, the current state and, for one with an
// exit time, how far the state has played. After a step that took none, the same parameters and
// state give the same answers, so only the exit-timed ones are tried again, in the same order.
bool Animator::TryTransitions(int32_t layer) {
    Layer& l = m_layers[static_cast<size_t>(layer)];
    const int32_t current = l.current.state;
    const TransitionRange any = l.anyStateTransitions;
    const TransitionRange own = StateRuntime(layer, current).transitions;
    // Play may restart the same state without clearing this record; that does no harm, as the
    // answers of transitions without an exit time do not depend on the playback time.
    const bool onlyExitTimed = l.failedTested && l.failedState == current && l.failedVersion == m_parameterVersion;
    if (onlyExitTimed && any.exitTimed == 0 && own.exitTimed == 0) return false;
    auto attempt = [&](const Transition& t, bool fromAny) {
        if (onlyExitTimed && t.exitTime < 0.0f) return false;
        // A transition from any state does not re-enter the state that is playing, or it would
        // restart it on each step its conditions hold. A state's own transition may lead back to
        // itself.
        if (t.target < 0 || (fromAny && t.target == current) || !ConditionsHold(t, layer)) return false;
        ConsumeTriggers(t);
        StartTransition(layer, t.target, t.duration);
        l.failedTested = false;
        return true;
    };
    // Transitions from any state go first and the first one that holds is taken, so the order in
    // the data is the priority, and a layer starts at most one transition a step.
    for (uint32_t i = 0; i < any.count; ++i)
        if (attempt(m_transitions[any.first + i], true)) return true;
    for (uint32_t i = 0; i < own.count; ++i)
        if (attempt(m_transitions[own.first + i], false)) return true;
    l.failedTested = true;
    l.failedState = current;
    l.failedVersion = m_parameterVersion;
    return false;
}

void Animator::StartPlayback(int32_t layer, int32_t state, Playback& playback) const {
    playback = {};
    playback.state = state;
    // Lets events at the very first moment fire, which the half-open time range in AdvancePlayback
    // would otherwise leave out.
    playback.fresh = true;
    const AnimatorStateData& data = StateData(layer, state);
    const State& runtime = StateRuntime(layer, state);
    bool mirrorParameter =
        runtime.mirrorParameter >= 0 && m_parameters[static_cast<size_t>(runtime.mirrorParameter)].value != 0.0f;
    // The parameter flips the state's own setting: a state that is mirrored already plays
    // unmirrored when the parameter is set. It is read here only, so changing it later does not
    // turn a running state over.
    playback.mirrored = data.m_mirror != mirrorParameter;
}

// Advance tries no transitions while a layer fades, so the previous playback is free to be
// overwritten here. With a fade, the old state's exit event waits until Advance ends the fade;
// without one, exit and enter are queued together, in that order.
void Animator::StartTransition(int32_t layer, int32_t target, float duration) {
    Layer& l = m_layers[static_cast<size_t>(layer)];
    if (duration <= 0.0f) {
        QueueState(PendingKind::Exit, layer, l.current);
        StartPlayback(layer, target, l.current);
        l.fading = false;
    } else {
        l.previous = l.current;
        StartPlayback(layer, target, l.current);
        l.fading = true;
        l.fadeElapsed = 0.0f;
        l.fadeDuration = duration;
    }
    QueueState(PendingKind::Enter, layer, l.current);
}

void Animator::QueueState(PendingKind kind, int32_t layer, const Playback& playback) {
    if (playback.state < 0 || !StateData(layer, playback.state).m_notify) return;
    // Without subscribers nothing is recorded, which saves copying the name. A handler that
    // subscribes later therefore misses events from before.
    if (kind == PendingKind::Enter ? OnStateEnter.Empty() : OnStateExit.Empty()) return;
    Pending& p = m_pending.Add();
    p.kind = kind;
    FillInfo(layer, playback, p.info);
    p.event = nullptr;
}

// The animator's own speed is not included, as Advance has already put it into the step. A
// negative product plays the state backwards.
float Animator::StateSpeed(int32_t layer, int32_t state) const {
    const State& runtime = StateRuntime(layer, state);
    float speed = StateData(layer, state).m_speed;
    if (runtime.speedParameter >= 0) speed *= m_parameters[static_cast<size_t>(runtime.speedParameter)].value;
    return speed;
}

// Moves one playback by dt and queues the clip events it passes. A looping clip's time runs on
// without wrapping, which is what counts the passes; ClipTime wraps it for sampling.
void Animator::AdvancePlayback(int32_t layer, Playback& playback, float dt, bool fireEvents) {
    const State& runtime = StateRuntime(layer, playback.state);
    const AnimationClip* clip = runtime.clip;
    const float t0 = playback.time;
    float t1 = t0 + dt * StateSpeed(layer, playback.state);
    const float length = clip ? std::max(0.0f, clip->GetLength()) : 0.0f;
    const bool loop = clip && clip->IsLooping() && length > 0.0f;
    // Without looping the time stops at either end. A state without a clip has length 0 and so
    // stays at 0.
    if (!loop) t1 = std::clamp(t1, 0.0f, length);
    if (fireEvents && clip && !clip->GetEvents().empty() && !m_eventHandlers.empty()) {
        const bool fresh = playback.fresh;
        const float lo = std::min(t0, t1), hi = std::max(t0, t1);
        // An event fires when playback passes it: (t0, t1] forwards, [t1, t0) backwards; a state
        // just started also fires the events at its very first moment.
        auto passes = [&](float at) {
            // At its first step a state starting at 0 fires an event at 0; on later steps the
            // start is left out, because the step before already included it as its end.
            if (t1 >= t0) return (at > t0 || (fresh && at >= t0)) && at <= t1;
            return at >= t1 && (at < t0 || (fresh && at <= t0));
        };
        auto queue = [&](const AnimationEvent& e) {
            if (m_eventHandlers.count(e.m_function) == 0) return;
            Pending& p = m_pending.Add();
            p.kind = PendingKind::Key;
            // The record points into the clip's own event list, so that list must stay as it is
            // until the dispatch.
            p.event = &e;  // a key's record carries no state: its info is left unread
        };
        if (loop) {
            // Each pass shifts the events by one length. Going from 0.9 to 1.3 in a clip of 1
            // second covers passes 0 and 1, and an event at 0.2 fires in pass 1, at 1.2. Rounding
            // down puts a time of -0.25 in pass -1.
            int first = static_cast<int>(std::floor(lo / length));
            int last = static_cast<int>(std::floor(hi / length));
            last = std::min(last, first + kMaxEventPasses);
            for (int pass = first; pass <= last; ++pass)
                for (const AnimationEvent& e : clip->GetEvents())
                    if (passes(static_cast<float>(pass) * length + e.m_time)) queue(e);
        } else {
            for (const AnimationEvent& e : clip->GetEvents())
                if (passes(e.m_time)) queue(e);
        }
    }
    playback.time = t1;
    // Cleared even when no events may fire, so a layer raised from weight 0 later does not fire
    // its opening events late.
    playback.fresh = false;
}

// Turns the running time into a place in the clip: 2.5 in a looping clip of 1 second gives 0.5,
// while a clip that does not loop holds its last moment.
float Animator::ClipTime(const Playback& playback, const AnimationClip* clip) const {
    if (!clip) return 0.0f;
    const float length = std::max(0.0f, clip->GetLength());
    if (length <= 0.0f) return 0.0f;
    if (!clip->IsLooping()) return std::clamp(playback.time, 0.0f, length);
    float t = std::fmod(playback.time, length);
    // The remainder keeps the sign of the time, so playing backwards past 0 needs one length
    // added: -0.25 in a clip of 1 second becomes 0.75.
    return t < 0.0f ? t + length : t;
}

// Writes the clip's values over the given pose and flags the bones it reached. Parts of a bone
// without a channel, such as its scale, keep what the caller put in the pose, so the pose must be
// filled first.
void Animator::SamplePlayback(int32_t layer, const Playback& playback, std::span<BonePose> pose,
                              std::span<uint8_t> touched) const {
    const State& runtime = StateRuntime(layer, playback.state);
    if (!runtime.clip) return;
    const float time = ClipTime(playback, runtime.clip);
    const auto& channels = runtime.clip->GetChannels();
    // The clip's channel list may have changed length since the bones were bound; only channels
    // with a known bone are read.
    const size_t bound = std::min(channels.size(), runtime.boundChannels);
    for (size_t c = 0; c < bound; ++c) {
        int32_t bone = runtime.channelBones[c];
        // A mirrored channel writes to the bone on the other side, or to its own if that side was
        // not found.
        if (playback.mirrored) bone = m_bones[static_cast<size_t>(bone)].mirror;
        const Vector4 v = channels[c].Sample(time);
        BonePose& p = pose[static_cast<size_t>(bone)];
        // Mirroring reflects across the character's own x = 0 plane.
        switch (channels[c].m_path) {
            case AnimationPath::Translation:
                p.position = {playback.mirrored ? -v.x : v.x, v.y, v.z};
                break;
            case AnimationPath::Rotation:
                // Reflection keeps turns about the x axis and reverses those about y and z.
                p.rotation = playback.mirrored ? Quaternion{v.x, -v.y, -v.z, v.w} : Quaternion{v.x, v.y, v.z, v.w};
                break;
            case AnimationPath::Scale:
                p.scale = {v.x, v.y, v.z};
                break;
        }
        touched[static_cast<size_t>(bone)] = 1;
    }
}

// Compares what each layer adds to the pose with what it was at the last evaluation. The loop does
// not stop at the first difference, since each layer's key has to be brought up to date for the
// next comparison.
bool Animator::PoseKeysChanged() {
    bool changed = !m_poseEvaluated;
    for (size_t l = 0; l < m_layers.size(); ++l) {
        Layer& layer = m_layers[l];
        const int32_t li = static_cast<int32_t>(l);
        LayerPoseKey key;
        key.weight = l == 0 ? 1.0f : layer.weight;
        key.state = layer.current.state;
        // A layer that adds nothing keeps the default time and fade in its key, so its playback
        // moving on does not force a new pose.
        if (key.weight > 0.0f && key.state >= 0) {
            // The wrapped or clamped time is compared, so a clip holding at its end gives the same
            // key again.
            key.time = ClipTime(layer.current, StateRuntime(li, key.state).clip);
            key.mirrored = layer.current.mirrored ? 1 : 0;
            if (layer.fading) {
                key.previousState = layer.previous.state;
                key.previousTime = ClipTime(layer.previous, StateRuntime(li, layer.previous.state).clip);
                key.previousMirrored = layer.previous.mirrored ? 1 : 0;
                // Must stay the same calculation as the blend factor in EvaluatePose, or a change
                // in the fade could go unseen.
                key.fade = layer.fadeDuration > 0.0f ? Mathf::Clamp01(layer.fadeElapsed / layer.fadeDuration) : 1.0f;
            }
        }
        if (!SameBits(key, layer.poseKey)) {
            layer.poseKey = key;
            changed = true;
        }
    }
    return changed;
}

// Returns whether the pose was worked out anew, which tells Advance that the animator has not
// settled yet. With no bones found there is nothing to pose.
bool Animator::EvaluatePose() {
    const size_t boneCount = m_bones.size();
    if (m_foundBones == 0) return false;
    if (!PoseKeysChanged()) {
        WritePose();
        return false;
    }
    // Each evaluation starts from the rest pose, not from the last result, so a bone that no
    // active clip moves goes back to rest. The layers are then laid over it in order.
    for (size_t b = 0; b < boneCount; ++b) m_pose[b] = m_bones[b].rest;
    for (size_t l = 0; l < m_layers.size(); ++l) {
        const Layer& layer = m_layers[l];
        const float weight = l == 0 ? 1.0f : layer.weight;
        if (weight <= 0.0f || layer.current.state < 0) continue;
        const int32_t li = static_cast<int32_t>(l);
        std::fill(m_touched.begin(), m_touched.end(), 0);
        if (weight >= 1.0f && !layer.mask && !layer.fading) {
            // Taking every bone it moves whole: sampled in place, as copying the pose out and
            // the moved bones back gives the same pose.
            SamplePlayback(li, layer.current, m_pose, m_touched);
            continue;
        }
        // The layer starts as a copy of the layers below, so what its clip leaves out blends
        // towards the value already there and not towards zero.
        std::copy(m_pose.begin(), m_pose.end(), m_layerPose.begin());
        SamplePlayback(li, layer.current, m_layerPose, m_touched);
        if (layer.fading) {
            const float t = layer.fadeDuration > 0.0f ? Mathf::Clamp01(layer.fadeElapsed / layer.fadeDuration) : 1.0f;
            std::copy(m_pose.begin(), m_pose.end(), m_fadePose.begin());
            std::fill(m_fadeTouched.begin(), m_fadeTouched.end(), 0);
            SamplePlayback(li, layer.previous, m_fadePose, m_fadeTouched);
            // A bone moved by only one of the two states fades between that state and the layers
            // below, because the other copy still holds their value. At t = 0.25, a new position
            // of 4 over an old one of 0 gives 1.
            for (size_t b = 0; b < boneCount; ++b) {
                if (!m_touched[b] && !m_fadeTouched[b]) continue;
                BonePose& to = m_layerPose[b];
                const BonePose& from = m_fadePose[b];
                to.position = Vector3::LerpUnclamped(from.position, to.position, t);
                to.rotation = Nlerp(from.rotation, to.rotation, t);
                to.scale = Vector3::LerpUnclamped(from.scale, to.scale, t);
                // Also covers bones only the old state moves; unmarked, they would be left out
                // below and jump to the lower layers when the fade starts.
                m_touched[b] = 1;
            }
        }
        for (size_t b = 0; b < boneCount; ++b) {
            if (!m_touched[b] || (layer.mask && !layer.mask[b])) continue;
            // A full weight copies the bone instead of blending it, which avoids rounding.
            if (weight >= 1.0f) {
                m_pose[b] = m_layerPose[b];
            } else {
                BonePose& p = m_pose[b];
                // A partial weight goes part of the way from the layers below: from 2 towards 6 at
                // weight 0.25 gives 3.
                p.position = Vector3::LerpUnclamped(p.position, m_layerPose[b].position, weight);
                p.rotation = Nlerp(p.rotation, m_layerPose[b].rotation, weight);
                p.scale = Vector3::LerpUnclamped(p.scale, m_layerPose[b].scale, weight);
            }
        }
    }
    m_poseEvaluated = true;
    WritePose();
    return true;
}

// Bones are written every step, also while the pose holds, so that a bone moved by other code
// returns to the animated pose (a value already in place is skipped by the transform itself).
void Animator::WritePose() {
    for (size_t b = 0; b < m_bones.size(); ++b) {
        Transform* bone = m_bones[b].transform.Get();
        // Names without a transform are blended like the others but have nothing to write to.
        if (!bone) continue;
        const BonePose& pose = m_pose[b];
        bone->SetLocalPosition(pose.position);
        bone->SetLocalRotation(pose.rotation);
        bone->SetLocalScale(pose.scale);
    }
}

// Counts the bones actually found, not the names in the table. The first call binds them and so
// takes the rest pose; call it once the children exist.
size_t Animator::GetBoneCount() {
    if (!m_built) Build();
    if (!m_bonesBound) BindBones();
    return m_foundBones;
}

// One step for all layers. For each layer the transitions are tried before time moves, so a state
// just entered already plays for this step. The pose follows when all layers have moved, and the
// events come last.
void Animator::Advance(float dt) {
    if (!m_built) Build();
    if (!m_stateMachine) return;
    if (!m_bonesBound) BindBones();
    const float step = dt * m_speed;
    // A settled animator stays so while nothing it reads changed: parameters (by their version),
    // weights, states and bones (which unsettle it as they change) and the direction of time.
    if (m_settled && m_parameterVersion == m_settledVersion && (step == 0.0f || (step > 0.0f) == m_settledForward)) {
        if (m_foundBones > 0) WritePose();
        DispatchPending();  // what an interrupted dispatch left
        return;
    }
    // Assumed settled until something below moves. A step of 0 proves nothing, as no time would
    // move in it anyway.
    bool settles = step != 0.0f;
    for (size_t l = 0; l < m_layers.size(); ++l) {
        const int32_t li = static_cast<int32_t>(l);
        Layer& layer = m_layers[l];
        if (layer.current.state < 0) continue;
        // The starting state's enter event waits for the first step instead of being queued by
        // Build, so handlers can subscribe in between.
        if (!layer.entered) {
            layer.entered = true;
            settles = false;
            QueueState(PendingKind::Enter, li, layer.current);
        }
        // While a fade runs, TryTransitions is not called, so only Play can cut a fade short.
        if (layer.fading || TryTransitions(li)) settles = false;
        // A layer without weight keeps its time and states going but fires no clip events; its
        // state enter and exit events still come.
        const bool fire = l == 0 || layer.weight > 0.0f;
        const float before = layer.current.time;
        if (layer.current.fresh) settles = false;
        AdvancePlayback(li, layer.current, step, fire);
        // A time that did not move means the clip is held at its end, has no length or has no
        // speed.
        if (!SameBits(before, layer.current.time)) settles = false;
        if (layer.fading) {
            AdvancePlayback(li, layer.previous, step, fire);
            // The fade runs forward even when time runs backwards. With a duration of 0.2 and
            // steps of 0.1 it ends on the second step.
            layer.fadeElapsed += std::fabs(step);
            if (layer.fadeElapsed >= layer.fadeDuration) {
                layer.fading = false;
                QueueState(PendingKind::Exit, li, layer.previous);
                // Cleared before the pose is evaluated, so the step that ends the fade already
                // shows the new state alone.
                layer.previous = {};
            }
        }
    }
    // The pose must have held for a full step too, so an animator settles one step after its last
    // visible change at the earliest.
    if (EvaluatePose()) settles = false;
    // Stored before the dispatch: a handler that plays a state, changes a weight or sets a
    // parameter must be able to undo it.
    m_settled = settles;
    m_settledVersion = m_parameterVersion;
    m_settledForward = step > 0.0f;
    DispatchPending();
}

void Animator::DispatchPending() {
    // A call from inside a handler returns here; the loop of the outer call takes up whatever it
    // queued.
    if (m_pending.Empty() || m_dispatching) return;
    m_dispatching = true;
    // A handle rather than a plain pointer, so the check after each handler can tell whether this
    // object still exists.
    Handle<Animator> self(this);
    // Handlers may set parameters, play states or subscribe; what they cause waits for the next
    // dispatch. A handler destroying this animator ends the dispatch.
    // The batch being dispatched lives here, not in this animator, which a handler may destroy;
    // its storage is lent back afterwards so that neither list allocates again next frame.
    PendingList pending = std::move(m_dispatchStorage);
    while (!m_pending.Empty()) {
        // Exchanging the lists leaves m_pending empty for what the handlers queue, so the records
        // being read here do not move. The outer loop goes round again until a batch adds nothing.
        pending.Swap(m_pending);
        for (size_t i = 0; i < pending.size; ++i) {
            const Pending& p = pending.entries[i];
            switch (p.kind) {
                case PendingKind::Enter:
                    OnStateEnter.Invoke(p.info);
                    break;
                case PendingKind::Exit:
                    OnStateExit.Invoke(p.info);
                    break;
                case PendingKind::Key:
                    // Looked up anew for each event, as an earlier handler in the batch may have
                    // changed the subscriptions.
                    if (auto it = m_eventHandlers.find(p.event->m_function); it != m_eventHandlers.end())
                        it->second.Invoke(*p.event);
                    break;
            }
            // Once the animator is gone no member may be touched, not even to reset m_dispatching;
            // the batch itself is a local and goes with the return.
            if (!self) return;
        }
        // Emptied before the next exchange, which would otherwise put the handled events back into
        // m_pending.
        pending.Clear();
    }
    m_dispatchStorage = std::move(pending);
    m_dispatching = false;
}

}  // namespace engine
