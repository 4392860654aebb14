// A colour gradient kept as its own design-data asset, so that shields, scanner pulses and panels
// share one authored ramp. The two variants differ only in how designers author their colours:
// high-dynamic-range channels (above 1) or ordinary ones.
#pragma once

#include "engine/content/Asset.h"
#include "game/frame/util/ColorGradient.h"

class ReusableGradient : public engine::Asset {
public:
    virtual const ColorGradient& GetGradient() const = 0;
};

class ReusableGradientHDR final : public ReusableGradient {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    const ColorGradient& GetGradient() const override { return m_gradient; }

private:
    ColorGradient m_gradient;
};

class ReusableGradientStandard final : public ReusableGradient {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    const ColorGradient& GetGradient() const override { return m_gradient; }

private:
    ColorGradient m_gradient;
};
