// The 16 standard colours of 16-colour Windows artwork, by name.
#include "art/core/Palettes.h"

#include <array>

namespace orv {
namespace {

// Keeps names and colours in one table from which the palette and both lookups are derived. A
// row's position is its palette index, so an index found by name fits the palette from
// StandardPalette16. Reordering rows would change the colour of pixels that already hold an index.
struct NamedColour {
  std::string_view name;
  Rgb rgb;
};

constexpr std::array<NamedColour, 16> kStandardColours = {{
    {"black", {0, 0, 0}},
    {"maroon", {128, 0, 0}},
    {"green", {0, 128, 0}},
    {"olive", {128, 128, 0}},
    {"navy", {0, 0, 128}},
    {"purple", {128, 0, 128}},
    {"teal", {0, 128, 128}},
    {"silver", {192, 192, 192}},
    {"gray", {128, 128, 128}},
    {"red", {255, 0, 0}},
    {"lime", {0, 255, 0}},
    {"yellow", {255, 255, 0}},
    {"blue", {0, 0, 255}},
    {"fuchsia", {255, 0, 255}},
    {"aqua", {0, 255, 255}},
    {"white", {255, 255, 255}},
}};

}  // namespace

Palette StandardPalette16() {
  Palette p;
  for (const NamedColour& c : kStandardColours) p.push_back(c.rgb);
  return p;
}

// The match is exact, including case: "navy" gives 4, "Navy" gives nothing.
std::optional<uint8_t> StandardColourIndex(std::string_view name) {
  for (size_t i = 0; i < kStandardColours.size(); ++i)
    if (kStandardColours[i].name == name) return static_cast<uint8_t>(i);
  return std::nullopt;
}

// An index past the table yields "?" instead of failing.
std::string_view StandardColourName(uint8_t index) {
  return index < kStandardColours.size() ? kStandardColours[index].name : std::string_view("?");
}

}  // namespace orv
