/*
 * Reads and writes 16-bit PCM WAV data byte by byte in little-endian order, so the host's own byte
 * order doesn't matter. Reading walks the chunks and yields a view into the caller's bytes, which
 * Read then copies into samples. Writing goes through WavFileWriter: Open puts down a header with
 * no data size, Append adds samples and counts their bytes, and Close goes back to write the
 * header again with the true sizes.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <limits>

#include "engine/content/ContentFile.h"

namespace engine {

namespace {

// The top byte is cast first, because 128 or more shifted by 24 would not fit a signed int.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void PutU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void PutU16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}

// Always 44 bytes long, which lets Close write it over the first one without touching the samples.
// The RIFF size leaves out its own first 8 bytes, hence 36 plus the data. For stereo at 22050 Hz
// the byte rate is 88200 and a frame takes 4 bytes.
std::string Header(int sampleRate, int channels, uint32_t dataBytes) {
    std::string h = "RIFF";
    PutU32(h, 36 + dataBytes);
    h += "WAVEfmt ";
    PutU32(h, 16);
    PutU16(h, 1);  // PCM
    PutU16(h, static_cast<uint16_t>(channels));
    PutU32(h, static_cast<uint32_t>(sampleRate));
    PutU32(h, static_cast<uint32_t>(sampleRate * channels * 2));
    PutU16(h, static_cast<uint16_t>(channels * 2));
    PutU16(h, 16);
    h += "data";
    PutU32(h, dataBytes);
    return h;
}

// Always false, so a caller can report and return in one statement.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

// On success `out` points into `bytes`, so the caller must neither resize nor free them while
// using the view. On failure `out` may hold a format but no samples.
bool WavFile::ReadInPlace(const std::filesystem::path& path, std::vector<uint8_t>& bytes, WavSampleView& out,
                          std::string* error) {
    out = WavSampleView{};
    if (!ContentFile::ReadBytes(path, bytes)) return Fail(error, "cannot open " + path.string());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, path.string() + " is not a WAV file");
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = ReadU32(&bytes[at + 4]);
        const size_t body = at + 8;
        // Compared with what is left, not added to the offset, so a huge size cannot overflow; the
        // loop condition keeps the subtraction from going below zero.
        if (size > bytes.size() - body) return Fail(error, path.string() + ": a chunk runs past the end");
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            if (size < 16) return Fail(error, path.string() + ": short format chunk");
            const uint16_t format = ReadU16(&bytes[body]);
            out.channels = ReadU16(&bytes[body + 2]);
            out.sampleRate = static_cast<int>(ReadU32(&bytes[body + 4]));
            const uint16_t bits = ReadU16(&bytes[body + 14]);
            if (format != 1 || bits != 16 || out.channels < 1 || out.channels > 2 || out.sampleRate <= 0)
                return Fail(error, path.string() + ": only 16-bit PCM with 1 or 2 channels is read");
            haveFormat = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // The frame count divides by the channels, which are known only after a format chunk.
            if (!haveFormat) return Fail(error, path.string() + ": data before the format");
            out.data = &bytes[body];
            // An incomplete last frame is dropped: 10 bytes of stereo give 2 frames.
            out.frameCount = size / 2 / static_cast<size_t>(out.channels);
            return true;
        }
        // Chunks are padded to even length, so one of 5 bytes is followed by a pad byte to skip.
        at = body + size + (size & 1);
    }
    return Fail(error, path.string() + ": no sound data");
}

bool WavFile::Read(const std::filesystem::path& path, WavData& out, std::string* error) {
    std::vector<uint8_t> bytes;
    WavSampleView view;
    // `out` is left as it was when this fails.
    if (!ReadInPlace(path, bytes, view, error)) return false;
    out.channels = view.channels;
    out.sampleRate = view.sampleRate;
    out.samples.resize(view.frameCount * static_cast<size_t>(view.channels));
    for (size_t f = 0; f < view.frameCount; ++f)
        for (int c = 0; c < view.channels; ++c)
            out.samples[f * static_cast<size_t>(view.channels) + static_cast<size_t>(c)] = view.Sample(f, c);
    return true;
}

bool WavFile::Write(const std::filesystem::path& path, const WavData& data, std::string* error) {
    WavFileWriter writer;
    if (!writer.Open(path, data.sampleRate, data.channels, error)) return false;
    writer.Append(data.samples.data(), data.GetFrameCount());
    writer.Close();
    return true;
}

bool WavFileWriter::Open(const std::filesystem::path& path, int sampleRate, int channels, std::string* error) {
    // Finishes a file still open, and must come before the fields change, since its header is
    // built from them.
    Close();
    m_out.open(path, std::ios::binary | std::ios::trunc);
    if (!m_out) return Fail(error, "cannot write " + path.string());
    m_channels = channels;
    m_dataBytes = 0;
    const std::string header = Header(sampleRate, channels, 0);
    m_out.write(header.data(), static_cast<std::streamsize>(header.size()));
    m_sampleRate = sampleRate;
    return true;
}

// Takes the whole block or nothing, so the file holds only full frames and the byte count matches
// what was passed to the stream.
void WavFileWriter::Append(const int16_t* interleaved, size_t frames) {
    if (!m_out.is_open() || frames == 0) return;
    const size_t bytes = frames * static_cast<size_t>(m_channels) * 2;
    // A RIFF file cannot hold more than 4 GB; a mix that long stops growing.
    if (bytes > std::numeric_limits<uint32_t>::max() - 36 - m_dataBytes) return;
    std::string block;
    block.reserve(bytes);
    for (size_t i = 0; i < frames * static_cast<size_t>(m_channels); ++i)
        PutU16(block, static_cast<uint16_t>(interleaved[i]));
    m_out.write(block.data(), static_cast<std::streamsize>(block.size()));
    // Never passes the 32-bit maximum less 36, so neither the subtraction above nor the header's
    // RIFF size can wrap.
    m_dataBytes += static_cast<uint32_t>(bytes);
}

// May be called repeatedly; once the file is closed it does nothing. Until then the header on disk
// gives a data size of 0.
void WavFileWriter::Close() {
    if (!m_out.is_open()) return;
    const std::string header = Header(m_sampleRate, m_channels, m_dataBytes);
    m_out.seekp(0);
    m_out.write(header.data(), static_cast<std::streamsize>(header.size()));
    m_out.close();
}

}  // namespace engine
