/*
 * Encodes small pictures as PNG and reads them back with the tests' own reader, comparing pixels
 * and chunk layout. Writing to disk and the refusal of malformed pictures are checked too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "PngReader.h"
#include "platform/frontend/PngFile.h"

namespace engine::frontend {
namespace {

using testing::DecodePng;
using testing::ReadPngChunks;

// Red follows the column and green the row, so swapped channels, rows or columns would show.
// Values fit a byte up to 7 columns and 4 rows: 6 * 40 = 240 and 3 * 70 = 210.
RgbImage Gradient(int width, int height) {
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgb.insert(image.rgb.end(),
                             {std::uint8_t(x * 40), std::uint8_t(y * 70), std::uint8_t(x + y)});
    return image;
}

TEST(PngFile, WritesAValidFileWhosePixelsReadBack) {
    const RgbImage image = Gradient(5, 3);
    std::vector<std::uint8_t> png = EncodePng(image);

    auto chunks = ReadPngChunks(png);
    ASSERT_EQ(chunks.size(), 3u) << "signature, then IHDR, IDAT, IEND and nothing after";
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    for (auto& c : chunks) EXPECT_TRUE(c.crcMatches) << c.type;

    auto decoded = DecodePng(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 5);
    EXPECT_EQ(decoded->height, 3);
    EXPECT_EQ(decoded->rgb, image.rgb);
}

TEST(PngFile, WritesTheFileAndReportsAFolderThatIsNotThere) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("png-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const RgbImage image = Gradient(7, 2);
    EXPECT_TRUE(WritePng(folder / "out.png", image));
    auto read = testing::ReadPngFile(folder / "out.png");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->rgb, image.rgb);
    // The subfolder was never made: WritePng does not create it, and answers false.
    EXPECT_FALSE(WritePng(folder / "missing" / "out.png", image));
    std::filesystem::remove_all(folder);
}

TEST(PngFile, RefusesPixelsThatDoNotMatchTheSize) {
    RgbImage image = Gradient(4, 4);
    // A 4 by 4 picture needs 48 bytes and now has 47. The default picture below is refused as
    // well.
    image.rgb.pop_back();
    EXPECT_THROW(EncodePng(image), std::invalid_argument);
    EXPECT_THROW(EncodePng(RgbImage{}), std::invalid_argument);
}

}  // namespace
}  // namespace engine::frontend
