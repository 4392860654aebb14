// Names an object of a downloadable-content pack for the scene; the running game does nothing
// with it.
#pragma once

#include <string>

#include "engine/core/Component.h"

class SpawnObjectFromDLC : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::string m_dlcAssetBundle;
    std::string m_assetName;
};
