// A character's hands for gear: what it carries (kept by its in-mission controller), where a carried
// item hangs, and where a dropped one lands (the nearest grid square in sight of the character).
// The hub hands it to the ship's items and racks, which never name the crew.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/interaction/CarryableItem.h"

class CharacterAvatar;
class CharacterInMissionController;

class CharacterItemCarrier : public engine::Component, public CarryableItemCarrier {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    CarryableItem* GetCarriedItem() const override;
    void DropItem() override;
    void PickUpItem(CarryableItem* item) override;
    // The hand's hold point: the graphics' own, else the rig's node of that hand, else the
    // character itself.
    engine::Transform* GetHoldItemTransform(CarryingHand hand) const override;
    engine::Vector3 GetShipLocalPosition() const override;
    bool FindDropSquareCentre(engine::Vector3& shipLocalCentre) const override;
    bool IsExternalLaddering() const override;
    bool IsToldToEvacuate() const override;

    CharacterAvatar* GetAvatar() const { return m_avatar.Get(); }
    // The character behind a carrier an item hands back; none for any other carrier.
    static CharacterAvatar* AvatarOf(CarryableItemCarrier* carrier);

    engine::Handle<CharacterAvatar> m_avatar;
    // The rig's hold nodes, found by name below the character once the rig is built (it is copied
    // in when the graphics wake, so scene data cannot name them).
    std::string m_holdItemRightNode = "HoldItem_R";
    std::string m_holdItemLeftNode = "HoldItem_L";

private:
    CharacterInMissionController* Controller() const;
    engine::Transform* FindHold(const std::string& node, engine::Handle<engine::Transform>& cache) const;

    mutable engine::Handle<engine::Transform> m_holdItemRight;
    mutable engine::Handle<engine::Transform> m_holdItemLeft;
};
