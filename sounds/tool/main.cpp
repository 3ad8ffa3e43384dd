// orv_sounds OUT_DIR: writes the shipped wave files below OUT_DIR (SILENCE.WAV, Camera.wav, sounds/).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "sounds/core/Sounds.h"

// Writes the sounds one by one and stops at the first error, leaving earlier files in place; exits
// 2 on wrong usage.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: orv_sounds OUT_DIR\n";
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = argv[1];
  for (const orv::ShippedSound& sound : orv::ShippedSounds()) {
    const fs::path path = out / sound.path;
    // An ofstream creates no folders, so "sounds/Chime.wav" needs sounds/ made first.
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(sound.bytes.data()), static_cast<std::streamsize>(sound.bytes.size()));
    // A failed open shows up here too, because the stream's error state persists.
    if (!file) {
      std::cerr << "orv_sounds: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
