// Settings of the editor's mesh-cluster tool: the world axis it sorts meshes along, and whether
// the order is reversed. Nothing in play.
#pragma once

#include <array>
#include <cstdint>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

class MeshClusterGenerator : public engine::Component {
public:
    enum class Axis : int32_t { x = 0, y = 1, z = 2 };

    void VisitFields(engine::FieldVisitor& v) override;

    Axis GetSortingWorldAxis() const { return m_sortingWorldAxis; }
    bool GetReverseSortOrder() const { return m_reverseSortOrder; }

private:
    Axis m_sortingWorldAxis = Axis::y;
    bool m_reverseSortOrder = false;
};

template <>
struct engine::EnumNames<MeshClusterGenerator::Axis> {
    static constexpr std::array<const char*, 3> names{"x", "y", "z"};
};
