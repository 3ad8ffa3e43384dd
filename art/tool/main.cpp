// orv_art SOURCE_DIR OUT_DIR [PREVIEW_DIR]: the host build's artwork step.
#include <cstdio>
#include <exception>

#include "art/tool/ArtGenerator.h"

// Passes the arguments to GenerateArt and reports by exit code: 0 for success, 1 for an exception,
// 2 for a wrong argument count, with failures explained on stderr.
int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: orv_art SOURCE_DIR OUT_DIR [PREVIEW_DIR]\n");
    return 2;
  }
  try {
    std::optional<std::filesystem::path> previews;
    if (argc == 4) previews = argv[3];
    orv::GenerateArt(argv[1], argv[2], previews);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orv_art: %s\n", e.what());
    return 1;
  }
  return 0;
}
