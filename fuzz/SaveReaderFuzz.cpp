// The save readers on any bytes: a text each record reads must write out to a text that reads
// back and writes out to the same bytes; anything else is refused with SaveFormatError.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "fuzz/FuzzSupport.h"
#include "game/frame/import/BrastovaneSaveData.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataPreview.h"
#include "game/frame/persistence/SystemData.h"

namespace {

// False when the text does not read as the record.
template <class Record>
bool Read(Record& record, std::string_view text) {
    try {
        JsonSaveReader reader(text);
        reader.ReadRecord(record);
        return true;
    } catch (const SaveFormatError&) {
        return false;
    }
}

template <class Record>
void CheckRoundTrip(std::string_view input, const char* what) {
    Record first;
    if (!Read(first, input)) return;
    std::string written = JsonSaveWriter::Write(first);
    Record second;
    FUZZ_CHECK(Read(second, written), what);
    FUZZ_CHECK(JsonSaveWriter::Write(second) == written, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Runtime* runtime = [] {
        fuzz::QuietLog();
        return new engine::Runtime();
    }();
    (void)runtime;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip<SaveData>(input, "campaign record");
    CheckRoundTrip<SystemData>(input, "system record");
    CheckRoundTrip<SaveDataPreview>(input, "slot preview record");
    CheckRoundTrip<BrastovaneSaveData>(input, "earlier game's record");
    return 0;
}
