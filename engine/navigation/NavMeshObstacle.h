// Closes the floor under an upright box (centre and size in its object's space, turned with the
// object about y) while enabled: an internal door's obstacle, on exactly while the door is
// locked. Paths, samples and agents then treat the polygons under it as gone; they open again
// when it is disabled.
//
// Why polygon flags and not tile-cache carving: carving needs a tiled, compressed mesh rebuilt
// around the obstacle at run time, changes polygon references under walking agents, and lands a
// frame later; flags switch at once, keep every reference valid and cost nothing per frame.
// The cut is exact because the mesh is built with a cut volume at each door (NavMeshSource), so
// the doorway is polygons of its own; without one, every polygon reaching into the box closes.
// The box is taken where it stands when enabled: moving an enabled obstacle changes nothing.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavMeshSurface;

class NavMeshObstacle final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    const Vector3& GetCenter() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    const Vector3& GetSize() const { return m_size; }
    void SetSize(const Vector3& size) { m_size = size; }

    // Polygons it closes now, over every mesh.
    int GetClosedPolygonCount() const;

private:
    friend class NavigationWorld;
    void CloseOn(NavMeshSurface& surface);
    void LiftFrom(NavMeshSurface& surface);
    void LiftAll();

    struct Closed {
        Handle<NavMeshSurface> surface;
        uint64_t meshSerial = 0;
        std::vector<NavMesh::PolygonRef> polygons;
    };

    Vector3 m_center;
    Vector3 m_size{1.0f, 1.0f, 1.0f};
    std::vector<Closed> m_closed;
};

}  // namespace engine
