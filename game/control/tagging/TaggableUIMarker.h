// The on-screen marker of one taggable item: each frame, after the cameras have moved, it sits
// over the tracked object, or on the screen border when the object is off screen or behind the
// camera, and shows the tag progress, the tagged and edge looks, the label, the distance and the
// speaking indicator. Kind-specific marker parts hook to its pulse, scanner-off and set-up events.
//
// A marker whose tracked object is gone has no direction to point in: it hides itself.
#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/UpdateList.h"
#include "game/control/tagging/TagDistanceText.h"
#include "game/interface/tracking/WorldPointProjector.h"

namespace engine {
class Camera;
class GameObject;
class SpriteCamera;
class Transform;
}  // namespace engine
class RadialFillSprite;
class SetActiveWrapper;
class TaggableItem;
class TextSetter;

class TaggableUIMarker : public engine::Component, public UpdateList::ManualUpdateable {
public:
    // How a distance in world units (metres) is written.
    using DistanceReading = TagDistanceText::Reading;
    static DistanceReading ReadDistance(float distance) { return TagDistanceText::Read(distance); }
    // Where the ray from the screen centre through (x, y) leaves the rectangle of the half
    // extents; the point itself when it has no direction.
    static engine::Vector3 BorderPoint(float x, float y, float halfW, float halfH);
    static bool IsOutside(float x, float y, float halfW, float halfH);
    // The vertical squash of a point behind the camera, on its offset in camera axes: straight
    // behind keeps a quarter of the height. `facing` is the cosine between camera forward and
    // the direction to the point (at most 0 here).
    static float BehindHeightScale(float facing);
    // A world point relative to the interface camera (the screen centre).
    static engine::Vector3 OffsetFromScreenCentre(const engine::Vector3& interfacePoint);
    static engine::Vector3 OffsetFromScreenCentre(const engine::Vector3& interfacePoint, const engine::Camera* ui);

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    void SetUp(engine::Transform* objectToTrack, TaggableItem* item);
    TaggableItem* GetTaggableItem() const;
    void SetState(bool onEdge, bool fullyTagged);
    void SetHierarchyActive(int index);
    // The tracked object's point in interface space, whether it is behind the camera and its
    // distance from the player ship. Without a tracked object: the origin, behind, 0.
    engine::Vector3 GetPosition(bool& isBehind, float& distance) const;
    // The same through the mission's cameras found already (a tick finds them once).
    engine::Vector3 GetPosition(const engine::Camera* main, engine::Camera* ui, bool& isBehind, float& distance) const;
    void DoPulse() { m_onPulse.Invoke(); }
    void SetScannerOff() { m_onScannerOff.Invoke(); }
    engine::Event<>& OnPulse() { return m_onPulse; }
    engine::Event<>& OnScannerOff() { return m_onScannerOff; }
    engine::Event<>& OnSetUp() { return m_onSetUp; }

    // Puts the marker at an offset from the screen centre (its depth kept).
    void PlaceAt(const engine::Vector3& offset);
    void PlaceAt(const engine::Vector3& offset, const engine::Camera* ui);
    // Placed by a tick at least once since it was shown: only then does its position mean
    // anything to the screen-centre choice.
    bool HasBeenPlaced() const { return m_placed; }
    bool IsEdge() const { return m_isEdge; }
    bool IsShownFullyTagged() const { return m_isFullyTagged; }
    int GetCurrentToggleIndex() const { return m_currentToggleIndex; }
    // The distance text last shown, or null.
    ProcessedStringPtr GetDistanceText() const { return m_distanceShown; }

    // Authored.
    bool m_variesOnEdge = false;
    bool m_variesWhenTagged = false;
    engine::Handle<engine::GameObject> m_edgeMarkerHierarchy;
    engine::Handle<engine::GameObject> m_centreMarkerHierarchy;
    engine::Handle<engine::GameObject> m_fullyTaggedHierarchyCentre;
    engine::Handle<engine::GameObject> m_fullyTaggedHierarchyEdge;
    float m_edgeOffset = 10.0f;
    std::vector<engine::Handle<RadialFillSprite>> m_progressSprites;
    engine::Handle<TextSetter> m_textSetter;
    engine::Handle<TextSetter> m_distanceText;
    std::vector<engine::Handle<engine::GameObject>> m_toggleableHierarchies;
    engine::Handle<SetActiveWrapper> m_speakingHierarchy;

    // State.
    engine::Handle<engine::Transform> m_objectToTrack;
    engine::Handle<engine::Component> m_taggableItem;
    bool m_isEdge = false;
    bool m_isFullyTagged = false;
    int m_currentToggleIndex = -1;

private:
    void ShowDistance(float distance);
    static void SetActive(const engine::Handle<engine::GameObject>& object, bool active);

    // The interface camera's sprite toolkit, looked up again only when the camera changes or the
    // toolkit goes: the marker ticks every frame and the camera rarely changes.
    const engine::SpriteCamera* ToolkitOf(engine::Camera* ui);

    // m_taggableItem as the item it is, cast again only when the field names another component.
    mutable engine::Handle<engine::Component> m_itemCastFrom;
    mutable engine::Handle<TaggableItem> m_item;
    engine::Handle<engine::Camera> m_toolkitCamera;
    engine::Handle<engine::SpriteCamera> m_toolkit;
    TagDistanceText m_distanceDisplay;
    mutable WorldPointProjector::Memo m_projectionMemo;  // GetPosition is const
    ProcessedStringPtr m_distanceShown;
    ProcessedStringPtr m_labelShown;
    bool m_labelHidden = false;
    bool m_placed = false;
    engine::Event<> m_onPulse;
    engine::Event<> m_onScannerOff;
    engine::Event<> m_onSetUp;
};
