// The hash of a context name by which the help file finds a topic, and the names it accepts.
#pragma once
#include <cstdint>
#include <string_view>

namespace orv {

// Letters compare without regard to case; the empty name hashes to 1.
int32_t ContextHash(std::string_view contextName);

// Letters, digits, "_" and ".": the characters that a 3.1 help viewer accepts in a context name.
bool IsValidContextName(std::string_view contextName);

}  // namespace orv
