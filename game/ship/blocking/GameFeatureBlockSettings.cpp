/*
 * Keeps a stack of pointers to the masks that holders have pushed and derives everything else from
 * it. Each push or pop changes the stack and then calls Refresh, which ORs the stacked masks into
 * a fresh record and sets the scene objects from that record. Readers get the result through the
 * shared pointer or through the static Current, so they see a flag change only after a Refresh.
 */
#include "game/ship/blocking/GameFeatureBlockSettings.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(GameFeatureBlockSettings);

void GameFeatureBlockSettings::GameFeatureBlockSettingsMask::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockUnreliableSystems", m_blockUnreliableSystems);
    engine::Field(v, "m_blockCharacterMove", m_blockCharacterMove);
    engine::Field(v, "m_blockPanelInteractions", m_blockPanelInteractions);
    engine::Field(v, "m_blockTagging", m_blockTagging);
    engine::Field(v, "m_blockCCTV", m_blockCCTV);
    engine::Field(v, "m_blockCameraMovement", m_blockCameraMovement);
    engine::Field(v, "m_blockCharacterSelect", m_blockCharacterSelect);
    engine::Field(v, "m_blockExternalMovement", m_blockExternalMovement);
    engine::Field(v, "m_blockEquipmentRacks", m_blockEquipmentRacks);
}

// A new flag has to be added here and in VisitFields by hand, while the defaulted comparison picks
// it up by itself.
void GameFeatureBlockSettings::GameFeatureBlockSettingsMask::Combine(const GameFeatureBlockSettingsMask& other) {
    m_blockUnreliableSystems |= other.m_blockUnreliableSystems;
    m_blockCharacterMove |= other.m_blockCharacterMove;
    m_blockPanelInteractions |= other.m_blockPanelInteractions;
    m_blockTagging |= other.m_blockTagging;
    m_blockCCTV |= other.m_blockCCTV;
    m_blockCameraMovement |= other.m_blockCameraMovement;
    m_blockCharacterSelect |= other.m_blockCharacterSelect;
    m_blockExternalMovement |= other.m_blockExternalMovement;
    m_blockEquipmentRacks |= other.m_blockEquipmentRacks;
}

void GameFeatureBlockSettings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockTaggingObject", m_blockTaggingObject);
    engine::Field(v, "m_blockCharacterMoveObject", m_blockCharacterMoveObject);
    engine::Field(v, "m_blockCharacterMoveInvObject", m_blockCharacterMoveInvObject);
    engine::Field(v, "m_blockCameraControls", m_blockCameraControls);
    engine::Field(v, "m_blockSelectCrew", m_blockSelectCrew);
    engine::Field(v, "m_blockSelectCrew2", m_blockSelectCrew2);
    engine::Field(v, "m_blockPanelInteractions", m_blockPanelInteractions);
}

// Keeps only the address, so a temporary must not be passed. The same record may be stacked twice
// and then needs two pops.
void GameFeatureBlockSettings::PushSettings(const GameFeatureBlockSettingsMask& settingDetails) {
    m_blockFeatureSettings.push_back(&settingDetails);
    Refresh();
}

void GameFeatureBlockSettings::PopSettings(const GameFeatureBlockSettingsMask& settingDetails) {
    auto it = std::find(m_blockFeatureSettings.begin(), m_blockFeatureSettings.end(), &settingDetails);
    if (it != m_blockFeatureSettings.end()) m_blockFeatureSettings.erase(it);
    Refresh();
}

// Rebuilds from an all-clear mask, so a pop needs no undo: with tagging set by two records,
// removing one still leaves it set by the other. An empty stack unblocks everything.
void GameFeatureBlockSettings::Refresh() {
    auto combined = std::make_shared<GameFeatureBlockSettingsMask>();
    for (const GameFeatureBlockSettingsMask* record : m_blockFeatureSettings) combined->Combine(*record);
    m_currentBlockFeatureSettings = combined;

    auto show = [](const engine::Handle<engine::GameObject>& object, bool active) {
        if (engine::GameObject* o = object.Get()) o->SetActive(active);
    };
    show(m_blockTaggingObject, !combined->m_blockTagging);
    show(m_blockCharacterMoveObject, !combined->m_blockCharacterMove);
    // The inverse object is shown exactly while movement is blocked, opposite to the others.
    show(m_blockCharacterMoveInvObject, combined->m_blockCharacterMove);
    show(m_blockCameraControls, !combined->m_blockCameraMovement);
    show(m_blockSelectCrew, !combined->m_blockCharacterSelect);
    show(m_blockSelectCrew2, !combined->m_blockCharacterSelect);
    show(m_blockPanelInteractions, !combined->m_blockPanelInteractions);
}

GameFeatureBlockSettingsMask GameFeatureBlockSettings::Current() {
    // Returned by value, so the caller holds a snapshot that later refreshes do not change.
    const GameFeatureBlockSettings* settings = Instance();
    return settings ? *settings->GetTutorialBlockSettingDetails() : GameFeatureBlockSettingsMask{};
}
