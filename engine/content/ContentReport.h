// Where content problems go while loading: one line per problem, "file: subject field: what is
// wrong". Normal loading logs each line as an error; the content check collects them instead.
// Counts what it received, so a caller can tell whether its own load went wrong.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Asset;
struct IdentifierCatalogue;

class ContentReport {
public:
    // A field's identifier name, checked once everything is loaded (Collect mode only).
    struct IdentifierUse {
        const char* catalogueName;
        bool (*holds)(const Asset& asset);
        std::string identifier;
        std::string file;
        std::string subject;
        std::string field;
    };

    enum class Mode { Log, Collect };

    explicit ContentReport(Mode mode) : m_mode(mode) {}

    // `subject` names the object or component ("Root/Child [UpdateList]"), `field` the field path
    // ("m_steps[2].m_name"); either may be empty.
    static std::string Line(const std::string& file, const std::string& subject, const std::string& field,
                            const std::string& message);

    void Error(const std::string& line);
    void Error(const std::string& file, const std::string& subject, const std::string& field,
               const std::string& message) {
        Error(Line(file, subject, field, message));
    }

    void NoteIdentifier(const IdentifierCatalogue& catalogue, const std::string& identifier, const std::string& file,
                        const std::string& subject, const std::string& field);
    const std::vector<IdentifierUse>& GetIdentifierUses() const { return m_identifierUses; }

    // The content check reads every file in full; play may leave what it can for first use (a
    // picture's pixels), once the file has passed the cheaper checks.
    bool IsChecking() const { return m_mode == Mode::Collect; }

    size_t GetErrorCount() const { return m_errorCount; }
    // Collected lines (Collect mode only).
    const std::vector<std::string>& GetLines() const { return m_lines; }

private:
    Mode m_mode;
    size_t m_errorCount = 0;
    std::vector<std::string> m_lines;
    std::vector<IdentifierUse> m_identifierUses;
};

}  // namespace engine
