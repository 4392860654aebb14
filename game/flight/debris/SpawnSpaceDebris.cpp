/*
 * Turns a placed patch into debris when it starts: it moves under the current area's hierarchy,
 * works out a piece count and asks the scene's SpaceDebris to scatter the pieces. Without a
 * SpaceDebris in the scene the patch stays empty.
 */
#include "game/flight/debris/SpawnSpaceDebris.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/flight/SpaceDebris.h"
#include "game/flight/hyperspace/HyperspaceJumpServices.h"

VX_REGISTER_COMPONENT(SpawnSpaceDebris);

void SpawnSpaceDebris::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_validDebrisType", m_validDebrisType);
    engine::Field(v, "m_radius", m_radius);
    engine::Field(v, "m_numberOfObjects", m_numberOfObjects);
    engine::Field(v, "m_numberOfObjectsMax", m_numberOfObjectsMax);
}

// From 3 to 6 gives 3, 4 or 5; 3 with a maximum of 0, or of 2, gives 3.
int SpawnSpaceDebris::PieceCount(int numberOfObjects, int numberOfObjectsMax,
                                 const std::function<int(int, int)>& randomRange) {
    // A maximum not above the minimum leaves no range to draw from: the minimum it is.
    if (numberOfObjectsMax == 0 || numberOfObjectsMax <= numberOfObjects) return numberOfObjects;
    return randomRange ? randomRange(numberOfObjects, numberOfObjectsMax)
                       : engine::SharedRandom::Range(numberOfObjects, numberOfObjectsMax);
}

void SpawnSpaceDebris::Start() {
    // Keeps the world position, so the patch scatters around the place it was put. With no
    // hierarchy it keeps its present parent.
    if (engine::Transform* hierarchy = HyperspaceJumpServices::Get().GetCurrentSpawningHierarchy(false))
        GetTransform().SetParent(hierarchy, true);
    SpaceDebris* debris = SpaceDebris::Find();
    if (!debris) return;
    // The pieces become children of this object and so move and go with it.
    debris->SpawnDebris(&GetTransform(), GetTransform().GetPosition(), m_radius,
                        PieceCount(m_numberOfObjects, m_numberOfObjectsMax, nullptr), m_validDebrisType);
}
