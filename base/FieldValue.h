#pragma once

#include <cstdint>
#include <type_traits>

namespace tarvolix {

// A view onto one numeric input of a record, whatever its type. Setting an integer input
// truncates toward zero and holds the value to what the type holds.
class FieldValue {
  public:
    FieldValue(double& value) : type(Type::floating), target(&value) {}
    FieldValue(int16_t& value) : type(Type::int16), target(&value) {}
    FieldValue(int32_t& value) : type(Type::int32), target(&value) {}
    FieldValue(uint8_t& value) : type(Type::byte), target(&value) {}
    // A code of the record kept as an enumeration of bytes (a compute mode).
    template <typename Code>
        requires std::is_enum_v<Code> && std::is_same_v<std::underlying_type_t<Code>, uint8_t>
    FieldValue(Code& value) : type(Type::byte), target(&value) {}

    double get() const;
    void set(double value) const;
    bool integral() const { return type != Type::floating; }
    // Whether this is the view onto the value at `address`.
    bool refersTo(const void* address) const { return target == address; }

  private:
    enum class Type : uint8_t { floating, int16, int32, byte };
    Type type;
    void* target;
};

} // namespace tarvolix
