// One shared copy of each material for many renderers, keyed by the material's name (so two source
// materials of one name share a copy): code that changes the copy (a livery, room lights, hull
// plates) changes every renderer drawing it, and batching stays intact. Fixed pairs authored on the
// holder map an input name to a chosen material.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class SharedMaterialHolder : public engine::Component {
public:
    struct FixedMaterialSet {
        engine::Material* m_materialIn = nullptr;
        engine::Material* m_materialOut = nullptr;
        void VisitFields(engine::FieldVisitor& v);
    };

    SharedMaterialHolder();
    ~SharedMaterialHolder() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // The shared copy for the input's name, made on the first ask; nullptr for no input.
    engine::Material* GetFor(const engine::Material* inMat);
    size_t GetCachedCount() const { return m_cachedMaterials.size(); }

    std::vector<FixedMaterialSet> m_fixedMats;

private:
    bool m_hasInitialised = false;
    std::map<std::string, engine::Handle<engine::Material>> m_cachedMaterials;
    // The copies this holder made (fixed outputs are content and not owned).
    std::vector<std::unique_ptr<engine::Material>> m_ownedCopies;
};

// Puts a holder's shared copies on the renderers of its object and below (a placed model's too)
// once, at start, with a "_FlashAddition" of zero in each renderer's property block, so flash
// managers can write into it later.
class MaterialFromSharedHolder : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Apply();

    engine::Handle<SharedMaterialHolder> m_sharedMaterialHolder;

private:
    bool m_initialised = false;
};
