#include "screens/frame/InputField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace tarvolix {
namespace {

// A value beyond what an integer field holds is held at the type's limit instead of converted
// into another number: the limit of a shortening is the life x 52, which a field of 16 bits need
// not hold.
TEST(FieldValue, HoldsAValueAtWhatItsTypeHolds) {
    const struct {
        double value;
        int16_t int16;
        int32_t int32;
        uint8_t byte;
    } cases[] = {
        {40000.9, 32767, 40000, 255},
        {-40000.9, -32768, -40000, 0},
        {12.9, 12, 12, 12},
        {-0.5, 0, 0, 0},
        {1e300, 32767, 2147483647, 255},
        {-1e300, -32768, -2147483647 - 1, 0},
        {std::nan(""), -32768, -2147483647 - 1, 0},
    };
    for (const auto& c : cases) {
        int16_t int16 = 1;
        int32_t int32 = 1;
        uint8_t byte = 1;
        FieldValue(int16).set(c.value);
        FieldValue(int32).set(c.value);
        FieldValue(byte).set(c.value);
        EXPECT_EQ(int16, c.int16) << c.value;
        EXPECT_EQ(int32, c.int32) << c.value;
        EXPECT_EQ(byte, c.byte) << c.value;
    }
}

} // namespace
} // namespace tarvolix
