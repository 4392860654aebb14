/*
 * Shows or hides game objects and writes animator bools when a mission event fires. Each action
 * loads its targets through VisitFields, reports unset ones in CheckContent, and does its work in
 * PerformAction. Targets are held by handle and looked up at the moment of use, so one that no
 * longer resolves is passed over. The enabling action also works earlier: its Awake hides the
 * target that PerformAction later shows.
 */
#include "game/missions/events/MissionEventActionEnableHierarchy.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(MissionEventActionEnableHierarchy);
VX_REGISTER_COMPONENT(MissionEventActionDisableHierarchy);
VX_REGISTER_COMPONENT(MissionEventActionSetHierarchiesActive);
VX_REGISTER_COMPONENT(MissionEventActionSetAnimatorParameters);

void MissionEventActionEnableHierarchy::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hierarchyToEnable", m_hierarchyToEnable);
}

// Runs ahead of the event so that PerformAction has something to reveal. A target that content
// leaves active is still hidden here.
void MissionEventActionEnableHierarchy::Awake() {
    if (engine::GameObject* target = m_hierarchyToEnable.Get()) target->SetActive(false);
}

void MissionEventActionEnableHierarchy::PerformAction() {
    if (engine::GameObject* target = m_hierarchyToEnable.Get()) target->SetActive(true);
}

void MissionEventActionEnableHierarchy::CheckContent(std::vector<std::string>& problems) const {
    if (!m_hierarchyToEnable) problems.push_back("m_hierarchyToEnable: names nothing");
}

void MissionEventActionDisableHierarchy::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hierarchyToDisable", m_hierarchyToDisable);
}

void MissionEventActionDisableHierarchy::PerformAction() {
    if (engine::GameObject* target = m_hierarchyToDisable.Get()) target->SetActive(false);
}

void MissionEventActionDisableHierarchy::CheckContent(std::vector<std::string>& problems) const {
    if (!m_hierarchyToDisable) problems.push_back("m_hierarchyToDisable: names nothing");
}

void MissionEventActionSetHierarchiesActive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hierarchies", m_hierarchies);
    engine::Field(v, "m_setActive", m_setActive);
}

// Gives the whole list one state. Nothing is changed beforehand, so until the event the objects
// keep whatever state they had.
void MissionEventActionSetHierarchiesActive::PerformAction() {
    for (size_t i = 0; i < m_hierarchies.size(); ++i)
        if (engine::GameObject* target = m_hierarchies[i].Get()) target->SetActive(m_setActive);
}

// Names each unset entry by its zero-based index: with three entries and the last unset, the
// report reads "m_hierarchies[2]: names nothing".
void MissionEventActionSetHierarchiesActive::CheckContent(std::vector<std::string>& problems) const {
    if (m_hierarchies.empty()) problems.push_back("m_hierarchies: is empty");
    for (size_t i = 0; i < m_hierarchies.size(); ++i)
        if (!m_hierarchies[i]) problems.push_back("m_hierarchies[" + std::to_string(i) + "]: names nothing");
}

void MissionEventActionSetAnimatorParameters::BoolParameter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_parameterName", m_parameterName);
    engine::Field(v, "m_parameterValue", m_parameterValue);
}

void MissionEventActionSetAnimatorParameters::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_boolParameters", m_boolParameters);
}

// Applies the pairs in list order, so a name listed twice ends with its later value. An empty list
// changes nothing, and CheckContent accepts it.
void MissionEventActionSetAnimatorParameters::PerformAction() {
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    for (const BoolParameter& p : m_boolParameters) animator->SetBool(p.m_parameterName, p.m_parameterValue);
}

void MissionEventActionSetAnimatorParameters::CheckContent(std::vector<std::string>& problems) const {
    if (!m_animator) problems.push_back("m_animator: names nothing");
}
