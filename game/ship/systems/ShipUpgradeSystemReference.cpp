/*
 * Builds the parts of a ship-upgrade slot: it swaps meshes, spawns the fitted item's templates and
 * tells listeners when a pass is done. A slot with an upgrade reference goes through SetUp, which
 * clears the old parts and then either places one indexed part at once or starts a routine that
 * loads and places them all. A slot without one spawns its own wired templates a single time.
 * m_generation marks which setup a pass belongs to, so an outdated pass can tell that it must
 * stop. The flash methods work on a manager that SetUpForShipUpgrade has to add first.
 */
#include "game/ship/systems/ShipUpgradeSystemReference.h"

#include <array>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/Model.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/FlashManagerFlashSetting.h"
#include "game/frame/content/AddressedContentManager.h"
#include "game/frame/display/DisplayUtils.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/systems/ShipUpgradeFittedItem.h"
#include "game/ship/systems/ShipUpgradeSpawnedBySystem.h"

VX_REGISTER_COMPONENT(ShipUpgradeSystemReference);
VX_REGISTER_COMPONENT(ShipUpgradeSpawnedBySystem);

namespace {

// The hand-out of the runtime that runs the mission (tests run several runtimes).
struct RackHandOutSlot {
    // A plain pointer that is never deleted here. Whoever sets it must replace it or set null
    // before the hand-out goes away.
    ShipUpgradeRackHandOut* handOut = nullptr;
};

// Null when no runtime is current; Get then answers null and Set does nothing.
RackHandOutSlot* CurrentRackHandOutSlot() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? &runtime->GetServices().Get<RackHandOutSlot>() : nullptr;
}

// Casts from the catalogue's item base to the interface with parts and meshes. The result is null
// for a null item and for one that lacks the interface; the callers treat both as an item with
// nothing to spawn.
const ShipUpgradeFittedItem* Fitted(const ShipUpgradeItemBase* item) {
    return dynamic_cast<const ShipUpgradeFittedItem*>(item);
}

}  // namespace

ShipUpgradeRackHandOut* ShipUpgradeRackHandOut::Get() {
    RackHandOutSlot* slot = CurrentRackHandOutSlot();
    return slot ? slot->handOut : nullptr;
}

void ShipUpgradeRackHandOut::Set(ShipUpgradeRackHandOut* handOut) {
    if (RackHandOutSlot* slot = CurrentRackHandOutSlot()) slot->handOut = handOut;
}

void ShipUpgradeSpawnedBySystem::SetSpawnedBy(ShipUpgradeSystemReference* system) { m_spawnedBy = system; }

ShipUpgradeSystemReference::ShipUpgradeSystemReference() = default;
ShipUpgradeSystemReference::~ShipUpgradeSystemReference() = default;

// Covers the wired settings only. The current item, the generation, the spawn flags and the list
// of created objects are run-time state and are not visited.
void ShipUpgradeSystemReference::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_upgradeSlotReference", m_upgradeSlotReference);
    engine::Field(v, "m_spawnTemplateUnder", m_spawnTemplateUnder);
    engine::Field(v, "m_meshesToUpdate", m_meshesToUpdate);
    engine::Field(v, "m_spawnMode", m_spawnMode);
    engine::Field(v, "m_spawnIndex", m_spawnIndex);
    engine::Field(v, "m_dontAutoSet", m_dontAutoSet);
    engine::Field(v, "m_ignoreForPhotobooth", m_ignoreForPhotobooth);
    engine::Field(v, "m_doHierarchyEnable", m_doHierarchyEnable);
    engine::Field(v, "m_hierarchyToEnableOnCreate", m_hierarchyToEnableOnCreate);
    engine::Field(v, "m_hierarchyToEnableOnNoCreate", m_hierarchyToEnableOnNoCreate);
    engine::Field(v, "m_setLayerToMatchThis", m_setLayerToMatchThis);
    engine::Field(v, "m_spawnedInMission", m_spawnedInMission);
    engine::Field(v, "m_awayTeamRackPutItemsInHand", m_awayTeamRackPutItemsInHand);
    engine::Field(v, "m_partTemplates", m_partTemplates);
}

