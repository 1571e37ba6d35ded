#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/audio/synth/Sampler.h"
#include "platform/audio/synth/StereoBuffer.h"

namespace spindrop::sound {

// A note of a phrase, its start and length in beats from the start of its bar.
struct Note {
  float beat;
  int note;  // MIDI number
  float beats;
};
using Phrase = std::vector<Note>;

// Where a part sits in the mix.
struct Seat {
  float gain;
  float pan;
  float echo = 0.0f;  // share sent to the echo
};

// A music loop of whole 4/4 bars being written: sounds are placed at beats, on
// a dry bus and an echo send. Sounds that ring past the last bar come round
// onto the first, so the loop joins without a seam.
class Arrangement {
 public:
  static constexpr int kBeatsPerBar = 4;

  Arrangement(float bpm, int bars);

  float secondsPerBeat() const { return 60.0f / bpm_; }
  std::size_t loopFrames() const;
  std::size_t FrameAt(float beat) const;

  void Place(const Mono& sound, float beat, const Seat& seat);
  // A drum part over one bar: one character a step, the steps splitting the bar
  // evenly ("x...x...x...x..." is four to the floor in sixteenths). 'x' is a
  // full hit, 'o' a soft one, anything else a rest.
  void Pattern(const Mono& sound, int bar, std::string_view steps, const Seat& seat);
  void Play(Sampler& instrument, int bar, const Phrase& phrase, const Seat& seat);
  // Holds every note of the chord for the bar.
  void Hold(Sampler& instrument, int bar, const std::vector<int>& notes, const Seat& seat);

  // The finished loop: tails folded round, the echo run round it (repeats every
  // `echoBeats`), dry and wet summed.
  StereoBuffer TakeLoop(float echoBeats, float echoFeedback);

 private:
  float bpm_;
  int bars_;
  StereoBuffer dry_;
  StereoBuffer send_;
};

}  // namespace spindrop::sound
