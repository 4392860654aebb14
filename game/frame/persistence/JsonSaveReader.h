// Reads a saved record from JSON text by the record's own list of saved members (see
// SaveFieldVisitor.h for the rules). The text is parsed when the reader is made; a text that is
// not JSON, or whose values do not fit the record, throws SaveFormatError.
#pragma once

#include <memory>
#include <string_view>

#include "game/frame/persistence/SaveFieldVisitor.h"

class JsonSaveReader final : public SaveFieldVisitor {
public:
    explicit JsonSaveReader(std::string_view text);
    ~JsonSaveReader() override;

    // The text was the literal null, or held nothing but blanks: there is no record to read.
    bool IsNullRecord() const;

    template <class Record>
    void ReadRecord(Record& record) {
        EnterRoot();
        record.VisitSaveFields(*this);
        LeaveRoot();
    }

    bool IsReading() const override { return true; }
    Presence Peek(const char* name) override;
    void Null(const char* name) override;

    void Value(const char* name, bool& v) override;
    void Value(const char* name, int32_t& v) override;
    void Value(const char* name, int64_t& v) override;
    void Value(const char* name, uint64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, SaveDateTime& v) override;

    Presence BeginObject(const char* name) override;
    void EndObject() override;
    Presence BeginArray(const char* name, size_t& size) override;
    void EndArray() override;
    Presence BeginMap(const char* name, size_t& size) override;
    void MapKey(std::string& key) override;
    void EndMap() override;

private:
    void EnterRoot();
    void LeaveRoot();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