// m_spawning says that a pass is still owed, and m_spawnRoutine that one is running. The pass
// restarts from its beginning, which does not double any parts, because the routine places its
// copies only after the last load and does not wait between them.
void ShipUpgradeSystemReference::OnEnable() {
    // A spawn asked for while the slot was inactive, or cut short by its deactivation, goes on.
    if (m_spawning && !m_spawnRoutine) m_spawnRoutine = StartRoutine(SpawnAllRoutine(m_generation));
}

// A slot without an upgrade reference spawns its own templates. The others read the campaign,
// unless SetUp has already been called or m_dontAutoSet leaves that to the owner.
void ShipUpgradeSystemReference::Start() {
    if (m_upgradeSlotReference.empty()) {
        SpawnParts();
        return;
    }
    if (!m_isInitialised && !m_dontAutoSet) InitFromCurrentSetup();
}

// More than a read: the first call can set the slot up and start its spawn. If no item is found
// the slot stays uninitialised, so the next call searches again.
ShipUpgradeItemBase* ShipUpgradeSystemReference::GetUpgrade() {
    if (!m_isInitialised) InitFromCurrentSetup();
    return m_currentItem;
}

// Any missing link, from the save access down to the item itself, ends in the same error message
// and leaves the slot as it was.
void ShipUpgradeSystemReference::InitFromCurrentSetup() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    ShipUpgradeItemBase* item = save ? save->GetShipUpgradeData().GetUpgrade(m_upgradeSlotReference) : nullptr;
    if (!item) {
        engine::Log::Error("Item for " + m_upgradeSlotReference + " is null");
        return;
    }
    SetUp(item);
}

// An item that is already shown, or another object with the same identifier name, changes nothing,
// so its parts are not rebuilt. Refresh clears m_currentItem to get past this test. A null item is
// accepted while something is shown and empties the slot.
void ShipUpgradeSystemReference::SetUp(ShipUpgradeItemBase* item) {
    const auto name = [](const ShipUpgradeItemBase* i) { return i ? i->GetIdentifierName() : std::string(); };
    if (item == m_currentItem || (item && m_currentItem && name(item) == name(m_currentItem))) return;
    m_isInitialised = true;
    // A spawn still waiting for an earlier item's loads ends here: its parts never arrive.
    ++m_generation;
    if (m_spawnRoutine) {
        StopRoutine(m_spawnRoutine);
        m_spawnRoutine = 0;
    }
    // Must be cleared even though the full spawn sets it again below: the single-part mode returns
    // before that, and a flag left over would make OnEnable start a full spawn.
    m_spawning = false;
    DestroyCreated();
    m_currentItem = item;

    const ShipUpgradeFittedItem* fitted = Fitted(item);
    if (fitted) {
        engine::ContentLibrary* content = engine::ContentLibrary::Current();
        const std::vector<std::string>& meshes = fitted->GetMeshes();
        // Stops at the shorter list: with three meshes and two filters the third mesh is ignored,
        // and with one mesh the second filter keeps what it has. A model that does not load or has
        // no meshes also leaves its filter unchanged.
        for (size_t i = 0; i < meshes.size() && i < m_meshesToUpdate.size(); ++i) {
            engine::MeshFilter* filter = m_meshesToUpdate[i].Get();
            engine::Model* model = content && filter ? content->Load<engine::Model>(meshes[i]) : nullptr;
            if (model && !model->GetMeshes().empty()) filter->SetSharedMesh(model->GetEngineMesh(0));
        }
    }
    // This mode finishes before SetUp returns, whether or not the object is active. The other one
    // needs a running routine and may end many frames later.
    if (m_spawnMode == SpawnMode::SpawnIndex) {
        SpawnIndex(m_generation);
        return;
    }
    // Set before the test for activity, so that an inactive slot leaves its request for OnEnable
    // to pick up.
    m_spawning = true;
    if (IsActiveAndEnabled()) m_spawnRoutine = StartRoutine(SpawnAllRoutine(m_generation));
}

