// Turns every pixel map and drawn picture into the files the resource compiler embeds.
#include "art/tool/ArtGenerator.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "art/core/BmpFile.h"
#include "art/core/IconFile.h"
#include "art/core/Preview.h"
#include "art/pictures/DrawnPictures.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Gathers all artwork in memory, parsed maps first and drawn pictures after, then encodes and
// writes each item under its output name. A map that cannot be read or parsed, or is of the wrong
// kind, therefore stops the run before any output is written.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw ArtError("cannot write " + path.string());
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit on text, not on in, so it comes back as an empty string; a
  // failed open throws here.
  if (!in) throw ArtError("cannot read " + path.string());
  return text.str();
}

// The extension must match what the map holds, so a cursor map never lands in a .ico.
void CheckExtension(const std::string& outName, const Artwork& artwork) {
  // The comparison is case-sensitive, and a name with no inner extension, such as "glimmet.txt",
  // is refused too.
  const std::string ext = fs::path(outName).extension().string();
  const bool ok = (ext == ".ico" && std::holds_alternative<Icon>(artwork)) ||
                  (ext == ".cur" && std::holds_alternative<Cursor>(artwork)) ||
                  (ext == ".bmp" && std::holds_alternative<Picture>(artwork));
  if (!ok) throw ArtError(outName + ".txt: its kind does not match the extension " + ext);
}

}  // namespace

std::vector<uint8_t> EncodeArtwork(const Artwork& artwork) {
  if (const auto* icon = std::get_if<Icon>(&artwork)) return EncodeIcon(*icon);
  if (const auto* cursor = std::get_if<Cursor>(&artwork)) return EncodeCursor(*cursor);
  // Anything but a Picture here makes std::get throw, so a new kind of artwork needs its own
  // branch above.
  return EncodeBmp(std::get<Picture>(artwork));
}

std::vector<std::string> GenerateArt(const fs::path& sourceDir, const fs::path& outDir,
                                     const std::optional<fs::path>& previewDir) {
  std::vector<std::pair<std::string, Artwork>> items;
  std::vector<fs::path> maps;
  for (const auto& entry : fs::directory_iterator(sourceDir))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") maps.push_back(entry.path());
  // Directory order is unspecified; sorting fixes the order of the returned names and which bad
  // map is reported first.
  std::sort(maps.begin(), maps.end());
  for (const fs::path& map : maps) {
    const std::string outName = map.stem().string();
    Artwork artwork = ParsePixelMap(ReadText(map), map.filename().string());
    CheckExtension(outName, artwork);
    items.emplace_back(outName, std::move(artwork));
  }
  for (const DrawnPicture& drawn : DrawnPictures()) items.emplace_back(drawn.fileName, drawn.draw());

  fs::create_directories(outDir);
  if (previewDir) fs::create_directories(*previewDir);
  std::vector<std::string> written;
  for (const auto& [name, artwork] : items) {
    // Without this check the later item would silently overwrite the earlier one.
    if (std::find(written.begin(), written.end(), name) != written.end())
      throw ArtError(name + " is made twice (a pixel map and a drawn picture)");
    WriteFile(outDir / name, EncodeArtwork(artwork));
    // The preview keeps the full name, so a.ico and a.bmp give a.ico.png and a.bmp.png.
    if (previewDir) WriteFile(*previewDir / (name + ".png"), EncodePng(RenderPreview(artwork)));
    written.push_back(name);
  }
  return written;
}

}  // namespace orv
