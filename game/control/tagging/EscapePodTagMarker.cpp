/*
 * Copies the second name of a pod's occupant onto the pod's taggable item. FindPod fills in the
 * item and pod references; it runs when the sibling TaggableUIMarker signals its setup and again
 * at the start of each Update, so a reference missing at first can still be found later. Update
 * then goes from pod to occupant to crew record, and returns early, leaving the text alone, if a
 * link is missing.
 */
#include "game/control/tagging/EscapePodTagMarker.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/ship/stations/EscapePodStation.h"

VX_REGISTER_COMPONENT(EscapePodTagMarker);

void EscapePodTagMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_item", m_item);
    engine::Field(v, "m_station", m_station);
}

void EscapePodTagMarker::Awake() {
    TaggableUIMarker* marker = GetGameObject().GetComponent<TaggableUIMarker>();
    if (!marker) return;
    m_setUp = marker->OnSetUp().Subscribe(this, &EscapePodTagMarker::FindPod);
    m_subscribed = marker;
}

void EscapePodTagMarker::OnDestroy() {
    // Goes through the handle kept by Awake, so the id is given back to the same marker that
    // issued it.
    if (TaggableUIMarker* marker = m_subscribed.Get()) marker->OnSetUp().Unsubscribe(m_setUp);
    m_subscribed.Reset();
}

void EscapePodTagMarker::FindPod() {
    // Made from a template apart from its pod, the marker finds both through its item.
    if (!m_item)
        if (const TaggableUIMarker* marker = GetGameObject().GetComponent<TaggableUIMarker>())
            m_item = marker->GetTaggableItem();
    TaggableItem* item = m_item.Get();
    // A pod already set, in the fields or by an earlier call, is kept. Otherwise the item's own
    // object is tried before its parents.
    if (item && !m_station) {
        m_station = item->GetGameObject().GetComponent<EscapePodStation>();
        if (!m_station) m_station = item->GetGameObject().GetComponentInParent<EscapePodStation>();
    }
}

void EscapePodTagMarker::Update() {
    FindPod();
    TaggableItem* item = m_item.Get();
    const EscapePodStation* pod = m_station.Get();
    if (!item || !pod) return;
    // The cast gives null both for an empty pod and for an occupant that is not a CharacterAvatar;
    // either way the old label stays.
    auto* occupant = dynamic_cast<CharacterAvatar*>(pod->GetOccupiedBy());
    CrewMemberData* data = occupant ? occupant->GetCrewMemberData() : nullptr;
    if (!data) return;
    // m_labelShown starts empty, so an empty surname would match it at once; the GetText test
    // still lets the first label through.
    const std::string& surname = data->GetSecondName();
    // The label is rebuilt only when the occupant's name changes.
    if (surname == m_labelShown && item->GetText()) return;
    m_labelShown = surname;
    item->SetText(surname);
}