// Forgetting the item makes SetUp take it as new, and SetUp then destroys the old parts. With no
// item the slot stays uninitialised, so the next GetUpgrade reads the campaign again.
void ShipUpgradeSystemReference::Refresh() {
    ShipUpgradeItemBase* item = m_currentItem;
    m_currentItem = nullptr;
    m_isInitialised = false;
    // Both none: nothing to show again.
    if (!item) return;
    SetUp(item);
}

// Works in two phases: it waits for the loads one after another, then places all the parts without
// waiting, so they appear together. The parts list is a reference into the item, which therefore
// has to outlive the pass.
engine::Routine ShipUpgradeSystemReference::SpawnAllRoutine(uint64_t generation) {
    const ShipUpgradeFittedItem* fitted = Fitted(m_currentItem);
    // Used when the item has no parts to offer, so that the pass still reaches its end and reports
    // that nothing was created.
    static const std::vector<AssetReference> none;
    const std::vector<AssetReference>& parts = fitted ? fitted->GetTemplatesSoftReference() : none;
    AddressedContentManager* manager = AddressedContentManager::Instance();
    if (manager) {
        for (const AssetReference& part : parts) {
            co_await manager->RegisterAndLoadAsset(&part);
            // SetUp may have run during the wait. A pass started as generation 4 that now finds 5
            // leaves without touching m_spawning or m_spawnRoutine, which belong to the newer
            // setup by then.
            if (generation != m_generation) co_return;
        }
    }
    bool created = false;
    for (size_t i = 0; i < parts.size(); ++i) {
        engine::Template* loaded = manager ? manager->GetPermanentPrefab(&parts[i]) : nullptr;
        // A part that failed is logged and skipped, and the rest still spawn. Without a content
        // manager this happens for each part.
        if (!loaded) {
            engine::Log::Error("Ship upgrade slot '" + m_upgradeSlotReference + "': part " + parts[i].ToString() +
                               " did not load");
            continue;
        }
        // Part i goes under node i. With three parts and two nodes, part 2 gets a null node, and
        // Place puts it under this object.
        engine::Transform* node = i < m_spawnTemplateUnder.size() ? m_spawnTemplateUnder[i].Get() : nullptr;
        if (engine::GameObject* copy = Place(*loaded, i, node)) {
            created = true;
            if (m_awayTeamRackPutItemsInHand && i < 3) HandOutToAwayTeam(*copy, i);
        }
    }
    // Both are reset before the listeners run. A listener that calls SetUp starts a new pass, and
    // resetting them afterwards would wipe out that pass's state.
    m_spawning = false;
    m_spawnRoutine = 0;
    FinishSpawnPass(created);
}

// An index below zero or past the item's parts makes nothing and logs nothing; the pass still
// finishes, with the toggles on their nothing-created side.
void ShipUpgradeSystemReference::SpawnIndex(uint64_t generation) {
    const ShipUpgradeFittedItem* fitted = Fitted(m_currentItem);
    bool created = false;
    if (fitted && m_spawnIndex >= 0 && static_cast<size_t>(m_spawnIndex) < fitted->GetTemplatesSoftReference().size()) {
        // The part goes under the first spawn node while the item carries fewer meshes than there
        // are nodes, else under this object.
        engine::Transform* node =
            fitted->GetMeshes().size() < m_spawnTemplateUnder.size() && !m_spawnTemplateUnder.empty()
                ? m_spawnTemplateUnder[0].Get()
                : nullptr;
        const AssetReference& part = fitted->GetTemplatesSoftReference()[static_cast<size_t>(m_spawnIndex)];
        engine::ContentLibrary* content = engine::ContentLibrary::Current();
        engine::Template* loaded = content ? content->Load<engine::Template>(part.GetAssetGUID()) : nullptr;
        if (!loaded)
            engine::Log::Error("Ship upgrade slot '" + m_upgradeSlotReference + "': part " + part.ToString() +
                               " did not load");
        else if (generation == m_generation)
            created = Place(*loaded, static_cast<size_t>(m_spawnIndex), node) != nullptr;
    }
    // The toggles follow what was actually made.
    FinishSpawnPass(created);
}

