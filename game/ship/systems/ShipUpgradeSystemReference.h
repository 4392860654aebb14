// A place on the ship for an upgradeable part. It names a slot of the ship record, shows the item
// fitted there (its meshes swapped into the slot's renderers, its parts spawned as children from
// permanent addressed loads) and marks every spawned part with a ShipUpgradeSpawnedBySystem
// pointing back here, so the parts (gear on a rack, escape pods, hull plates) find their host. The
// ship's systems read their item through GetUpgrade. A slot without a slot name spawns the part
// templates authored on it instead (the mission ship's fixed fittings).
//
// Each set-up starts a new generation: a spawn still waiting for the loads of an earlier item ends
// there, so a model never shows two items' parts, and the hierarchy toggles follow the parts that
// actually arrived.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/frame/FlashManager.h"

namespace engine {
class MeshFilter;
class Renderer;
class Template;
}  // namespace engine
class CarryableItem;
class ShipUpgradeItemBase;
class ShipUpgradeFittedItem;
class FlashManagerFlashSetting;

// Hands a rack's weapons straight to the away team in a mission: position i of the team (security
// and combat crew first, engineers last) takes weapon i. The away team implements it.
class ShipUpgradeRackHandOut {
public:
    virtual ~ShipUpgradeRackHandOut() = default;
    // True when a member stands at that position of the sorted team and took the item.
    virtual bool GiveToTeamMember(int32_t position, CarryableItem& item) = 0;

    static ShipUpgradeRackHandOut* Get();
    static void Set(ShipUpgradeRackHandOut* handOut);
};

class ShipUpgradeSystemReference : public engine::Component {
public:
    enum class SpawnMode : int32_t { SpawnAll = 0, SpawnIndex = 1 };

    ShipUpgradeSystemReference();
    ~ShipUpgradeSystemReference() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The item shown; resolves it from the campaign's ship first when nothing was set up yet.
    ShipUpgradeItemBase* GetUpgrade();
    // Sets up the campaign ship's item for the slot; logs and changes nothing without one.
    void InitFromCurrentSetup();
    // Shows the item: nothing when it is the one shown already.
    void SetUp(ShipUpgradeItemBase* item);
    // Forgets the item and sets it up again, spawning its parts anew.
    void Refresh();

    // The upgrade screen's flashes: a flash manager of its own on this object.
    void SetUpForShipUpgrade();
    void SetPreviewFlash(const FlashManagerFlashSetting& setting);
    void StopPreviewFlash(bool instant);
    void DoPurchaseFlash(const FlashManagerFlashSetting& setting);
    void ResetEffect();
    FlashManager* GetFlashManager() const { return m_shipUpgradeFlashManager.Get(); }

    // The mission ship's authored fittings: spawns them once.
    void SpawnParts();

    const std::string& GetSlotReference() const { return m_upgradeSlotReference; }
    const std::vector<engine::Handle<engine::Transform>>& GetTemplateSpawnNodes() const { return m_spawnTemplateUnder; }
    bool IgnoreForPhotobooth() const { return m_ignoreForPhotobooth; }
    bool IsSpawnedInMission() const { return m_spawnedInMission; }
    bool IsInitialised() const { return m_isInitialised; }
    bool IsSpawning() const { return m_spawning; }
    const std::vector<engine::Handle<engine::GameObject>>& GetCreatedObjects() const { return m_createdObjects; }

    std::string m_upgradeSlotReference;
    // Part i is spawned under node i, under this object when there is no node i.
    std::vector<engine::Handle<engine::Transform>> m_spawnTemplateUnder;
    std::vector<engine::Handle<engine::MeshFilter>> m_meshesToUpdate;
    SpawnMode m_spawnMode = SpawnMode::SpawnAll;
    int32_t m_spawnIndex = 0;
    bool m_dontAutoSet = false;
    bool m_ignoreForPhotobooth = false;
    bool m_doHierarchyEnable = false;
    engine::Handle<engine::GameObject> m_hierarchyToEnableOnCreate;
    engine::Handle<engine::GameObject> m_hierarchyToEnableOnNoCreate;
    bool m_setLayerToMatchThis = false;
    // Set when its parts belong to the ship of a running mission (under the ship's registry); at
    // the home base the parts stay inert.
    bool m_spawnedInMission = false;
    bool m_awayTeamRackPutItemsInHand = false;
    // The authored fittings of a slot without a slot name.
    std::vector<engine::Template*> m_partTemplates;

    // Raised after each spawn pass.
    engine::Event<> OnUpdateSystem;

private:
    engine::Routine SpawnAllRoutine(uint64_t generation);
    void SpawnIndex(uint64_t generation);
    // Puts one spawned part in place; false when the generation moved on meanwhile.
    engine::GameObject* Place(const engine::Template& part, size_t index, engine::Transform* node);
    void FinishSpawnPass(bool created);
    void HandOutToAwayTeam(engine::GameObject& part, size_t index);
    void HandOverFlashRenderers();
    void DestroyCreated();

    ShipUpgradeItemBase* m_currentItem = nullptr;
    bool m_isInitialised = false;
    bool m_spawned = false;
    bool m_spawning = false;
    uint64_t m_generation = 0;
    engine::RoutineId m_spawnRoutine = 0;
    engine::Handle<FlashManager> m_shipUpgradeFlashManager;
    FlashManager::FlashPtr m_currentFlash;
    std::vector<engine::Handle<engine::GameObject>> m_createdObjects;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<ShipUpgradeSystemReference::SpawnMode> {
    static constexpr std::array<const char*, 2> names{"SpawnAll", "SpawnIndex"};
};
