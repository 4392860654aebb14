/*
 * Works the ship's radar as a repeating cycle: a pause, then a ring that spreads outward and
 * lights a blip for each object it passes. RegisterObject sorts the objects from near to far,
 * UpdateBlips pairs those within detection distance with blips by index, and DoUpdate sweeps over
 * the pairs. Once lit, a blip fades on its own in Tick. The comms station decides the rest: its
 * occupant's skill sets ranges and timings, and the scanner runs only while the station is
 * occupied and not hacked.
 */
#include "game/ship/comms/ShipProximityScanner.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/content/ComparableAsset.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/comms/ShipProximityScannerObject.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"
#include "game/ship/stations/StationCrewServices.h"

VX_REGISTER_COMPONENT(ShipProximityScanner);

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + t * (b - a); }
}  // namespace

// Used for new blips and for those going back to the pool. The old position may stay, because the
// first pulse on an unlit blip sets it anew.
void ShipProximityScannerBlip::Initialize() {
    m_pulsing = false;
    m_visible = false;
    m_associatedObject = nullptr;
}

void ShipProximityScannerBlip::SetAssociatedObject(ShipProximityScannerObject* object) { m_associatedObject = object; }

void ShipProximityScannerBlip::DoPulse(const engine::Vector3& localPosition, float visibleTime) {
    // A blip already lit keeps its place; only its fade starts again.
    if (!m_pulsing) {
        m_localPosition = localPosition;
        m_stalkHeight = std::fabs(localPosition.y);
        m_visible = true;
    }
    m_pulsing = true;
    m_pulseVisibleTime = m_pulseVisibleTimeMax = visibleTime;
}

void ShipProximityScannerBlip::Tick(float dt) {
    if (m_pulsing) {
        m_pulseVisibleTime -= dt;
        // Runs from 0 when freshly lit to 1 when gone: with 0.5 of 2 seconds left it is 0.75. The
        // clamp catches the last frame, where the time left drops below zero, and a zero fade time
        // gives 1 instead of a division by zero.
        m_gradientPosition =
            Clamp01(1.0f - (m_pulseVisibleTimeMax > 0.0f ? m_pulseVisibleTime / m_pulseVisibleTimeMax : 0.0f));
        if (m_pulseVisibleTime < 0.0f) {
            m_pulsing = false;
            m_visible = false;
        }
    }
    const ShipProximityScannerObject* object = m_associatedObject.Get();
    const bool above = m_localPosition.y >= 0.0f;
    m_stalkPointsDown = above;
    // Points at the name held by the object instead of copying it, and is refreshed every Tick; it
    // is null when there is no object. A height of exactly zero counts as above.
    m_spriteName = object ? &(above ? object->GetSpriteAbove() : object->GetSpriteBelow()) : nullptr;
}

void ShipProximityScanner::ProximityScannerValues::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxRadarRange", m_maxRadarRange);
    engine::Field(v, "m_detectionDistance", m_detectionDistance);
    engine::Field(v, "m_pingDelay", m_pingDelay);
    engine::Field(v, "m_pingSpreadTime", m_pingSpreadTime);
    engine::Field(v, "m_fadeDelay", m_fadeDelay);
}

void ShipProximityScanner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_activeHierarchy", m_activeHierarchy);
    engine::Field(v, "m_inactiveHierarchy", m_inactiveHierarchy);
    engine::Field(v, "m_alertBorder", m_alertBorder);
    engine::Field(v, "m_pingTransform", m_pingTransform);
    engine::Field(v, "m_enemiesIncoming", m_enemiesIncoming);
    engine::Field(v, "m_minSkillValues", m_minSkillValues);
    engine::Field(v, "m_maxSkillValues", m_maxSkillValues);
    engine::Field(v, "m_scannerSkill", m_scannerSkill);
    engine::Field(v, "m_commsStation", m_commsStation);
    engine::Field(v, "m_shipSystems", m_shipSystems);
    engine::Field(v, "m_radius", m_radius);
}

ShipProximityScanner* ShipProximityScanner::Find() { return engine::SceneSlot<ShipProximityScanner>::FindActive(); }

void ShipProximityScanner::Start() {
    Show(m_pingTransform, false);
    Show(m_activeHierarchy, false);
    Show(m_alertBorder, false);
    Show(m_inactiveHierarchy, true);
    // Set to true first because ShowIncoming returns early when nothing changes; this way the call
    // below really hides the object.
    m_incomingShown = true;
    ShowIncoming(false);
}

void ShipProximityScanner::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void ShipProximityScanner::ShowIncoming(bool shown) {
    if (shown == m_incomingShown) return;
    m_incomingShown = shown;
    Show(m_enemiesIncoming, shown);
}

