#include "engine/sprites/PngImage.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

// The decoder's functions stay private to this file, so another user of the same library cannot
// clash with them.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/content/AssetFileLoaders.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"
#include "engine/render/Texture.h"

namespace engine {

std::optional<std::pair<int64_t, int64_t>> PngImage::ReadSize(std::span<const uint8_t> bytes) {
    static constexpr std::array<uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::array<uint8_t, 4> header{'I', 'H', 'D', 'R'};
    if (bytes.size() < 24 || !std::equal(signature.begin(), signature.end(), bytes.begin()) ||
        !std::equal(header.begin(), header.end(), bytes.begin() + 12))
        return std::nullopt;
    const auto big = [&bytes](size_t at) {
        return (int64_t{bytes[at]} << 24) | (int64_t{bytes[at + 1]} << 16) | (int64_t{bytes[at + 2]} << 8) |
               int64_t{bytes[at + 3]};
    };
    return std::make_pair(big(16), big(20));
}

std::optional<std::vector<uint8_t>> PngImage::ReadFile(const std::filesystem::path& file, std::string* error) {
    // A folder (or a device) opens as a stream and throws once read: take regular files only.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = std::filesystem::exists(file, ec) ? "is not a regular file" : "cannot be read";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    try {
        if (!ContentFile::ReadBytes(file, bytes)) {
            if (error) *error = "cannot be read";
            return std::nullopt;
        }
    } catch (const std::exception&) {
        if (error) *error = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

std::optional<PngImage> PngImage::Load(const std::filesystem::path& file, std::string* error) {
    std::optional<std::vector<uint8_t>> bytes = ReadFile(file, error);
    if (!bytes) return std::nullopt;
    return Decode(*bytes, error);
}

namespace {

// The checksum every PNG chunk ends with (CRC-32, the polynomial PNG and zlib share).
uint32_t ChunkCrc(std::span<const uint8_t> bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

std::string Unreadable(const std::string& reason) { return "is not a readable PNG image (" + reason + ")"; }

}  // namespace

std::optional<std::pair<int32_t, int32_t>> PngImage::Inspect(std::span<const uint8_t> bytes, std::string* error) {
    const auto fail = [error](const std::string& reason) -> std::optional<std::pair<int32_t, int32_t>> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return fail("is empty or too large");
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels))
        return fail(Unreadable(stbi_failure_reason()));
    bool imageData = false, end = false;
    for (size_t at = 8; !end;) {
        if (bytes.size() - at < 12) return fail(Unreadable("cut off"));
        const size_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) return fail(Unreadable("cut off"));
        const std::span<const uint8_t> typeAndData = bytes.subspan(at + 4, 4 + length);
        if (ChunkCrc(typeAndData) != BigEndian32(bytes, at + 8 + length)) return fail(Unreadable("bad CRC"));
        const std::string type(typeAndData.begin(), typeAndData.begin() + 4);
        imageData = imageData || type == "IDAT";
        end = type == "IEND";
        at += 12 + length;
    }
    if (!imageData) return fail(Unreadable("no image data"));
    return std::make_pair(static_cast<int32_t>(width), static_cast<int32_t>(height));
}

std::optional<PngImage> PngImage::Decode(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        if (error) *error = "is empty or too large";
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        if (error) *error = Unreadable(stbi_failure_reason());
        return std::nullopt;
    }
    PngImage image;
    image.m_width = width;
    image.m_height = height;
    image.m_pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

PngImage PngImage::FromPixels(int32_t width, int32_t height, std::vector<uint8_t> pixels) {
    PngImage image;
    image.m_width = width > 0 ? width : 0;
    image.m_height = height > 0 ? height : 0;
    image.m_pixels = std::move(pixels);
    image.m_pixels.resize(static_cast<size_t>(image.m_width) * static_cast<size_t>(image.m_height) * 4);
    return image;
}

std::array<uint8_t, 4> PngImage::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2], m_pixels[at + 3]};
}

namespace {

// Keeps the file's bytes until the texture's pixels are first asked for.
class PngPixelDecoder final : public TexturePixelDecoder {
public:
    explicit PngPixelDecoder(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    std::vector<uint8_t> Decode(std::string& error) const override {
        std::optional<PngImage> image = PngImage::Decode(m_bytes, &error);
        return image ? image->GetPixels() : std::vector<uint8_t>();
    }

private:
    std::vector<uint8_t> m_bytes;
};

// A picture under textures/ is a texture asset named after its file. Its pixels decode when first
// used; the content check decodes them at once, so a picture that only fails in the decoder still
// shows there.
std::unique_ptr<Asset> ReadTextureFile(const std::filesystem::path& file, const std::string& path,
                                       ContentReport& report) {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = PngImage::ReadFile(file, &error);
    std::optional<std::pair<int32_t, int32_t>> size;
    if (bytes) size = PngImage::Inspect(*bytes, &error);
    std::optional<PngImage> image;
    if (size && report.IsChecking()) image = PngImage::Decode(*bytes, &error);
    if (!size || (report.IsChecking() && !image)) {
        report.Error(path, "", "", error);
        return nullptr;
    }
    auto texture = std::make_unique<Texture>();
    if (image)
        texture->SetPixels(image->GetWidth(), image->GetHeight(), image->GetPixels());
    else
        texture->SetDeferredPixels(size->first, size->second, std::make_unique<PngPixelDecoder>(std::move(*bytes)));
    texture->SetName(std::filesystem::path(path).stem().string());
    texture->SetContentPath(path);
    if (Texture::IsTilingPath(path)) texture->SetWrapMode(TextureWrapMode::Repeat);
    texture->OnLoaded();
    return texture;
}

}  // namespace

VX_REGISTER_ASSET_FILE(".png", ReadTextureFile);

}  // namespace engine
