/*
 * Checks what Image::load makes of picture files that each test first writes into its own
 * temporary folder. For most of them libpng encodes known pixels through writePng, and the colours
 * read back are compared with values worked out from the same bytes. A failed load gives no value,
 * so an empty Image stands in for it and the comparison fails cleanly. The refusals follow: a cut
 * file, an absent one, and sides over 16384.
 */
#include "engine/video/image.h"

#include <gtest/gtest.h>
#include <png.h>

#include "support/files.h"

namespace parvola {
namespace {

/// Every alpha, with channels that round up, round down and stay.
std::vector<png_byte> rgbaRows(int width) {
    std::vector<png_byte> bytes;
    for (int x = 0; x < width; ++x) {
        // Red steps by 37, which shares no factor with 256, so a row of 256 gives it each value
        // once. Alpha is x itself, so a row of 64 reaches only alpha 63. Pixel 7 has red 259 % 256
        // = 3 and alpha 7.
        bytes.insert(bytes.end(), {static_cast<png_byte>(x * 37 % 256), 255, 1, static_cast<png_byte>(x)});
    }
    return bytes;
}

Color unpremultipliedAt(const std::vector<png_byte>& rgba, int x) {
    const auto at = static_cast<std::size_t>(x) * 4;
    return {rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3)};
}

bool writePng(const std::filesystem::path& file, int width, png_uint_32 format, const void* pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = 1;
    image.format = format;
    // With a stride of 0 libpng works out the row's length from width and format, so pixels must
    // hold one whole row. It returns 0 on failure.
    return png_image_write_to_file(&image, file.c_str(), 0, pixels, 0, nullptr) != 0;
}

TEST(Images, APngOfAnyAlphaIsReadPremultipliedAsTheColourRuleSays) {
    const TempFolder folder;
    const std::vector<png_byte> rgba = rgbaRows(256);
    ASSERT_TRUE(writePng(folder / "a.png", 256, PNG_FORMAT_RGBA, rgba.data()));

    const Image image = Image::load(folder / "a.png").value_or(Image{});
    // Stops the test here if the load failed, since the loop would index an empty image.
    ASSERT_EQ(image.width, 256);
    for (int x = 0; x < 256; ++x) EXPECT_EQ(image.at(x, 0), unpremultipliedAt(rgba, x).premultiplied()) << x;
}

TEST(Images, EveryKindOfPngComesOutAsColours) {
    const TempFolder folder;
    const std::vector<png_byte> grey{200, 10};
    // The second pixel has grey 10 but alpha 0, so premultiplying must leave four zeros.
    const std::vector<png_byte> greyAlpha{200, 255, 10, 0};
    const std::vector<png_byte> rgb{1, 2, 3, 250, 251, 252};
    struct Case {
        const char* name;
        png_uint_32 format;
        const void* pixels;
        std::vector<Color> expected;
    };
    const std::vector<Case> cases{
        {"grey", PNG_FORMAT_GRAY, grey.data(), {{200, 200, 200, 255}, {10, 10, 10, 255}}},
        {"grey with alpha", PNG_FORMAT_GA, greyAlpha.data(), {{200, 200, 200, 255}, {0, 0, 0, 0}}},
        {"colour", PNG_FORMAT_RGB, rgb.data(), {{1, 2, 3, 255}, {250, 251, 252, 255}}},
    };
    for (const Case& one : cases) {
        // The picture is as wide as the list of expected colours is long.
        const int width = static_cast<int>(one.expected.size());
        ASSERT_TRUE(writePng(folder / "a.png", width, one.format, one.pixels)) << one.name;
        EXPECT_EQ(Image::load(folder / "a.png").value_or(Image{}).pixels, one.expected) << one.name;
    }
}

TEST(Images, OtherKindsAreReadAndADamagedPngIsNot) {
    const TempFolder folder;
    // A bitmap of a red and a green pixel: its header, then one row of blue, green, red, padded to four bytes.
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end. The 0x36 = 54 bytes
    // of header and a row of 2 * 3 + 2 = 8 bytes make the 0x3e = 62 that the header states.
    folder.write("a.bmp", "BM\x3e\0\0\0\0\0\0\0\x36\0\0\0"s +
                              "\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x08\0\0\0"s + std::string(16, '\0') +
                              "\0\0\xff\0\xff\0\0\0"s);
    EXPECT_EQ(Image::load(folder / "a.bmp").value_or(Image{}).pixels,
              (std::vector<Color>{{255, 0, 0, 255}, {0, 255, 0, 255}}));

    const std::vector<png_byte> rgba = rgbaRows(64);
    ASSERT_TRUE(writePng(folder / "whole.png", 64, PNG_FORMAT_RGBA, rgba.data()));
    const std::string whole = folder.read("whole.png");
    folder.write("cut.png", whole.substr(0, whole.size() / 2));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Image::load(folder / "cut.png"));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Image::load(folder / "none.png"));
}

// Whole pictures, each row there to be read: only the limit on the sides refuses them.
TEST(Images, APictureLongerThanAnyRendererHoldsIsRefusedThoughItCouldBeRead) {
    const TempFolder folder;
    // One side at a time is a single pixel over the limit. writePng can't make the tall one, as
    // its height is fixed at 1.
    for (const auto& [width, height] : {std::pair{16385, 1}, {1, 16385}}) {
        ASSERT_TRUE(Image(width, height, kWhite).savePng(folder / "long.png"));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Image::load(folder / "long.png")) << width << " x " << height;
        testing::internal::GetCapturedStderr();
    }
    ASSERT_TRUE(Image(16384, 1, kWhite).savePng(folder / "long.png"));
    EXPECT_EQ(Image::load(folder / "long.png").value_or(Image{}).width, 16384) << "the longest side held";
}

}  // namespace
}  // namespace parvola