// Gives null when there is no content library or no copy was made, and callers count a part as
// created only on a result. A null node means this object is the parent.
engine::GameObject* ShipUpgradeSystemReference::Place(const engine::Template& part, size_t, engine::Transform* node) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!content) return nullptr;
    engine::GameObject* parent = node ? &node->GetGameObject() : &GetGameObject();
    engine::GameObject* copy = content->Instantiate(part, parent, GetGameObject().GetScene());
    if (!copy) return nullptr;
    // The copy sits exactly on its parent: position and rotation are reset, while its scale stays
    // as instantiated.
    copy->GetTransform().SetLocalPosition({});
    copy->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
    std::vector<ShipUpgradeSpawnedBySystem*> marks;
    copy->GetComponentsInChildren(marks, true);
    // The marks are components that come with the template; a part without one gets none added
    // here.
    for (ShipUpgradeSpawnedBySystem* mark : marks) mark->SetSpawnedBy(this);
    if (m_setLayerToMatchThis) {
        DisplayUtils::SetLayer(*copy, GetGameObject().GetLayer());
    }
    // This list is how DestroyCreated and the flash hand-over find the part later, so a copy that
    // is not entered would stay behind when the item changes.
    m_createdObjects.emplace_back(copy);
    return copy;
}

// The part's index selects the team member, so part 1 goes to member 1. The tests that only read
// come first, and GiveToTeamMember, which acts, comes last. If any of them fails, the item stays
// on the rack with its host mark intact.
void ShipUpgradeSystemReference::HandOutToAwayTeam(engine::GameObject& part, size_t index) {
    CurrentGameState* state = CurrentGameState::Instance();
    ShipUpgradeRackHandOut* handOut = ShipUpgradeRackHandOut::Get();
    if (!state || state->GetModeHint() != CurrentGameState::ModeHint::InMission || !handOut) return;
    CarryableItem* item = part.GetComponent<CarryableItem>();
    if (!item || item->GetItemCategory() != CarryableItem::CarryableItemCategory::ProjectileWeapon) return;
    if (!handOut->GiveToTeamMember(static_cast<int32_t>(index), *item)) return;
    // In a hand, not on the rack: it must not store itself back on its host.
    std::vector<ShipUpgradeSpawnedBySystem*> marks;
    part.GetComponentsInChildren(marks, true);
    for (ShipUpgradeSpawnedBySystem* mark : marks) mark->SetSpawnedBy(nullptr);
}

// The toggles and the flash list are brought up to date before the event, so listeners see the
// finished slot. One placed part is enough for created to be true, even if others failed, and the
// event is also sent when nothing was made.
void ShipUpgradeSystemReference::FinishSpawnPass(bool created) {
    if (m_doHierarchyEnable) {
        if (engine::GameObject* on = m_hierarchyToEnableOnCreate.Get()) on->SetActive(created);
        if (engine::GameObject* off = m_hierarchyToEnableOnNoCreate.Get()) off->SetActive(!created);
    }
    HandOverFlashRenderers();
    OnUpdateSystem.Invoke();
}

// Does nothing until SetUpForShipUpgrade has added the slot's own manager. Flash managers that
// came with the parts are switched off, so that only the slot's own drives these renderers. The
// list is rebuilt from empty on each pass, because the parts of the previous one are gone.
void ShipUpgradeSystemReference::HandOverFlashRenderers() {
    FlashManager* own = m_shipUpgradeFlashManager.Get();
    if (!own) return;
    std::vector<FlashManager*> others;
    GetGameObject().GetComponentsInChildren(others, true);
    for (FlashManager* other : others)
        if (other != own) other->SetEnabled(false);
    own->m_toFlash.clear();
    for (const engine::Handle<engine::MeshFilter>& filter : m_meshesToUpdate)
        if (filter)
            if (engine::Renderer* renderer = filter->GetGameObject().GetComponent<engine::Renderer>())
                own->m_toFlash.emplace_back(renderer);
    for (const engine::Handle<engine::GameObject>& part : m_createdObjects) {
        if (!part) continue;
        std::vector<engine::Renderer*> renderers;
        part->GetComponentsInChildren(renderers, true);
        for (engine::Renderer* renderer : renderers) own->m_toFlash.emplace_back(renderer);
    }
}

