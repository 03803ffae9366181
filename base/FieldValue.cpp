#include "base/FieldValue.h"

#include "base/Limits.h"

#include <cmath>
#include <limits>

namespace tarvolix {

double FieldValue::get() const {
    switch (type) {
    case Type::floating:
        return *static_cast<double*>(target);
    case Type::int16:
        return *static_cast<int16_t*>(target);
    case Type::int32:
        return *static_cast<int32_t*>(target);
    case Type::byte:
        return *static_cast<uint8_t*>(target);
    }
    return 0;
}

namespace {

// The value truncated and held to what the integer type holds: a limit that depends on the record,
// as the shortening's life x 52, may lie beyond it.
template <typename Integer> Integer held(double value) {
    constexpr Limits range{static_cast<double>(std::numeric_limits<Integer>::min()),
                           static_cast<double>(std::numeric_limits<Integer>::max())};
    return static_cast<Integer>(range.clamped(std::trunc(value)));
}

} // namespace

void FieldValue::set(double value) const {
    switch (type) {
    case Type::floating:
        *static_cast<double*>(target) = value;
        break;
    case Type::int16:
        *static_cast<int16_t*>(target) = held<int16_t>(value);
        break;
    case Type::int32:
        *static_cast<int32_t*>(target) = held<int32_t>(value);
        break;
    case Type::byte:
        *static_cast<uint8_t*>(target) = held<uint8_t>(value);
        break;
    }
}

} // namespace tarvolix
