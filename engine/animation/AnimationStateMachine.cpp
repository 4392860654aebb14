/*
 * Reads the state machine's data from content and checks that the names in it fit together.
 * States, transitions and conditions refer to each other, to clips and to parameters by name, so
 * OnLoaded runs Validate and logs its findings without rejecting the asset. The bone table kept
 * with the machine is derived from this data and is dropped when the fields are visited.
 */
#include "engine/animation/AnimationStateMachine.h"

#include <set>

#include "engine/model/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/Model.h"

namespace engine {

VX_REGISTER_ASSET(AnimationStateMachine);

void AnimatorParameterData::VisitFields(FieldVisitor& v) {
    Field(v, "m_name", m_name);
    Field(v, "m_type", m_type);
    Field(v, "m_default", m_default);
}

void AnimatorConditionData::VisitFields(FieldVisitor& v) {
    Field(v, "m_parameter", m_parameter);
    Field(v, "m_mode", m_mode);
    Field(v, "m_threshold", m_threshold);
}

void AnimatorTransitionData::VisitFields(FieldVisitor& v) {
    Field(v, "m_to", m_to);
    Field(v, "m_duration", m_duration);
    Field(v, "m_exitTime", m_exitTime);
    Field(v, "m_conditions", m_conditions);
}

void AnimatorStateData::VisitFields(FieldVisitor& v) {
    Field(v, "m_name", m_name);
    Field(v, "m_clip", m_clip);
    Field(v, "m_speed", m_speed);
    Field(v, "m_speedParameter", m_speedParameter);
    Field(v, "m_mirror", m_mirror);
    Field(v, "m_mirrorParameter", m_mirrorParameter);
    Field(v, "m_notify", m_notify);
    Field(v, "m_transitions", m_transitions);
}

void AnimatorLayerData::VisitFields(FieldVisitor& v) {
    Field(v, "m_name", m_name);
    Field(v, "m_weight", m_weight);
    Field(v, "m_mask", m_mask);
    Field(v, "m_defaultState", m_defaultState);
    Field(v, "m_states", m_states);
    Field(v, "m_anyStateTransitions", m_anyStateTransitions);
}

void AnimationStateMachine::VisitFields(FieldVisitor& v) {
    // A visitor may replace the clips and layers the table was built from, so the table goes
    // first.
    m_boneTable.reset();
    Field(v, "m_model", m_model);
    Field(v, "m_clips", m_clips);
    Field(v, "m_parameters", m_parameters);
    Field(v, "m_layers", m_layers);
}

void AnimationStateMachine::OnLoaded() {
    for (const std::string& problem : Validate()) Log::Error("Animation state machine " + GetName() + ": " + problem);
}

// The model's clips win over a listed clip of the same name. Null entries in the list are skipped,
// and of two listed clips with one name the first is used.
AnimationClip* AnimationStateMachine::FindClip(const std::string& name) const {
    if (m_model)
        if (AnimationClip* clip = m_model->FindClip(name)) return clip;
    for (AnimationClip* clip : m_clips)
        if (clip && clip->GetName() == name) return clip;
    return nullptr;
}

std::vector<std::string> AnimationStateMachine::Validate() const {
    std::vector<std::string> problems;
    std::set<std::string> parameters;
    // Gives the first parameter of that name, which is also the one the animator keeps when a name
    // appears twice.
    auto typeOf = [&](const std::string& name) -> const AnimatorParameterData* {
        for (const AnimatorParameterData& p : m_parameters)
            if (p.m_name == name) return &p;
        return nullptr;
    };
    for (const AnimatorParameterData& p : m_parameters) {
        if (p.m_name.empty())
            problems.push_back("a parameter without a name");
        else if (!parameters.insert(p.m_name).second)
            problems.push_back("parameter \"" + p.m_name + "\" twice");
    }
    std::set<std::string> layers;
    for (const AnimatorLayerData& layer : m_layers) {
        const std::string where = "layer \"" + layer.m_name + "\"";
        if (!layers.insert(layer.m_name).second) problems.push_back(where + " twice");
        // Collected before any transition is checked, since a transition may lead to a state
        // listed further down.
        std::set<std::string> states;
        for (const AnimatorStateData& s : layer.m_states)
            if (!states.insert(s.m_name).second) problems.push_back(where + ": state \"" + s.m_name + "\" twice");
        if (!layer.m_defaultState.empty() && !states.count(layer.m_defaultState))
            problems.push_back(where + ": no default state \"" + layer.m_defaultState + "\"");
        auto checkTransition = [&](const AnimatorTransitionData& t, const std::string& from) {
            const std::string at = where + ", " + from + " -> \"" + t.m_to + "\"";
            if (!states.count(t.m_to)) problems.push_back(at + ": no such state");
            // With nothing to wait for, such a transition would hold whenever it is tried.
            if (t.m_conditions.empty() && t.m_exitTime < 0.0f)
                problems.push_back(at + ": neither conditions nor an exit time");
            for (const AnimatorConditionData& c : t.m_conditions) {
                const AnimatorParameterData* p = typeOf(c.m_parameter);
                if (!p) {
                    problems.push_back(at + ": no parameter \"" + c.m_parameter + "\"");
                    // Without the parameter there is no type to compare the mode with.
                    continue;
                }
                // Bools and triggers go with If and IfNot, floats and ints with the comparing
                // modes: a Float tested with If is reported, and so is a Bool tested with Greater.
                const bool flag =
                    p->m_type == AnimatorParameterType::Bool || p->m_type == AnimatorParameterType::Trigger;
                const bool flagMode = c.m_mode == AnimatorConditionMode::If || c.m_mode == AnimatorConditionMode::IfNot;
                if (flag != flagMode)
                    problems.push_back(at + ": condition on \"" + c.m_parameter + "\" does not suit its type");
            }
        };
        for (const AnimatorTransitionData& t : layer.m_anyStateTransitions) checkTransition(t, "any state");
        for (const AnimatorStateData& s : layer.m_states) {
            const std::string state = "state \"" + s.m_name + "\"";
            // No clip name means a state without motion, so only a name that finds nothing is
            // reported.
            if (!s.m_clip.empty() && !FindClip(s.m_clip))
                problems.push_back(where + ", " + state + ": no clip \"" + s.m_clip + "\"");
            if (!s.m_speedParameter.empty()) {
                const AnimatorParameterData* p = typeOf(s.m_speedParameter);
                // An Int does not pass here: the animator looks this parameter up as a Float and
                // would leave the speed unscaled.
                if (!p || p->m_type != AnimatorParameterType::Float)
                    problems.push_back(where + ", " + state + ": no float parameter \"" + s.m_speedParameter + "\"");
            }
            if (!s.m_mirrorParameter.empty()) {
                const AnimatorParameterData* p = typeOf(s.m_mirrorParameter);
                if (!p || p->m_type != AnimatorParameterType::Bool)
                    problems.push_back(where + ", " + state + ": no bool parameter \"" + s.m_mirrorParameter + "\"");
            }
            for (const AnimatorTransitionData& t : s.m_transitions) checkTransition(t, state);
        }
    }
    return problems;
}

}  // namespace engine
