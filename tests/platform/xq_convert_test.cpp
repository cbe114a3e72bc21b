/*
 * Checks that XQ_Convert copies rows between 32-bit buffers whichever way the source stride runs,
 * and that it returns false and leaves the target untouched when the format, size or source
 * pointer is unusable.
 */
#include "platform/framewick/xq_convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Two pixels wide, three rows; every byte tells its row.
std::vector<uint8_t> Rows() {
    std::vector<uint8_t> rows(2 * 4 * 3);
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = uint8_t(i / 8);
    return rows;
}

TEST(XQConvert, CopiesRowsWithEitherStrideSign) {
    const std::vector<uint8_t> source = Rows();
    std::vector<uint8_t> same(source.size()), flipped(source.size());
    EXPECT_TRUE(
        XQ_Convert(source.data(), 8, kXQFormat32, same.data(), 8, kXQFormat32, 2, 3, kXQFlagPlain));
    EXPECT_EQ(same, source);
    // The source pointer starts at the last row, byte 16, and the stride of -8 steps back to bytes
    // 8 and 0, so the target receives rows 2, 1 and 0.
    EXPECT_TRUE(XQ_Convert(source.data() + 16, -8, kXQFormat32, flipped.data(), 8, kXQFormat32, 2,
                           3, kXQFlagPlain));
    EXPECT_EQ(flipped[0], 2);
    EXPECT_EQ(flipped[8], 1);
    EXPECT_EQ(flipped[16], 0);
}

TEST(XQConvert, UnknownFormatsAndEmptySizesCopyNothing) {
    const std::vector<uint8_t> source = Rows();
    // The fill differs from the source values 0 to 2, so any copied byte would show in the last
    // comparison.
    std::vector<uint8_t> target(source.size(), 0xAA);
    EXPECT_FALSE(XQ_Convert(source.data(), 8, 3, target.data(), 8, kXQFormat32, 2, 3, 4));
    EXPECT_FALSE(XQ_Convert(source.data(), 8, kXQFormat32, target.data(), 8, kXQFormat32, 0, 3, 4));
    EXPECT_FALSE(XQ_Convert(nullptr, 8, kXQFormat32, target.data(), 8, kXQFormat32, 2, 3, 4));
    EXPECT_EQ(target, std::vector<uint8_t>(source.size(), 0xAA));
}

}  // namespace
