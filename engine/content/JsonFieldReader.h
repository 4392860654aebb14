// Reads a type's fields (FieldVisitor) from a JSON object, strictly: a key no field asks for, a
// value of the wrong kind or out of range is an error line naming the file and the field path,
// and that field keeps its value. References and asset values are handed to FieldLinks, which
// knows what they mean where the JSON came from (content paths, or live objects for a copy).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace engine {

class ContentReport;

struct FieldLocation {
    std::string file;
    std::string subject;  // "Root/Child [UpdateList]", empty for an asset's own fields
    std::string field;    // "m_steps[2].m_name"
};

class FieldLinks {
public:
    virtual ~FieldLinks() = default;
    // A reference value other than null; set now or later through `slot`.
    virtual void Reference(const nlohmann::json& value, const ReferenceSlot& slot, const FieldLocation& where) = 0;
    // An asset value other than null; false (error reported) leaves the field as it was.
    virtual bool AssetValue(const nlohmann::json& value, const std::type_info& expected, const FieldLocation& where,
                            Asset*& out) = 0;
};

class JsonFieldReader final : public FieldVisitor {
public:
    // `fields` must outlive the reader; null reads as an empty object.
    JsonFieldReader(const nlohmann::json& fields, std::string file, std::string subject, ContentReport& report,
                    FieldLinks& links);
    ~JsonFieldReader() override;

    // A key of this object that the caller handles itself (not an unknown field).
    void MarkKnown(const std::string& key);
    // Reports the keys of the object no field asked for; call after visiting.
    void Finish();

    void Value(const char* name, bool& v) override;
    void Value(const char* name, int32_t& v) override;
    void Value(const char* name, int64_t& v) override;
    void IntegerValue(const char* name, int64_t& v, int64_t min, int64_t max) override;
    void Value(const char* name, uint64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void IdentifierValue(const char* name, std::string& v, const IdentifierCatalogue& catalogue) override;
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
    struct Frame {
        Frame(const nlohmann::json* value, std::string fieldPath) : node(value), path(std::move(fieldPath)) {}
        const nlohmann::json* node;
        std::string path;
        size_t nextElement = 0;  // arrays
        // Objects: the values of its keys that were read (the key's own place in the object, so a
        // mark is a pointer, not a copy of the key).
        std::vector<const nlohmann::json*> seen;
    };

    // The value for `name` in the current object (or the next element of the current array),
    // nullptr when absent; `path` receives the field path.
    const nlohmann::json* Take(const char* name, std::string& path);
    void Fail(const std::string& path, const std::string& message);
    FieldLocation Where(const std::string& path) const;
    void ReportUnknownKeys(Frame& frame);
    bool ReadFloats(const nlohmann::json& value, float* out, size_t count, const std::string& path,
                    const char* expectation);

    std::string m_file;
    std::string m_subject;
    ContentReport& m_report;
    FieldLinks& m_links;
    std::vector<Frame> m_frames;
};

}  // namespace engine
