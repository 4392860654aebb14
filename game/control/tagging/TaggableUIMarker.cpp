/*
 * Places a tag marker on the interface over the object it follows, or on the screen border when
 * that object is off screen or behind the camera. Each Tick projects the object to an offset from
 * the screen centre, moves it to the border if needed, places the marker and shows distance,
 * progress, state and label. PlaceAt raises the placed flag and enabling or disabling lowers it,
 * which tells the item whether its distance from the centre means anything. Remembered values keep
 * texts and hierarchies from being set again while nothing changes.
 */
#include "game/control/tagging/TaggableUIMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/sprites/SpriteCamera.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/mission/MissionWorldView.h"
#include "game/interface/tracking/WorldPointProjector.h"
#include "game/interface/widgets/RadialFillSprite.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(TaggableUIMarker);

// Scales the point along its line from the centre until it meets the nearer border, outwards as
// well as inwards. With halves 900 and 500, (1800, 500) has factors 0.5 and 1 and lands on (900,
// 250); (100, 50) has 9 and 10 and lands on (900, 450). The centre has no direction and comes back
// unchanged.
engine::Vector3 TaggableUIMarker::BorderPoint(float x, float y, float halfW, float halfH) {
    const float ax = std::fabs(x);
    const float ay = std::fabs(y);
    if (ax == 0.0f && ay == 0.0f) return {x, y, 0.0f};
    // An axis at 0 does not reach its border, so infinity leaves the choice to the other.
    const float tx = ax > 0.0f ? halfW / ax : std::numeric_limits<float>::infinity();
    const float ty = ay > 0.0f ? halfH / ay : std::numeric_limits<float>::infinity();
    const float t = std::min(tx, ty);
    return {t * x, t * y, 0.0f};
}

// A point exactly on the border counts as inside.
bool TaggableUIMarker::IsOutside(float x, float y, float halfW, float halfH) {
    return x < -halfW || x > halfW || y < -halfH || y > halfH;
}

// Needs facing at or below 0, or the root has no real value. Gives 1 at 0 (level with the eye),
// 0.625 at -0.25 and 0.25 at -1 (straight behind); the min catches a facing rounded to just below
// -1.
float TaggableUIMarker::BehindHeightScale(float facing) {
    const float k = std::sqrt(std::min(-facing, 1.0f));
    return (1.0f - k) * 0.75f + 0.25f;
}

engine::Vector3 TaggableUIMarker::OffsetFromScreenCentre(const engine::Vector3& interfacePoint) {
    const MissionWorldView* view = MissionWorldView::Find();
    return OffsetFromScreenCentre(interfacePoint, view ? view->GetInterfaceCamera() : nullptr);
}

engine::Vector3 TaggableUIMarker::OffsetFromScreenCentre(const engine::Vector3& interfacePoint,
                                                         const engine::Camera* ui) {
    const engine::Vector3 origin = ui ? ui->GetTransform().GetPosition() : engine::Vector3{};
    return {interfacePoint.x - origin.x, interfacePoint.y - origin.y, 0.0f};
}

void TaggableUIMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_variesOnEdge", m_variesOnEdge);
    engine::Field(v, "m_variesWhenTagged", m_variesWhenTagged);
    engine::Field(v, "m_edgeMarkerHierarchy", m_edgeMarkerHierarchy);
    engine::Field(v, "m_centreMarkerHierarchy", m_centreMarkerHierarchy);
    engine::Field(v, "m_fullyTaggedHierarchyCentre", m_fullyTaggedHierarchyCentre);
    engine::Field(v, "m_fullyTaggedHierarchyEdge", m_fullyTaggedHierarchyEdge);
    engine::Field(v, "m_edgeOffset", m_edgeOffset);
    engine::Field(v, "m_progressSprites", m_progressSprites);
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_distanceText", m_distanceText);
    engine::Field(v, "m_toggleableHierarchies", m_toggleableHierarchies);
    engine::Field(v, "m_speakingHierarchy", m_speakingHierarchy);
}

void TaggableUIMarker::Start() {
    // Builds the language texts now, so the first tick finds them ready.
    m_distanceDisplay.Format(0.0f);
    if (SetActiveWrapper* speaking = m_speakingHierarchy.Get()) speaking->Init(false);
}

void TaggableUIMarker::OnEnable() {
    // Until the next placing the item reports the largest distance, so an old position cannot win
    // the choice.
    m_placed = false;
    UpdateList::RegisterLateLateUpdate(this);
}

void TaggableUIMarker::OnDisable() {
    // -1 matches no index and hides them all; if the item asks for another index, the next tick
    // applies it again.
    SetHierarchyActive(-1);
    m_placed = false;
    UpdateList::DeregisterLateLateUpdate(this);
}

