// Switches whole input layers and single colliders off and on by counted requests: every caller
// that disables something enables it again, and it works again only once the last request is
// gone. A layer is one of the 2D toolkit's interface cameras, switched each frame; a collider is
// switched at once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "game/interface/popups/InputLockServices.h"
#include "game/frame/core/Singleton.h"

class InputLayerInterface : public OstervaineCommon::Singleton<InputLayerInterface>, public InputLockServices {
public:
    struct InputLayer {
        std::string LayerID;
        // The toolkit's interface camera component through which the layer's widgets get touches.
        engine::Handle<engine::Component> UICamera;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // A layer id that is not configured is logged as an error and changes nothing.
    void DisableLayerInput(const std::string& layerId) override;
    void EnableLayerInput(const std::string& layerId) override;
    void DisableAllLayers();
    void EnableAllLayers();
    void DisableCollider(engine::Collider& collider, bool debug = false) override;
    void EnableCollider(engine::Collider& collider, bool debug = false) override;

    // The id-to-count map, built on first use.
    const std::map<std::string, int32_t>& GetLayerStates();
    std::vector<std::string> GetLayerIDs() const;
    const InputLayer* LayerForID(const std::string& id) const;
    // 0 for a collider never named.
    int32_t GetColliderCount(const engine::Collider& collider) const;

    void SetInputLayers(std::vector<InputLayer> layers);
    void SetDebug(bool debug) { m_debug = debug; }

private:
    bool ChangeLayer(const std::string& layerId, int delta);
    void LogLayers();

    bool m_debug = false;
    std::vector<InputLayer> m_inputLayers;
    std::map<std::string, int32_t> m_layerStates;
    bool m_layerStatesBuilt = false;
    std::unordered_map<engine::Handle<engine::Collider>, int32_t> m_disabledColliders;
};
