/*
 * Builds a music loop by mixing rendered notes into two buses at frames worked out from beats.
 * Pattern, Play and Hold turn bars and steps into beats and hand each sound to Place, which writes
 * the dry bus and, for seats with echo, the send. TakeLoop comes last, since it moves the dry bus
 * out.
 */
#include "platform/audio/synth/Arrangement.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/audio/synth/Echo.h"
#include "platform/audio/synth/Oscillators.h"

namespace spindrop::sound {

namespace {

constexpr float kSoftHit = 0.55f;
// Room past the last bar for the longest tail (a pad's release, a crash).
constexpr std::size_t kTailFrames = 3 * kSampleRate;

}  // namespace

Arrangement::Arrangement(float bpm, int bars) : bpm_(bpm), bars_(bars) {
  if (bpm <= 0.0f || bars <= 0)
    throw std::invalid_argument("Arrangement: tempo and bars must be positive");
  dry_ = StereoBuffer(loopFrames());
  send_ = StereoBuffer(loopFrames());
  dry_.Reserve(loopFrames() + kTailFrames);
  send_.Reserve(loopFrames() + kTailFrames);
}

std::size_t Arrangement::FrameAt(float beat) const {
  // Positions are rounded from the start of the loop, not added up step by step, so rounding
  // errors do not pile up; at 120 bpm beat 3 falls 1.5 seconds in.
  return static_cast<std::size_t>(
      std::lround(static_cast<double>(beat) * 60.0 / bpm_ * kSampleRate));
}

std::size_t Arrangement::loopFrames() const {
  return FrameAt(static_cast<float>(bars_ * kBeatsPerBar));
}

void Arrangement::Place(const Mono& sound, float beat, const Seat& seat) {
  const std::size_t at = FrameAt(beat);
  dry_.Add(sound, at, seat.gain, seat.pan);
  if (seat.echo > 0.0f) send_.Add(sound, at, seat.gain * seat.echo, seat.pan);
}

void Arrangement::Pattern(const Mono& sound, int bar, std::string_view steps, const Seat& seat) {
  // Sixteen steps last 0.25 beats each, so step 4 of bar 2, both counted from 0, lands on beat 9.
  const float stepBeats = static_cast<float>(kBeatsPerBar) / static_cast<float>(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] != 'x' && steps[i] != 'o') continue;
    Seat hit = seat;
    if (steps[i] == 'o') hit.gain *= kSoftHit;
    Place(sound, static_cast<float>(bar * kBeatsPerBar) + stepBeats * i, hit);
  }
}

void Arrangement::Play(Sampler& instrument, int bar, const Phrase& phrase, const Seat& seat) {
  for (const Note& note : phrase)
    Place(instrument.Note(note.note, note.beats * secondsPerBeat()),
          static_cast<float>(bar * kBeatsPerBar) + note.beat, seat);
}

void Arrangement::Hold(Sampler& instrument, int bar, const std::vector<int>& notes,
                       const Seat& seat) {
  for (int note : notes)
    Place(instrument.Note(note, kBeatsPerBar * secondsPerBeat()),
          static_cast<float>(bar * kBeatsPerBar), seat);
}

StereoBuffer Arrangement::TakeLoop(float echoBeats, float echoFeedback) {
  const std::size_t frames = loopFrames();
  dry_.FoldInto(frames);
  send_.FoldInto(frames);
  // AddLooped throws unless both buses are equally long and the delay is above zero and shorter
  // than the loop, so the folds come first.
  Echo(FrameAt(echoBeats), echoFeedback).AddLooped(send_, dry_);
  return std::move(dry_);
}

}  // namespace spindrop::sound
