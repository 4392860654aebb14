// A walking agent on the navigation meshes of its agent type: a character's surrogate, enabled
// around each move. Enabling puts it on the mesh nearest its transform (within the mesh's search
// extents), or leaves it where it stood when nothing moved it meanwhile; Move slides it along the
// floor and answers how far it really went (a wall or a closed door stops it short); Warp places
// it. The agent's transform follows its position. Disabled, it is on no mesh.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavMeshSurface;

class NavMeshAgent final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    int32_t GetAgentTypeID() const { return m_agentTypeID; }
    void SetAgentTypeID(int32_t id) { m_agentTypeID = id; }
    int32_t GetAreaMask() const { return m_areaMask; }
    void SetAreaMask(int32_t mask) { m_areaMask = mask; }

    // The distance moved by `delta` (its horizontal part) along the floor; 0 when disabled or
    // off every mesh.
    float Move(const Vector3& delta);
    // Onto the nearest mesh point near `position`; false (transform left at `position`, agent off
    // the mesh) when no mesh is near. Works disabled too: the next enable starts there.
    bool Warp(const Vector3& position);
    // Where the agent stands (its transform's position while off the mesh).
    Vector3 GetPosition() const;
    bool IsOnNavMesh() const;
    NavMeshSurface* GetSurface() const { return m_surface.Get(); }

private:
    bool PlaceNear(const Vector3& position);

    int32_t m_agentTypeID = 0;
    int32_t m_areaMask = -1;
    Handle<NavMeshSurface> m_surface;
    uint64_t m_meshSerial = 0;
    NavMesh::PolygonRef m_polygon = 0;
    Vector3 m_position;
};

}  // namespace engine
