// Base of everything a character can be ordered to use. Per character it answers whether it offers
// a use now (an option); a use is reserved by a contract for one character, which the character's
// interact instruction walks to one of the item's positions and drives through its start, pump and
// finish steps, or cancels. In a mission every enabled item is registered with the control hub,
// which switches its touch target each frame and turns a tap on it into an order.
//
// Contracts are shared: the item's list holds one while it is current and the instruction that
// runs it holds another, so a cancelled contract stays a valid object that simply is no longer in
// the list. Every cancel step tolerates a contract that has already left the list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/interaction/InteractiveItemUser.h"
#include "game/ship/navigation/NavMeshArea.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine
class InteractiveItemUISelectable;
class Station;

class InteractiveItem : public engine::Component {
public:
    // A use an item offers; items make their options once and hand them out from GetInteraction.
    class InteractionOption {
    public:
        explicit InteractionOption(bool isInstant = false) : m_isInstant(isInstant) {}
        // The use completes in the start step.
        bool m_isInstant = false;
    };

    class InteractionContract {
    public:
        bool m_started = false;
        // The item's option; valid while the item lives.
        const InteractionOption* m_io = nullptr;
        engine::Handle<InteractiveItemUser> m_forCharacter;
        float m_progressDisplay = 0.0f;
        engine::Handle<InteractiveItem> m_forItem;
        engine::Handle<NavMeshArea> m_navMeshArea;
        engine::Handle<Station> m_previousStation;
    };
    using ContractPtr = std::shared_ptr<InteractionContract>;

    InteractiveItem();
    ~InteractiveItem() override;

    void VisitFields(engine::FieldVisitor& v) override;
    // Creation, enable and disable steps; an override calls these too.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual bool PreferredByEmptyHanded() const { return false; }
    // None when the item offers this character nothing now (the base offers nothing).
    virtual const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) { return nullptr; }
    virtual void StartContractInternal(InteractionContract& ic, InteractionPosition* ip) {}
    virtual void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) {}
    virtual float GetContractProgress() const { return 0.0f; }
    virtual bool ShowContractProgress() const { return false; }
    virtual std::optional<std::string> GetContractProgressIcon() const { return std::nullopt; }
    // True when the use is complete.
    virtual bool PumpContract(InteractionContract& ic, InteractionPosition* ip) { return true; }
    virtual bool IsContractStillValid(const InteractionContract& ic) const { return true; }
    // Clears the character's action progress and drops the contract; a contract no longer held
    // changes nothing in the list.
    virtual void CancelContract(InteractionContract& ic);
    virtual InteractionPosition* GetInteractionStartPositionRandom() const;
    // The item's own list (or one it stands for), not a copy: lines of sight ask every frame.
    virtual const std::vector<engine::Handle<InteractionPosition>>& GetAllInteractionStartPositions() const {
        return m_interactionStartPositions;
    }
    virtual InteractionPosition* GetInteractionStartPosition() const;

    // On a single-contract item the contract held first is cancelled before the new one is made.
    ContractPtr CreateContract(InteractiveItemUser* forCharacter, const InteractionOption& io);
    // True when the use is already complete (an instant option).
    bool StartContract(InteractionContract& ic, InteractionPosition* ip);
    void FinishContract(InteractionContract& ic, InteractionPosition* ip);
    bool HasContractBeenCancelled(const InteractionContract& ic) const;
    int GetNumCurrentContracts() const { return static_cast<int>(m_currentContracts.size()); }
    const std::vector<ContractPtr>& GetCurrentContracts() const { return m_currentContracts; }

    // Called by the hub each frame.
    void SetInteractive(InteractiveItemUser* ca);
    void SetInteractive();
    void SetNotInteractive();

    // The position nearest a world point; none (and an error) without positions, or when every
    // position fails the navigation-mesh check.
    InteractionPosition* GetInteractionStartPosition(const engine::Vector3& worldPosition);
    // The standing point nearest the character; the item's own position (and a warning) without one.
    engine::Vector3 GetInteractionWorldPosition(InteractiveItemUser* avatar);
    NavMeshArea* GetInteractionNavMeshArea() const;
    NavMeshArea* GetContainerAreaOverride() const { return m_containerAreaOverride.Get(); }
    NavMeshArea* GetContainerArea() const { return GetContainerAreaOverride(); }
    void SetNavMeshAreaOverride(NavMeshArea* area) { m_containerAreaOverride = area; }
    bool IsAllInteractType() const { return m_isAllInteractType; }
    InteractiveItemUISelectable* GetSelectable() const;
    void TriggerClick();

    // The touch target's click and hover handlers.
    void OnSelectableClick();
    void PreviewHoverPath();

    engine::Handle<InteractiveItemUISelectable> m_selectableItem;
    bool m_multiContractAllowed = false;
    std::vector<engine::Handle<InteractionPosition>> m_interactionStartPositions;
    engine::Handle<NavMeshArea> m_containerAreaOverride;
    engine::Handle<engine::Animator> m_interactionIcon3d;
    engine::Handle<engine::Collider> m_colliderEnable;
    bool m_useCollider = false;
    bool m_isAllInteractType = false;
    bool m_isAttackCursorType = false;
    bool m_isFollowType = false;
    bool m_checkInteractionPositionsAgainstNavMesh = false;
    std::vector<ContractPtr> m_currentContracts;
    engine::Event<InteractiveItem*> OnClick;
    bool m_hierarchyIsEnabled = false;
    bool m_hasInteractionIcon3d = false;
    bool m_hasSelectableItem = false;

private:
    void ApplyInteractive(bool enabled);
    void RemoveContract(const InteractionContract& ic);
    // The character's standing point and the item's position in the frame the path preview uses.
    bool PathPreviewPoints(InteractiveItemUser& character, engine::Vector3& standingPoint, engine::Vector3& cursor);

    engine::Handle<InteractiveItemUISelectable> m_subscribedSelectable;
    engine::SubscriptionId m_clickSubscription = 0;
    engine::SubscriptionId m_hoverSubscription = 0;
};
