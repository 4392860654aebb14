/*
 * Formats content problems and routes them by mode, logged at once or stored for later, and counts
 * them in both. Identifier names are merely queued here, for a lookup after loading.
 */
#include "engine/content/ContentReport.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"

namespace engine {

// File "a.json", subject "Root" and field "m_x" give "a.json: Root m_x: message"; with subject and
// field empty it is "a.json: message".
std::string ContentReport::Line(const std::string& file, const std::string& subject, const std::string& field,
                                const std::string& message) {
    std::string line = file + ": ";
    line += subject;
    if (!field.empty()) {
        if (!subject.empty()) line += ' ';
        line += field;
    }
    if (!subject.empty() || !field.empty()) line += ": ";
    line += message;
    return line;
}

void ContentReport::Error(const std::string& line) {
    ++m_errorCount;
    if (m_mode == Mode::Log)
        Log::Error(line);
    else
        m_lines.push_back(line);
}

void ContentReport::NoteIdentifier(const IdentifierCatalogue& catalogue, const std::string& identifier,
                                   const std::string& file, const std::string& subject, const std::string& field) {
    // Only the content check has every asset loaded to look the name up in.
    if (m_mode != Mode::Collect || identifier.empty()) return;
    // The catalogue's name is kept as a pointer, so its text must outlive this report.
    m_identifierUses.push_back({catalogue.name, catalogue.holds, identifier, file, subject, field});
}

}  // namespace engine
