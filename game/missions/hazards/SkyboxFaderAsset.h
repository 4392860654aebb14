// A sky-fade contribution kept as design data, for scripts that tint the sky without owning a
// hazard. The asset owns the record for the content's life; the fader holds it only weakly.
#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "game/missions/hazards/HazardSkyServices.h"

class SkyboxFaderAsset : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    const std::shared_ptr<SkyFadeContribution>& GetData() const { return m_data; }

private:
    std::shared_ptr<SkyFadeContribution> m_data = std::make_shared<SkyFadeContribution>();
};
