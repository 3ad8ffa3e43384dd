// The 16 standard colours of 16-colour Windows artwork, by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "art/core/Image.h"

namespace orv {

// black maroon green olive navy purple teal silver gray red lime yellow blue fuchsia aqua white.
Palette StandardPalette16();

std::optional<uint8_t> StandardColourIndex(std::string_view name);

// The names, in palette order, for messages.
std::string_view StandardColourName(uint8_t index);

}  // namespace orv
