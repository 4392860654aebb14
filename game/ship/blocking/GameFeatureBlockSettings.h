// The one place that switches player features off while a tutorial step, a scripted sequence or a
// special moment runs. Holders push their own mask record and later pop that very record; a
// feature is blocked while any pushed record sets its flag (no counting). The manager only stores
// and combines the masks and shows or hides the seven scene objects through which the player
// reaches a feature; every other effect belongs to the code that reads the combined mask.
// It lives with the ship's code because the ship is the lowest of its readers.
//
// Contract: the stack holds references to the holders' records, never copies. A holder keeps its
// record alive while it is pushed and pops it before the record goes (at the latest in its
// disable handler); a flag changed while pushed takes effect at the next push, pop or Refresh.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class FieldVisitor;
class GameObject;
}  // namespace engine

class GameFeatureBlockSettings : public OstervaineCommon::Singleton<GameFeatureBlockSettings> {
public:
    struct GameFeatureBlockSettingsMask {
        bool m_blockUnreliableSystems = false;
        bool m_blockCharacterMove = false;
        bool m_blockPanelInteractions = false;
        bool m_blockTagging = false;
        bool m_blockCCTV = false;
        bool m_blockCameraMovement = false;
        bool m_blockCharacterSelect = false;
        bool m_blockExternalMovement = false;
        bool m_blockEquipmentRacks = false;

        void VisitFields(engine::FieldVisitor& v);
        // ORs every flag of `other` into this record.
        void Combine(const GameFeatureBlockSettingsMask& other);
        bool operator==(const GameFeatureBlockSettingsMask&) const = default;
    };
    using MaskPtr = std::shared_ptr<const GameFeatureBlockSettingsMask>;

    void VisitFields(engine::FieldVisitor& v) override;

    void PushSettings(const GameFeatureBlockSettingsMask& settingDetails);
    // Removes the first entry that is this very record (equal flags are not enough); a record never
    // pushed removes nothing. Refreshes either way.
    void PopSettings(const GameFeatureBlockSettingsMask& settingDetails);
    void Refresh();
    // The combined mask as the last Refresh made it. Each Refresh makes a new record, so a reader
    // asks again every time it tests a flag.
    MaskPtr GetTutorialBlockSettingDetails() const { return m_currentBlockFeatureSettings; }
    size_t GetStackSize() const { return m_blockFeatureSettings.size(); }

    // The scene's combined mask, or an all-clear one where no manager exists (menus, ship tests).
    static GameFeatureBlockSettingsMask Current();

    engine::Handle<engine::GameObject> m_blockTaggingObject;
    engine::Handle<engine::GameObject> m_blockCharacterMoveObject;
    engine::Handle<engine::GameObject> m_blockCharacterMoveInvObject;
    engine::Handle<engine::GameObject> m_blockCameraControls;
    engine::Handle<engine::GameObject> m_blockSelectCrew;
    engine::Handle<engine::GameObject> m_blockSelectCrew2;
    engine::Handle<engine::GameObject> m_blockPanelInteractions;

private:
    std::vector<const GameFeatureBlockSettingsMask*> m_blockFeatureSettings;
    MaskPtr m_currentBlockFeatureSettings = std::make_shared<const GameFeatureBlockSettingsMask>();
};

using GameFeatureBlockSettingsMask = GameFeatureBlockSettings::GameFeatureBlockSettingsMask;
