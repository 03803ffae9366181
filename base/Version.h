#pragma once

namespace tarvolix {

// The version the main menu shows after its version line and `tarvolix --version` prints.
inline constexpr char programVersion[] = "Aug93";

} // namespace tarvolix
