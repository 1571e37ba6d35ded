#pragma once

#include <vector>

namespace spindrop::sound {

// The loudest momentary loudness of a stereo mix in LUFS, as broadcast meters
// measure it: each channel K-weighted (a high shelf near 1.7 kHz, a high pass
// near 38 Hz), the mean square summed over the channels in a 400 ms window,
// the loudest window taken. A mix shorter than the window counts as followed
// by silence. Silence gives -inf.
double MomentaryLoudness(const std::vector<float>& left, const std::vector<float>& right,
                         int sampleRate);

// Removes a constant offset without a step at the start: a gentle high pass
// well below anything audible, run from rest.
void RemoveOffset(std::vector<float>& samples, int sampleRate);

}  // namespace spindrop::sound
