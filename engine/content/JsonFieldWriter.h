// Writes a type's fields (FieldVisitor) into a JSON object, for copying live objects: values as
// content writes them, and references and assets as the identity of the live object they point
// at ({"instance": [slot, generation]}), so the copy can tell its own targets from outside ones.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace engine {

class Object;

class JsonFieldWriter final : public FieldVisitor {
public:
    JsonFieldWriter();
    ~JsonFieldWriter() override;

    // The fields written so far (an object).
    const nlohmann::json& GetResult() const;

    // The identity token written for a live object, and the object it names (nullptr once gone).
    static nlohmann::json IdentityOf(const Object& object);
    static Object* FromIdentity(const nlohmann::json& token);

    void Value(const char* name, bool& v) override;
    void Value(const char* name, int32_t& v) override;
    void Value(const char* name, int64_t& v) override;
    void Value(const char* name, uint64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, Vector2& v) override;
    void Value(const char* name, Vector3& v) override;
    void Value(const char* name, Vector4& v) override;
    void Value(const char* name, Quaternion& v) override;
    void Value(const char* name, Color& v) override;
    void Value(const char* name, Rect& v) override;
    void EnumValue(const char* name, int32_t& v, const char* const* names, size_t nameCount) override;
    void Reference(const char* name, const ReferenceSlot& slot) override;
    void AssetReference(const char* name, Asset*& asset, const std::type_info& expected) override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    bool BeginArray(const char* name, size_t& size) override;
    void EndArray() override;

private:
    // Places `value` under `name` in the open object, or at the end of the open array.
    nlohmann::json& Put(const char* name, nlohmann::json value);

    std::unique_ptr<nlohmann::json> m_root;
    std::vector<nlohmann::json*> m_open;
};

}  // namespace engine
