// Marks a body drawn in an area's skybox with the map's environmental body and the area it
// belongs to, so the body seen in the sky can be matched to the sector map's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AreaEnvironmentalBody;
class AreaInformation;

class SkyboxEnvironmentalBodyLocator : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    AreaEnvironmentalBody* GetRelatedBody() const { return m_relatedBody; }
    AreaInformation* GetAreaInformation() const { return m_areaInformation.Get(); }

    AreaEnvironmentalBody* m_relatedBody = nullptr;
    engine::Handle<AreaInformation> m_areaInformation;
};
