// 16-bit PCM WAV files: whole files read and written (the game's sounds), and a writer that
// streams a long mix to disk and fills in the sizes when it closes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved

    size_t GetFrameCount() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// A file's sound data where it lies in the bytes the file was read into: 16-bit little-endian
// samples, interleaved. Valid while those bytes are.
struct WavSampleView {
    int sampleRate = 0;
    int channels = 0;
    const uint8_t* data = nullptr;
    size_t frameCount = 0;

    int16_t Sample(size_t frame, int channel) const {
        const uint8_t* p = data + 2 * (frame * static_cast<size_t>(channels) + static_cast<size_t>(channel));
        return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
    }
};

namespace WavFile {
// False with the reason for a file that is missing, not a WAV, or not 16-bit PCM (1 or 2 channels).
bool Read(const std::filesystem::path& path, WavData& out, std::string* error = nullptr);
// The same checks, reading the file into `bytes` and leaving the samples there: a caller that
// converts them at once skips the copy.
bool ReadInPlace(const std::filesystem::path& path, std::vector<uint8_t>& bytes, WavSampleView& out,
                 std::string* error = nullptr);
bool Write(const std::filesystem::path& path, const WavData& data, std::string* error = nullptr);
}  // namespace WavFile

class WavFileWriter {
public:
    WavFileWriter() = default;
    ~WavFileWriter() { Close(); }
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;

    bool Open(const std::filesystem::path& path, int sampleRate, int channels, std::string* error = nullptr);
    void Append(const int16_t* interleaved, size_t frames);
    // Writes the sizes; the file is complete after this (also done by the destructor).
    void Close();
    bool IsOpen() const { return m_out.is_open(); }

private:
    std::ofstream m_out;
    int m_sampleRate = 0;
    int m_channels = 0;
    uint32_t m_dataBytes = 0;
};

}  // namespace engine
