/*
 * Collects content problems as text lines instead of stopping at the first, so one run can report
 * several faults. CheckGearTemplates builds each template in a scratch runtime, makes sure its
 * root carries the single item, then passes that item to CheckItem and puts the template's path
 * before each line it gets back. CheckRack works on its own and starts its lines with the rack's
 * transform path. CheckItem's lines carry no path, so its caller has to add one.
 */
#include "game/ship/interaction/CarryableItemContentCheck.h"

#include <algorithm>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/interaction/InteractionPosition.h"

namespace {

// Walks up the parents, starting with the transform itself, so a field that points at the item's
// own root passes. A null start gives false.
bool IsBelow(const engine::Transform* t, const engine::Transform& root) {
    for (; t; t = t->GetParent())
        if (t == &root) return true;
    return false;
}

// A transform field must be set and lie within the item, or it would move something else.
void RequireOwn(const engine::Transform* t, const engine::Transform& root, const char* field,
                std::vector<std::string>& problems) {
    if (!t)
        problems.push_back(std::string("no ") + field);
    else if (!IsBelow(t, root))
        problems.push_back(std::string(field) + " lies outside the item");
}

// The empty list needs its own test because all_of is true for an empty range. A single empty
// handle among good ones fails the list.
bool HasPositions(const std::vector<engine::Handle<InteractionPosition>>& positions) {
    return !positions.empty() && std::all_of(positions.begin(), positions.end(), [](const auto& p) { return !!p; });
}

}  // namespace

std::vector<std::string> CarryableItemContentCheck::CheckItem(const CarryableItem& item) {
    std::vector<std::string> problems;
    const engine::Transform& root = item.GetTransform();
    RequireOwn(item.m_hoverWithinCylinderTransform.Get(), root, "m_hoverWithinCylinderTransform", problems);
    RequireOwn(item.m_handOffsetTransform.Get(), root, "m_handOffsetTransform", problems);
    RequireOwn(item.m_rackAttackTransform.Get(), root, "m_rackAttackTransform", problems);
    // This field and the two after it hold game objects, so an empty handle is turned into a null
    // transform first. RequireOwn then reports it as missing, and nothing is dereferenced.
    const engine::GameObject* physics = item.m_physicsEnabledTransform.Get();
    RequireOwn(physics ? &physics->GetTransform() : nullptr, root, "m_physicsEnabledTransform", problems);
    const engine::GameObject* marker = item.m_itemDroppedOnBoardHierarchy.Get();
    RequireOwn(marker ? &marker->GetTransform() : nullptr, root, "m_itemDroppedOnBoardHierarchy", problems);
    const engine::GameObject* soft = item.m_softColliderHierarchy.Get();
    RequireOwn(soft ? &soft->GetTransform() : nullptr, root, "m_softColliderHierarchy", problems);
    if (!item.m_rigidBody) problems.push_back("no m_rigidBody");
    if (!HasPositions(item.GetAllInteractionStartPositions()))
        problems.push_back("no standing point (m_interactionStartPositions)");
    if (item.m_dropBounceTime <= 0.0f) problems.push_back("m_dropBounceTime must be above 0");
    // Equal limits pass; a minimum of 1.5 with a maximum of 0.5 is reported.
    if (item.m_noGravityHeightMax < item.m_noGravityHeightMin)
        problems.push_back("m_noGravityHeightMax lies below m_noGravityHeightMin");

    std::vector<CarryableItemTrigger*> sensors;
    item.GetGameObject().GetComponentsInChildren(sensors, true);
    // A sensor below the item is not enough: one of them must point back at this item. With no
    // sensors none_of is true as well, so both cases give the same line.
    if (std::none_of(sensors.begin(), sensors.end(),
                     [&](const CarryableItemTrigger* s) { return s->m_carriableItem.Get() == &item; }))
        problems.push_back("no sensing collider (CarryableItemTrigger) for the item");

    // Fetched whatever the category, so that a kit on the wrong kind of item is caught as well as
    // a medical item without a kit.
    const MedicalKit* kit = item.GetComponent<MedicalKit>();
    if (item.GetItemCategory() == CarryableItem::CarryableItemCategory::MedicalKit) {
        // The chain stops at the first kit fault: a kit with a wrong m_item and 0 charges yields
        // just the m_item line.
        if (!kit)
            problems.push_back("a medical kit without its MedicalKit");
        else if (kit->m_item.Get() != &item)
            problems.push_back("MedicalKit: m_item is not this item");
        else if (kit->m_charges < 1)
            problems.push_back("MedicalKit: m_charges must be at least 1");
    } else if (kit) {
        problems.push_back("a MedicalKit on an item that is not of category MedicalKit");
    }
    return problems;
}

std::vector<std::string> CarryableItemContentCheck::CheckRack(const EquipmentRack& rack) {
    std::vector<std::string> problems;
    const std::string name = rack.GetTransform().GetPath();
    if (rack.m_equipmentPositions.empty()) problems.push_back(name + ": a rack without slots (m_equipmentPositions)");
    // False for an empty list, so a rack without slots gets one line about its slots and not two.
    if (std::any_of(rack.m_equipmentPositions.begin(), rack.m_equipmentPositions.end(),
                    [](const auto& p) { return !p; }))
        problems.push_back(name + ": an empty entry in m_equipmentPositions");
    if (!HasPositions(rack.GetAllInteractionStartPositions()))
        problems.push_back(name + ": no standing point (m_interactionStartPositions)");
    // Applies to exactly two slots; a rack with one or three may move its collider without a
    // target.
    if (rack.m_moveCollider && rack.m_equipmentPositions.size() == 2 && !rack.m_touchTarget)
        problems.push_back(name + ": a two-slot rack that moves its touch target has no m_touchTarget");
    return problems;
}

std::vector<std::string> CarryableItemContentCheck::CheckGearTemplates(engine::ContentLibrary& content) {
    std::vector<std::string> problems;
    engine::Runtime runtime;
    runtime.SetContent(&content);
    for (engine::Asset* asset : content.LoadAllAssets(c_gearTemplateFolder, typeid(engine::Template))) {
        // An asset of another type casts to null and shares the message for a failed build. The
        // path is read from the asset, so the line still names it.
        auto* gearTemplate = dynamic_cast<engine::Template*>(asset);
        const std::string path = asset->GetContentPath();
        engine::GameObject* copy = gearTemplate ? content.Instantiate(*gearTemplate) : nullptr;
        if (!copy) {
            problems.push_back(path + ": the item cannot be built");
            continue;
        }
        std::vector<CarryableItem*> items;
        copy->GetComponentsInChildren(items, true);
        // The size is tested first, which keeps front() off an empty vector. An item on a child,
        // or a second item anywhere, skips CheckItem.
        if (items.size() != 1 || items.front()->TryGetGameObject() != copy)
            problems.push_back(path + ": the root must carry the one CarryableItem");
        else
            for (const std::string& p : CheckItem(*items.front())) problems.push_back(path + ": " + p);
        // Frees this copy before the next template is built. The pointers in items dangle from
        // here on.
        runtime.DestroyImmediate(copy);
    }
    return problems;
}
