#pragma once
// The music loops, one per part of the game: four bars of chords, bass, an arpeggio and light
// drums, made in code at synth::kRate. Each loop is seamless (notes that ring past the end sound
// at its start) and every call makes the same samples.
#include <vector>

namespace zv::music {

enum class Mode { Menu, Drift, Parking, Race, Police, Free };

std::vector<float> loop(Mode mode);

}  // namespace zv::music