void ShipUpgradeSystemReference::DestroyCreated() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    // Hidden at once: the destruction itself waits for the frame's end.
    for (engine::Handle<engine::GameObject>& part : m_createdObjects)
        if (part && runtime) {
            part->SetActive(false);
            runtime->Destroy(part.Get());
        }
    // Empties the list straight away, so that the next pass records only its own copies.
    m_createdObjects.clear();
}

// m_spawning is left alone on purpose: it is what tells OnEnable that a pass was cut short.
void ShipUpgradeSystemReference::OnDisable() {
    // Deactivation stops the routine; OnEnable starts the spawn again.
    m_spawnRoutine = 0;
}

// A repeated call keeps the existing manager. The renderers to flash are filled in by the next
// finished pass, and until this has been called the flash methods below do nothing.
void ShipUpgradeSystemReference::SetUpForShipUpgrade() {
    if (!m_shipUpgradeFlashManager) m_shipUpgradeFlashManager = GetGameObject().AddComponent<FlashManager>();
}

// The flash from the last call is passed back in and replaced by the result, so the slot keeps
// track of one preview flash at a time.
void ShipUpgradeSystemReference::SetPreviewFlash(const FlashManagerFlashSetting& setting) {
    if (FlashManager* flashes = m_shipUpgradeFlashManager.Get())
        m_currentFlash = flashes->AddOrUpdateFlash(setting, m_currentFlash);
}

void ShipUpgradeSystemReference::StopPreviewFlash(bool instant) {
    FlashManager* flashes = m_shipUpgradeFlashManager.Get();
    if (!flashes || !m_currentFlash) return;
    if (instant)
        flashes->RemoveFlash(m_currentFlash);
    else
        flashes->FadeExistingFlash(m_currentFlash, 0.1f, 1.0f);
}

// Passes no existing flash and does not keep the result, so a purchase flash is separate from the
// preview, and StopPreviewFlash does not end it.
void ShipUpgradeSystemReference::DoPurchaseFlash(const FlashManagerFlashSetting& setting) {
    if (FlashManager* flashes = m_shipUpgradeFlashManager.Get()) flashes->AddOrUpdateFlash(setting, nullptr);
}

// Goes back from a previewed item to the saved one. If the saved item is already shown, SetUp
// returns early and only the flash is removed.
void ShipUpgradeSystemReference::ResetEffect() {
    StopPreviewFlash(true);
    InitFromCurrentSetup();
}

// Serves slots without an upgrade reference. m_spawned is set first and not cleared here, so later
// calls do nothing. The templates are wired directly, so there is no load to wait for.
void ShipUpgradeSystemReference::SpawnParts() {
    if (m_spawned) return;
    m_spawned = true;
    // A slot anywhere under a ShipSystems object counts as spawned in a mission. The flag is only
    // raised here, so a value of true from the scene data stays.
    if (GetGameObject().GetComponentInParent<ShipSystems>()) m_spawnedInMission = true;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    bool created = false;
    for (size_t i = 0; i < m_partTemplates.size(); ++i) {
        const engine::Template* part = m_partTemplates[i];
        if (!part || !content) {
            engine::Log::Error("Ship upgrade slot '" + GetGameObject().GetName() + "': part " + std::to_string(i) +
                               " did not load");
            continue;
        }
        engine::Transform* node = i < m_spawnTemplateUnder.size() ? m_spawnTemplateUnder[i].Get() : nullptr;
        if (engine::GameObject* copy = Place(*part, i, node)) {
            created = true;
            if (m_awayTeamRackPutItemsInHand && i < 3) HandOutToAwayTeam(*copy, i);
        }
    }
    // Unlike FinishSpawnPass, this leaves the toggles and the flash list alone, and listeners are
    // told only if at least one part was placed.
    if (created) OnUpdateSystem.Invoke();
}
