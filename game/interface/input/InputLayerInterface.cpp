/*
 * Keeps one counter per configured layer and one per collider, and switches a thing on exactly
 * when its counter is zero. Layer requests change only m_layerStates, and Update later writes the
 * outcome to the cameras, so several requests in one frame end in a single switch. Collider
 * requests call SetEnabled within the same call. The layer map is filled late from m_inputLayers,
 * so the paths that change or apply the counts call GetLayerStates first.
 */
#include "game/interface/input/InputLayerInterface.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(InputLayerInterface);

void InputLayerInterface::InputLayer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "LayerID", LayerID);
    engine::Field(v, "UICamera", UICamera);
}

void InputLayerInterface::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_debug", m_debug);
    engine::Field(v, "m_inputLayers", m_inputLayers);
}

// Replacing the list also drops the counts: requests still open are forgotten and the new layers
// start at 0.
void InputLayerInterface::SetInputLayers(std::vector<InputLayer> layers) {
    m_inputLayers = std::move(layers);
    m_layerStates.clear();
    // Without this reset GetLayerStates would keep returning the emptied map and each id would be
    // reported as unknown.
    m_layerStatesBuilt = false;
}

const std::map<std::string, int32_t>& InputLayerInterface::GetLayerStates() {
    if (!m_layerStatesBuilt) {
        m_layerStatesBuilt = true;
        for (const InputLayer& layer : m_inputLayers) {
            // emplace leaves an existing key alone, so a repeated id adds no second counter.
            // LayerForID stops at the first match too, so both agree on the entry in use.
            if (!m_layerStates.emplace(layer.LayerID, 0).second)
                DebugLogWrapper::LogError("[InputLayerInterface] Input layer \"" + layer.LayerID +
                                              "\" is configured twice; the first one is used",
                                          this);
        }
    }
    return m_layerStates;
}

std::vector<std::string> InputLayerInterface::GetLayerIDs() const {
    std::vector<std::string> ids;
    for (const InputLayer& layer : m_inputLayers) ids.push_back(layer.LayerID);
    return ids;
}

const InputLayerInterface::InputLayer* InputLayerInterface::LayerForID(const std::string& id) const {
    for (const InputLayer& layer : m_inputLayers)
        if (layer.LayerID == id) return &layer;
    return nullptr;
}

bool InputLayerInterface::ChangeLayer(const std::string& layerId, int delta) {
    GetLayerStates();
    auto it = m_layerStates.find(layerId);
    if (it == m_layerStates.end()) {
        DebugLogWrapper::LogError("[InputLayerInterface] No input layer \"" + layerId + "\"", this);
        return false;
    }
    // A surplus enable at 0 gives max(0, -1) = 0, so the next disable still reaches 1 and takes
    // effect.
    it->second = std::max(0, it->second + delta);
    return true;
}

void InputLayerInterface::LogLayers() {
    if (!m_debug) return;
    std::string line = "[InputLayerInterface] Layers:";
    for (const auto& [id, count] : m_layerStates) line += " " + id + "=" + std::to_string(count);
    DebugLogWrapper::Log(line, this);
}

void InputLayerInterface::DisableLayerInput(const std::string& layerId) {
    if (ChangeLayer(layerId, +1)) LogLayers();
}

void InputLayerInterface::EnableLayerInput(const std::string& layerId) {
    if (ChangeLayer(layerId, -1)) LogLayers();
}

void InputLayerInterface::DisableAllLayers() {
    GetLayerStates();
    for (auto& [id, count] : m_layerStates) ++count;
    LogLayers();
}

void InputLayerInterface::EnableAllLayers() {
    GetLayerStates();
    // Takes one request off each layer, not all of them: counts of 2 and 0 become 1 and 0, and the
    // first layer stays off.
    for (auto& [id, count] : m_layerStates) count = std::max(0, count - 1);
    LogLayers();
}

void InputLayerInterface::DisableCollider(engine::Collider& collider, bool debug) {
    int32_t& count = m_disabledColliders[engine::Handle<engine::Collider>(&collider)];
    ++count;
    collider.SetEnabled(count == 0);
    if (debug)
        DebugLogWrapper::Log("[InputLayerInterface] Collider disabled, count " + std::to_string(count),
                             &collider.GetGameObject());
}

void InputLayerInterface::EnableCollider(engine::Collider& collider, bool debug) {
    // operator[] enters an unseen collider at 0, so enabling one that was never disabled here
    // still switches it on.
    int32_t& count = m_disabledColliders[engine::Handle<engine::Collider>(&collider)];
    count = std::max(0, count - 1);
    collider.SetEnabled(count == 0);
    if (debug)
        DebugLogWrapper::Log("[InputLayerInterface] Collider enabled, count " + std::to_string(count),
                             &collider.GetGameObject());
}

int32_t InputLayerInterface::GetColliderCount(const engine::Collider& collider) const {
    // The const_cast only builds the key. Using find keeps a query from adding an entry.
    auto it = m_disabledColliders.find(engine::Handle<engine::Collider>(const_cast<engine::Collider*>(&collider)));
    return it == m_disabledColliders.end() ? 0 : it->second;
}

void InputLayerInterface::Update() {
    GetLayerStates();
    // Written each frame, not just on a change, so a camera switched by other code returns to what
    // its count says.
    for (const auto& [id, count] : m_layerStates)
        if (const InputLayer* layer = LayerForID(id))
            if (engine::Component* camera = layer->UICamera.Get()) camera->SetEnabled(count == 0);
}
