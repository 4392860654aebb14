/*
 * Spreads one ship record over a model: the livery component takes the colours and picture, and
 * each collected system reference takes the item of its own slot. For a photo booth it also
 * listens to the references, so parts spawned later are moved to the booth's layer. The reference
 * list is gathered once and then shared by dressing, layering, the readiness check and the
 * unsubscribing at destruction.
 */
#include "game/campaign/ship/ShipGraphics.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/ship/SetShipLiveryTexture.h"
#include "game/frame/display/DisplayUtils.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

VX_REGISTER_COMPONENT(ShipGraphics);

void ShipGraphics::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_livery", m_livery);
    engine::Field(v, "m_disableIfPhotobooth", m_disableIfPhotobooth);
}

void ShipGraphics::Awake() { CollectReferences(); }

void ShipGraphics::CollectReferences() {
    // The flag makes this run once, whether Awake or an earlier OverrideWith gets here first; a
    // second pass would append each reference again.
    if (m_collected) return;
    m_collected = true;
    std::vector<ShipUpgradeSystemReference*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    for (ShipUpgradeSystemReference* reference : found) m_refs.emplace_back(reference);
}

void ShipGraphics::OverrideWith(const ShipUpgradeData& upgradeData, bool isPhotobooth, int photoBoothLayer) {
    CollectReferences();
    if (SetShipLiveryTexture* livery = m_livery.Get()) livery->SetFromShipUpgrade(upgradeData, false, false);
    if (isPhotobooth)
        if (engine::GameObject* hidden = m_disableIfPhotobooth.Get()) hidden->SetActive(false);
    for (const engine::Handle<ShipUpgradeSystemReference>& handle : m_refs) {
        ShipUpgradeSystemReference* reference = handle.Get();
        if (!reference || (isPhotobooth && reference->IgnoreForPhotobooth())) continue;
        // One flag stands for all references, so it is raised only after the loop; raised inside,
        // it would leave the later ones unsubscribed.
        if (isPhotobooth && !m_subscribed) reference->OnUpdateSystem.Subscribe(this, &ShipGraphics::ApplyBoothLayer);
        reference->SetUp(upgradeData.GetUpgrade(reference->GetSlotReference()));
    }
    m_subscribed = m_subscribed || isPhotobooth;
    // Outside a booth -1 turns the handler off while the subscriptions stay. On the first booth
    // call the layer is still -1 during SetUp, so the direct call below catches parts already
    // there.
    m_boothLayer = isPhotobooth ? photoBoothLayer : -1;
    ApplyBoothLayer();
}

void ShipGraphics::OnDestroy() {
    if (!m_subscribed) return;
    for (const engine::Handle<ShipUpgradeSystemReference>& handle : m_refs)
        if (ShipUpgradeSystemReference* reference = handle.Get())
            reference->OnUpdateSystem.Unsubscribe(this, &ShipGraphics::ApplyBoothLayer);
}

// Parts arrive over later frames: each spawn pass puts them on the booth's layer again.
void ShipGraphics::ApplyBoothLayer() {
    if (m_boothLayer < 0) return;
    for (const engine::Handle<ShipUpgradeSystemReference>& handle : m_refs) {
        ShipUpgradeSystemReference* reference = handle.Get();
        if (!reference || reference->IgnoreForPhotobooth()) continue;
        if (reference->GetTemplateSpawnNodes().empty()) {
            DisplayUtils::SetLayer(reference->GetGameObject(), m_boothLayer);
            continue;
        }
        for (const engine::Handle<engine::Transform>& node : reference->GetTemplateSpawnNodes())
            if (node) DisplayUtils::SetLayer(node->GetGameObject(), m_boothLayer);
    }
}

void ShipGraphics::RefreshShaderOnly(const ShipUpgradeData& sud) {
    if (SetShipLiveryTexture* livery = m_livery.Get()) livery->RefreshShaderOnly(sud);
}

bool ShipGraphics::IsStillDressing() const {
    // A model without a livery component has no picture to wait for and goes on to the parts.
    if (const SetShipLiveryTexture* livery = m_livery.Get(); livery && !livery->IsTextureReady()) return true;
    for (const auto& reference : m_refs)
        if (reference && reference->IsSpawning()) return true;
    return false;
}