// Without a ship this gives the origin, and ToShipLocal returns its input unchanged, so both act
// as if the ship sat unrotated at the origin.
engine::Vector3 ShipProximityScanner::ShipPosition() const {
    const ShipSystems* ship = m_shipSystems.Get();
    return ship ? ship->GetBaseTransform().GetPosition() : engine::Vector3{};
}

engine::Vector3 ShipProximityScanner::ToShipLocal(const engine::Vector3& world) const {
    const ShipSystems* ship = m_shipSystems.Get();
    return ship ? ship->GetBaseTransform().InverseTransformPoint(world) : world;
}

void ShipProximityScanner::RegisterObject(ShipProximityScannerObject* object) {
    if (!object) return;
    // Registering again only refreshes the order.
    if (std::find(m_objects.begin(), m_objects.end(), object) == m_objects.end()) m_objects.push_back(object);
    // Objects less than half a unit apart count as equally near. Comparing the distances with that
    // tolerance is not transitive, so the order goes by half-unit bands instead and a stable sort
    // keeps the registration order within a band.
    const engine::Vector3 ship = ShipPosition();
    // Distances 10.1 and 10.4 both fall in band 20 and keep their registration order, while 10.6
    // falls in band 21.
    const auto band = [&ship](const ShipProximityScannerObject* o) {
        return std::floor(engine::Vector3::Distance(o->GetPosition(), ship) * 2.0f);
    };
    // Each band is worked out once before sorting, so the comparison uses fixed keys.
    std::vector<std::pair<float, ShipProximityScannerObject*>> keyed;
    keyed.reserve(m_objects.size());
    for (ShipProximityScannerObject* o : m_objects) keyed.emplace_back(band(o), o);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) m_objects[i] = keyed[i].second;
}

// Keeps the order of the remaining objects and does nothing for one that is not listed. The
// updates use listed objects without a null check, so an object must be removed before it is
// destroyed.
void ShipProximityScanner::RemoveObject(ShipProximityScannerObject* object) {
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), object), m_objects.end());
}

void ShipProximityScanner::SetScannerEnabled(bool scannerEnabled, bool isHacked) {
    const bool enabled = scannerEnabled && !isHacked;
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    Show(m_activeHierarchy, enabled);
    Show(m_inactiveHierarchy, !enabled);
}

void ShipProximityScanner::SetBorderActive(bool active) {
    // Only a real change gets past here, so the crew line is spoken once when the border lights,
    // not for every hostile the ring touches.
    if (active == m_isBorderActive) return;
    m_isBorderActive = active;
    Show(m_alertBorder, active);
    const Station* comms = m_commsStation.Get();
    InteractiveItemUser* occupant = comms ? comms->GetOccupiedBy() : nullptr;
    if (active && occupant) {
        const bool android = CommsServices::Find().IsAndroidCampaign();
        comms->GetCrewServices().Say(
            occupant, android ? StationSpeechLine::FighterSpottedAndroid : StationSpeechLine::FighterSpotted, {});
    }
}

// The crew services are asked only when the occupant changes; a skill that changes while the same
// person stays seated is not picked up. An empty station or an unset skill gives 0, which selects
// the minimum values.
float ShipProximityScanner::SkillBoost() {
    const Station* comms = m_commsStation.Get();
    const InteractiveItemUser* occupant = comms ? comms->GetOccupiedBy() : nullptr;
    if (occupant != m_lastOccupiedBy) {
        m_lastOccupiedBy = occupant;
        m_lastSkill =
            occupant && m_scannerSkill ? comms->GetCrewServices().GetBoostForSkill(occupant, m_scannerSkill) : 0.0f;
    }
    return Clamp01(m_lastSkill);
}

// A boost of 0 gives the minimum set and 1 the maximum. For example, ping delays of 4 and 2
// seconds with a boost of 0.5 give 3.
ShipProximityScanner::ProximityScannerValues ShipProximityScanner::Values(float b) const {
    ProximityScannerValues v;
    v.m_maxRadarRange = Lerp(m_minSkillValues.m_maxRadarRange, m_maxSkillValues.m_maxRadarRange, b);
    v.m_detectionDistance = Lerp(m_minSkillValues.m_detectionDistance, m_maxSkillValues.m_detectionDistance, b);
    v.m_pingDelay = Lerp(m_minSkillValues.m_pingDelay, m_maxSkillValues.m_pingDelay, b);
    v.m_pingSpreadTime = Lerp(m_minSkillValues.m_pingSpreadTime, m_maxSkillValues.m_pingSpreadTime, b);
    v.m_fadeDelay = Lerp(m_minSkillValues.m_fadeDelay, m_maxSkillValues.m_fadeDelay, b);
    return v;
}

