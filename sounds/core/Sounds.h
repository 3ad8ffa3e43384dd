// The wave files the suite ships, made by code: SILENCE.WAV (Tonalo's probe), Camera.wav (Framlet's
// shutter) and a few short sounds for Tonalo's sounds folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace orv {

struct ShippedSound {
  std::string path;  // relative to the product folder, e.g. "sounds/Chime.wav"
  std::vector<uint8_t> bytes;
};

std::vector<ShippedSound> ShippedSounds();

}  // namespace orv