void TaggableUIMarker::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void TaggableUIMarker::SetUp(engine::Transform* objectToTrack, TaggableItem* item) {
    if (ContextControl* hub = ContextControl::Instance())
        if (engine::Transform* parent = hub->GetSpaceTagMarkerHierarchy()) GetTransform().SetParent(parent, false);
    m_objectToTrack = objectToTrack;
    m_taggableItem = item;
    // Starts from the on-screen, untagged look; only hierarchies that vary are touched.
    if (m_variesWhenTagged) {
        SetActive(m_fullyTaggedHierarchyCentre, false);
        if (m_variesOnEdge) SetActive(m_fullyTaggedHierarchyEdge, false);
    }
    if (m_variesOnEdge) SetActive(m_edgeMarkerHierarchy, false);
    if (m_variesWhenTagged || m_variesOnEdge) SetActive(m_centreMarkerHierarchy, true);
    m_onSetUp.Invoke();
}

TaggableItem* TaggableUIMarker::GetTaggableItem() const {
    if (!(m_itemCastFrom == m_taggableItem)) {
        m_itemCastFrom = m_taggableItem;
        m_item = dynamic_cast<TaggableItem*>(m_taggableItem.Get());
    }
    return m_item.Get();
}

const engine::SpriteCamera* TaggableUIMarker::ToolkitOf(engine::Camera* ui) {
    if (!ui) return nullptr;
    // Looks the component up again when the camera changes or the component has gone.
    if (!(m_toolkitCamera == ui) || !m_toolkit) {
        m_toolkitCamera = ui;
        m_toolkit = ui->GetComponent<engine::SpriteCamera>();
    }
    return m_toolkit.Get();
}

void TaggableUIMarker::SetState(bool onEdge, bool fullyTagged) {
    if (onEdge == m_isEdge && fullyTagged == m_isFullyTagged) return;
    m_isEdge = onEdge;
    m_isFullyTagged = fullyTagged;
    // Both variations together give four looks, one shown at a time. With one variation the other
    // input is ignored, and with none nothing is switched.
    if (m_variesWhenTagged && m_variesOnEdge) {
        SetActive(m_centreMarkerHierarchy, !onEdge && !fullyTagged);
        SetActive(m_edgeMarkerHierarchy, onEdge && !fullyTagged);
        SetActive(m_fullyTaggedHierarchyCentre, !onEdge && fullyTagged);
        SetActive(m_fullyTaggedHierarchyEdge, onEdge && fullyTagged);
    } else if (m_variesWhenTagged) {
        SetActive(m_centreMarkerHierarchy, !fullyTagged);
        SetActive(m_fullyTaggedHierarchyCentre, fullyTagged);
    } else if (m_variesOnEdge) {
        SetActive(m_centreMarkerHierarchy, !onEdge);
        SetActive(m_edgeMarkerHierarchy, onEdge);
    }
}

void TaggableUIMarker::SetHierarchyActive(int index) {
    m_currentToggleIndex = index;
    for (size_t i = 0; i < m_toggleableHierarchies.size(); ++i)
        SetActive(m_toggleableHierarchies[i], static_cast<int>(i) == index);
}

engine::Vector3 TaggableUIMarker::GetPosition(bool& isBehind, float& distance) const {
    const MissionWorldView* view = MissionWorldView::Find();
    return GetPosition(view ? view->GetMainCamera() : nullptr, view ? view->GetInterfaceCamera() : nullptr, isBehind,
                       distance);
}

engine::Vector3 TaggableUIMarker::GetPosition(const engine::Camera* main, engine::Camera* ui, bool& isBehind,
                                              float& distance) const {
    // Set first for the early returns: with no target or no main camera the point counts as
    // behind.
    isBehind = true;
    distance = 0.0f;
    const engine::Transform* tracked = m_objectToTrack.Get();
    if (!tracked) return {};
    const engine::Vector3 target = tracked->GetPosition();
    const ContextControl* hub = ContextControl::Instance();
    // Measured from the player's ship, not from the camera; 0 when there is no ship.
    if (const engine::GameObject* ship = hub ? hub->GetPlayerShipSystemsObject() : nullptr)
        distance = (target - ship->GetTransform().GetPosition()).Magnitude();

    if (!main) return {};
    const engine::Transform& eye = main->GetTransform();
    engine::Vector3 offset = target - eye.GetPosition();
    const float length = offset.Magnitude();
    // A target exactly at the eye gets a zero direction instead of a division by 0, so facing is 0
    // and it counts as behind.
    const engine::Vector3 direction = length > 0.0f ? offset / length : engine::Vector3{};
    const float facing = engine::Vector3::Dot(direction, eye.GetForward());
    engine::Vector3 worldPoint = target;
    isBehind = facing <= 0.0f;
    if (isBehind) {
        // The height is reduced in the eye's own axes, which draws the border marker towards the
        // sides the more squarely the target lies behind.
        engine::Vector3 local = eye.InverseTransformDirection(offset);
        local.y *= BehindHeightScale(facing);
        worldPoint = eye.GetPosition() + eye.TransformDirection(local);
    }
    if (!ui) return {};
    WorldPointProjector::Projection projection;
    WorldPointProjector::ProjectThrough(*main, *ui, worldPoint, projection, &m_projectionMemo);
    return OffsetFromScreenCentre(projection.interfacePoint, ui);
}

