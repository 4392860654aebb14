// Spreads many children over several empty parent nodes under its own object, in turn, so that
// no single node carries them all.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ParentTransformSplitter : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Puts t under the next parent node in turn; the nodes, "Parent (0)" onwards, are made on
    // the first call.
    void SetChild(engine::Transform* t);

private:
    void CreateParents();

    int32_t m_numberOfParents = 1;  // at least 1
    bool m_initialized = false;
    int32_t m_currentParent = 0;
    std::vector<engine::Handle<engine::GameObject>> m_parents;
};
