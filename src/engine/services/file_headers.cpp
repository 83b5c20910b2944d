/*
 * Reads a short, fixed-size head of a file and picks numbers out of it at known offsets. Since the
 * head is zero-padded, a missing or short file needs no error path of its own: it fails the
 * signature checks or yields zeros.
 */
#include "engine/services/file_headers.h"

#include <array>
#include <fstream>
#include <string>

namespace parvola {
namespace {

/// The file's first bytes, padded with zeros.
std::string headOf(const std::filesystem::path& file, std::streamsize length) {
    std::string head(length, '\0');
    std::ifstream{file, std::ios::binary}.read(head.data(), length);
    return head;
}

long bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    long value = 0;
    for (const unsigned char byte : bytes.substr(offset, length)) value = value << 8 | byte;
    return value;
}

}  // namespace

std::optional<PngHeader> headerOfPng(const std::filesystem::path& file) {
    constexpr std::size_t kHeadLength = 256;  // the chunks before the pixels, as our resource build writes them
    constexpr std::size_t kColorTypeAt = 25;
    constexpr long kPalette = 3;
    constexpr std::size_t kFirstChunkAfterHeader = 33;

    const std::string head = headOf(file, kHeadLength);
    PngHeader header{.pixels = {bigEndian(head, 16, 4), bigEndian(head, 20, 4)}};
    if (!head.starts_with("\x89PNG") || head.substr(12, 4) != "IHDR" || !header.pixels.hasArea()) return std::nullopt;
    if (bigEndian(head, kColorTypeAt, 1) != kPalette) return header;

    std::optional<Color> entry;
    for (std::size_t at = kFirstChunkAfterHeader; at + 8 <= head.size();) {
        const auto length = static_cast<std::size_t>(bigEndian(head, at, 4));
        const std::string_view type = std::string_view{head}.substr(at + 4, 4);
        const std::string_view data = std::string_view{head}.substr(at + 8, length);
        // A chunk that runs past the head cannot be judged, so the search ends with what is known
        // by then.
        if (type == "IDAT" || data.size() < length) break;
        if (type == "PLTE") {
            if (length != 3) return header;
            const auto channel = [&](std::size_t i) { return static_cast<std::uint8_t>(data[i]); };
            entry = Color{channel(0), channel(1), channel(2)};
        } else if (type == "tRNS" && entry && length >= 1) {
            // Transparency counts only after the palette entry it applies to; its first byte
            // belongs to entry 0.
            entry->a = static_cast<std::uint8_t>(data[0]);
        }
        // Besides its data, a chunk has 4 bytes each of length, type and checksum: a one-colour
        // palette at 33 is followed by a chunk at 48.
        at += 12 + length;
    }
    if (entry) header.onlyColor = entry->premultiplied();
    return header;
}

std::optional<Seconds> lengthOfMp3(const std::filesystem::path& file) {
    constexpr long kMpeg1Layer3 = 0xfffa;
    constexpr std::array kSampleRates{44100.0, 48000.0, 32000.0};
    constexpr long kSamplesPerFrame = 1152;
    constexpr std::size_t kFrameCountAt = 8;
    constexpr std::size_t kPaddingAt = 141;

    const std::string head = headOf(file, 192);
    const std::size_t rate = (bigEndian(head, 2, 1) >> 2) & 3;
    // A tag that is absent gives `npos`, so the minimum picks the one present. With neither,
    // `npos` fails the limit of 36 below, which also keeps the later offsets inside the head.
    const std::size_t info = std::min(head.find("Info"), head.find("Xing"));
    if ((bigEndian(head, 0, 2) & ~1) != kMpeg1Layer3 || rate >= kSampleRates.size() || info > 36) return std::nullopt;

    const long padding = bigEndian(head, info + kPaddingAt, 3);  // twelve bits for each end
    // For 100 frames with 576 and 1000 samples of padding, 115200 - 1576 = 113624 samples remain,
    // about 2.58 s at 44100 Hz.
    const long samples =
        bigEndian(head, info + kFrameCountAt, 4) * kSamplesPerFrame - (padding >> 12) - (padding & 0xfff);
    return Seconds{static_cast<double>(samples) / kSampleRates.at(rate)};
}

}  // namespace parvola