void TaggableUIMarker::ShowDistance(float distance) {
    TextSetter* text = m_distanceText.Get();
    if (!text) return;
    ProcessedStringPtr shown = m_distanceDisplay.Format(distance);
    if (shown == m_distanceShown) return;
    m_distanceShown = shown;
    text->SetText(shown);
}

void TaggableUIMarker::PlaceAt(const engine::Vector3& offset) {
    const MissionWorldView* view = MissionWorldView::Find();
    PlaceAt(offset, view ? view->GetInterfaceCamera() : nullptr);
}

// Undoes OffsetFromScreenCentre: with the camera at (100, 50), an offset of (10, 0) goes to (110,
// 50) and reads back as 10 from the centre.
void TaggableUIMarker::PlaceAt(const engine::Vector3& offset, const engine::Camera* ui) {
    // The depth stays where the marker hierarchy put it, in front of the interface camera.
    const engine::Vector3 origin = ui ? ui->GetTransform().GetPosition() : engine::Vector3{};
    engine::Transform& transform = GetTransform();
    WorldPointProjector::PlaceMarker(transform, {origin.x + offset.x, origin.y + offset.y, transform.GetPosition().z},
                                     &m_projectionMemo);
    m_placed = true;
}

void TaggableUIMarker::Tick() {
    TaggableItem* item = GetTaggableItem();
    // The cameras are found once for the whole tick.
    const MissionWorldView* view = MissionWorldView::Find();
    const engine::Camera* main = view ? view->GetMainCamera() : nullptr;
    engine::Camera* ui = view ? view->GetInterfaceCamera() : nullptr;
    const engine::SpriteCamera* toolkit = ToolkitOf(ui);
    // Nothing to follow (the object went): hidden rather than placed on a border it has no
    // direction to.
    if (!item || !m_objectToTrack) {
        m_placed = false;
        GetGameObject().SetActive(false);
        return;
    }
    // Without screen extents there is no border to test against, so the marker stays where it is.
    if (!toolkit) return;
    const engine::Rect extents = toolkit->GetScreenExtents();
    // The border is drawn in by the edge offset: a width of 1920 and an offset of 60 give 900.
    const float halfW = extents.width * 0.5f - m_edgeOffset;
    const float halfH = extents.height * 0.5f - m_edgeOffset;

    bool behind = false;
    float distance = 0.0f;
    engine::Vector3 point = GetPosition(main, ui, behind, distance);
    ShowDistance(distance);

    float x = point.x;
    float y = point.y;
    // Perspective mirrors a point behind the eye in both axes, so the signs are turned back before
    // the border is sought.
    if (behind) {
        x = -x;
        y = -y;
    }
    // A target behind goes to the border even if its projected point lies inside it.
    const bool onEdge = behind || IsOutside(x, y, halfW, halfH);
    engine::Vector3 placed = onEdge ? BorderPoint(x, y, halfW, halfH) : engine::Vector3{x, y, 0.0f};
    // Infinity or NaN must not reach the transform; the marker hides and counts as not placed.
    if (!std::isfinite(placed.x) || !std::isfinite(placed.y)) {
        m_placed = false;
        GetGameObject().SetActive(false);
        return;
    }
    PlaceAt(placed, ui);

    // The ring shows 1 - progress: whole when untagged, gone when fully tagged (the sprite's
    // value is the part cut away).
    for (const auto& sprite : m_progressSprites)
        if (RadialFillSprite* ring = sprite.Get()) ring->SetValue(item->GetProgress());

    SetState(onEdge, item->IsTagComplete());

    if (TextSetter* label = m_textSetter.Get()) {
        if (const ProcessedStringPtr& text = item->GetText()) {
            if (text != m_labelShown) {
                m_labelShown = text;
                label->SetText(text);
            }
        } else if (!m_labelHidden) {
            m_labelHidden = true;
            label->GetGameObject().SetActive(false);
        }
    }
    if (item->GetToggleDisplayIndex() != m_currentToggleIndex) SetHierarchyActive(item->GetToggleDisplayIndex());
    // HasEverBeenSet forces the first set even if the wrapper already reports the wanted state.
    if (SetActiveWrapper* speaking = m_speakingHierarchy.Get())
        if (speaking->IsActive() != item->IsSpeaking() || !speaking->HasEverBeenSet())
            speaking->SetActiveFast(item->IsSpeaking());
}