void ShipProximityScanner::UpdateBlips() {
    const float detection = Values(SkillBoost()).m_detectionDistance;
    const engine::Vector3 ship = ShipPosition();
    size_t walked = 0;
    // The walk ends at the first object out of range, so it relies on the near-to-far order that
    // RegisterObject leaves behind.
    while (walked < m_objects.size() && engine::Vector3::Distance(m_objects[walked]->GetPosition(), ship) < detection) {
        if (walked >= m_blips.size()) {
            std::unique_ptr<ShipProximityScannerBlip> blip;
            if (!m_pool.empty()) {
                blip = std::move(m_pool.back());
                m_pool.pop_back();
            } else {
                blip = std::make_unique<ShipProximityScannerBlip>();
            }
            blip->Initialize();
            m_blips.push_back(std::move(blip));
        }
        // Assigned again on every update because sorting or removal may have put another object at
        // this index.
        m_blips[walked]->SetAssociatedObject(m_objects[walked]);
        ++walked;
    }
    // Surplus blips are cleared before they are pooled, so none comes back lit or tied to an old
    // object.
    while (m_blips.size() > walked) {
        m_blips.back()->Initialize();
        m_pool.push_back(std::move(m_blips.back()));
        m_blips.pop_back();
    }
}

void ShipProximityScanner::Update() { DoUpdate(static_cast<float>(engine::Time::DeltaTime())); }

void ShipProximityScanner::DoUpdate(float dt) {
    const Station* comms = m_commsStation.Get();
    SetScannerEnabled(comms && comms->GetOccupiedBy(), comms && comms->IsDisabledByHack());
    CommsServices& services = CommsServices::Find();
    // Taken before the enabled check, so this call happens on every update, even with the scanner
    // off.
    const float incoming = services.TakeIncomingTime();

    if (!m_enabled) {
        ShowIncoming(false);
        services.SetEnemyScannerMarksOff();
    } else {
        // Looks at every registered object regardless of distance: a hostile beyond detection
        // range already suppresses the incoming warning, though the border waits until the ring
        // reaches one.
        const bool anyHostile = std::any_of(m_objects.begin(), m_objects.end(),
                                            [](const ShipProximityScannerObject* o) { return o->IsHostile(); });
        if (!anyHostile) {
            SetBorderActive(false);
            ShowIncoming(incoming < c_incomingWarningTime);
        } else {
            ShowIncoming(false);
        }
        UpdateBlips();

        const ProximityScannerValues v = Values(SkillBoost());
        // State 0 is the pause between pings and state 1 the spreading ring; both use m_time, so
        // it is zeroed at each switch.
        if (m_state == 0) {
            m_time += dt;
            if (m_time >= v.m_pingDelay) {
                m_time = 0.0f;
                m_state = 1;
                m_pingScale = 0.0f;
                Show(m_pingTransform, true);
            }
        } else if (m_time >= v.m_pingSpreadTime) {
            m_time = 0.0f;
            m_state = 0;
            Show(m_pingTransform, false);
        } else {
            const float range = v.m_maxRadarRange;
            const float spread = v.m_pingSpreadTime;
            const float newTime = std::max(m_time + dt, 0.0f);
            // Each frame covers the band between the old and new ring radius. With range 100,
            // spread 2, m_time 1.0 and dt 0.1, it runs from 50 to 55, so an object at 52 pulses
            // now. The frame that passes the spread time reaches out to the detection distance
            // instead.
            const float outer = newTime > spread ? v.m_detectionDistance : range * newTime / spread;
            const float inner = range * m_time / spread;
            const engine::Vector3 ship = ShipPosition();
            for (size_t i = 0; i < m_blips.size() && i < m_objects.size(); ++i) {
                ShipProximityScannerObject* object = m_objects[i];
                // Objects between the radar range and the detection distance count as sitting on
                // the rim, so the ring meets them at the end of its sweep.
                const float d = std::min(engine::Vector3::Distance(object->GetPosition(), ship), range);
                if (d < inner || d > outer) continue;
                object->DoScannerPulse();
                engine::Vector3 local = ToShipLocal(object->GetPosition());
                // Pulls far objects onto the rim while keeping their direction, so no blip lands
                // outside the display.
                if (local.Magnitude() > range) local = local.Normalized() * range;
                // Scales ship space to the display: with range 100 and radius 0.5, an object 50
                // units away lands 0.25 from the centre.
                m_blips[i]->DoPulse(range > 0.0f ? local / range * m_radius : engine::Vector3{}, v.m_fadeDelay);
                if (object->IsHostile()) SetBorderActive(true);
            }
            // Uses the time before this frame's step, so the drawn ring matches the inner edge of
            // the band and starts at zero size.
            m_pingScale = m_time / spread;
            if (engine::GameObject* ring = m_pingTransform.Get())
                ring->GetTransform().SetLocalScale({m_pingScale, m_pingScale, m_pingScale});
            m_time = newTime;
        }
    }
    // Outside the enabled branch, so blips already lit go on fading after the scanner turns off.
    for (const auto& blip : m_blips) blip->Tick(dt);
}
