// Turns every pixel map and drawn picture into the .ico, .cur and .bmp files the resource compiler embeds.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "art/core/PixelMap.h"

namespace orv {

class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<uint8_t> EncodeArtwork(const Artwork& artwork);

// Reads sourceDir/*.txt, each named after its output ("glimmet.ico.txt" makes glimmet.ico), and the
// drawn pictures; writes them to outDir and, when asked, a PNG of each to previewDir (name + ".png").
// Returns the names written. Throws ArtError (or PixelMapError) naming the file at fault.
std::vector<std::string> GenerateArt(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir,
                                     const std::optional<std::filesystem::path>& previewDir);

}  // namespace orv
