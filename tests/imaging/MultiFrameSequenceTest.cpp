/*
 * Checks how encapsulated pixel data is divided into frames and how a selected frame reaches the
 * target image. The items are assembled by hand: an offset table, which may be empty, then
 * fragments, then mostly a delimiter. Two lossless rows, one rising and one falling, serve as
 * frames that are easy to tell apart.
 */
#include "imaging/MultiFrameSequence.h"

#include "tests/imaging/JpegSample.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace test {
namespace {

// Copies the numbers in the machine's byte order. On a little-endian machine 0xE000FFFE becomes FE
// FF 00 E0, the tag of an item.
std::string numbers(std::initializer_list<std::uint32_t> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(std::uint32_t)};
}

std::string item(const std::string& content) {
    return numbers({0xE000'FFFE, static_cast<std::uint32_t>(content.size())}) + content;
}

const std::string delimiter = numbers({0xE0DD'FFFE, 0});
const std::string rising = losslessRow(8, 0b01'01'01'01);
const std::string falling = losslessRow(8, 0b00'00'00'00);
const Values risingPixels{129, 130, 131, 132};
const Values fallingPixels{127, 126, 125, 124};

TEST(MultiFrameSequence, SelectsTheNearestFrameWhateverWasDoneToTheTarget) {
    auto target = noise<Gray<uint8>>(4, 1);
    // The first item is the offset table, here empty, so the frames have to be found from the
    // fragments themselves.
    std::string items = item("") + item(rising) + item(falling) + delimiter;
    MultiFrameSequence frames(bytesOf(items), target);
    // The source is zeros from here on, so the selections below succeed only if construction
    // already took what they need.
    items.assign(items.size(), '\0');
    EXPECT_EQ(frames.getFrameCount(), 2);

    frames.selectFrame(-5);
    EXPECT_EQ(frames.getCurrentFrame(), 0);
    EXPECT_EQ(valuesOf(target), risingPixels);

    // The target is now 1 x 4, and selecting a frame has to give it back its width of 4.
    target.rotateClockwise();
    frames.selectFrame(12);
    EXPECT_EQ(frames.getCurrentFrame(), 1);
    EXPECT_EQ(target.width(), 4);
    EXPECT_EQ(valuesOf(target), fallingPixels);
}

TEST(MultiFrameSequence, JoinsFragmentsAndReadsASingleOneInPlace) {
    // The second fragment looks like the start of a frame, but the table knows better.
    const std::string commented = std::string(rising).insert(2, "\xFF\xFE\0\4\xFF\xD8", 6);
    const std::string first =
        item(commented.substr(0, 6)) + item(commented.substr(6, 10)) + item(commented.substr(16));
    // Offsets count from the first fragment's item tag. The first frame takes 56 bytes and three
    // item headers of 8, so the second starts at 80.
    const std::string items =
        item(numbers({0, static_cast<std::uint32_t>(first.size())})) + first + item(falling);

    auto target = noise<Gray<uint8>>(4, 1);
    MultiFrameSequence frames(bytesOf(items), target);
    ASSERT_EQ(frames.getFrameCount(), 2);
    EXPECT_TRUE(std::ranges::equal(frames.frameData(0), bytesOf(commented)));
    // Equal addresses show that a frame in one fragment is not copied.
    EXPECT_EQ(frames.frameData(1).data(), bytesOf(items).last(falling.size()).data());
}

TEST(MultiFrameSequence, RefusesUnsoundItems) {
    const std::string two = item(rising) + item(falling);
    // Each of the two good items takes 58 bytes, so 58 would be the right second offset. 0 repeats
    // the first, 10 points inside an item, and 0xFFFFFFF8 would wrap to 0 in 32 bits if the 8
    // bytes of an item header were added.
    const std::pair<std::string, const char*> cases[] = {
        {"", "no frame"},
        {delimiter, "no frame"},
        {item("") + delimiter, "no frame"},
        {numbers({0xE000'FFFE, 0xFFFF'FFFF}) + two, "beyond the end"},
        {item("") + two.substr(0, two.size() - 1), "beyond the end"},
        {item("") + two + numbers({0x0010'7FE0, 0}), "not an item"},
        {item("") + two + "\xFE\xFF", "end of file"},
        {item("ab") + two, "end of file"},
        {item("") + item("junk") + two, "does not start a frame"},
        {item(numbers({4})) + two, "does not start a frame"},
        {item(numbers({0, 0})) + two, "does not lead to a fragment"},
        {item(numbers({0, 10})) + two, "does not lead to a fragment"},
        {item(numbers({0, 0xFFFF'FFF8})) + two, "does not lead to a fragment"},
        {item("") + two + item(rising.substr(0, 2)), "JPEG"},
    };
    auto target = noise<Gray<uint8>>(4, 1);
    for (const auto& [items, complaint] : cases)
        EXPECT_THAT(([&, &items = items] { MultiFrameSequence(bytesOf(items), target); }),
                    testing::ThrowsMessage<ImageError>(testing::HasSubstr(complaint)));
}

TEST(MultiFrameSequence, TellsASizeThatTheDataCannotFill) {
    // A blank baseline frame with the shortest codes takes two bits for each block of 8 x 8.
    const std::string items(1024, '\0');
    // 1024 bytes are 8192 bits, enough for 4096 blocks, which is 64 x 64. One more row of pixels
    // needs a 65th row of blocks, thus 8320 bits.
    EXPECT_TRUE(MultiFrameSequence::couldFill(bytesOf(items), 512, 512));
    EXPECT_FALSE(MultiFrameSequence::couldFill(bytesOf(items), 512, 513));
    EXPECT_FALSE(MultiFrameSequence::couldFill(bytesOf(items), 0, 512));
}

} // namespace
} // namespace test
