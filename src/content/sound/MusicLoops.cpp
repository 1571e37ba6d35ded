/*
 * Writes three pieces of background music as scores in code and renders them to stereo loops. The
 * table at the end pairs a clip name, tempo and bar count with a composing function. Given its
 * table entry, that function builds an Arrangement, lays pads, bass, melody and drums into it bar
 * by bar, and takes the finished loop. Harmony comes from a four-bar chord cycle picked by bar %
 * 4, so melodies and drum fills are written to fit that count. Notes are semitone numbers, 12 to
 * the octave, and a phrase counts its beats from the start of its bar.
 */
#include "content/sound/MusicLoops.h"

#include <array>

#include "platform/audio/synth/Arrangement.h"
#include "platform/audio/synth/Instruments.h"
#include "platform/audio/synth/Sampler.h"

namespace spindrop::sound {

namespace {

using Chord = std::vector<int>;

// A four-bar chord cycle with the bass root of each bar.
struct Progression {
  std::array<Chord, 4> chords;
  // Kept apart from the chords because a chord's lowest tone need not be its root: the second bar
  // of PlayMusic holds 59, 62, 67 over a bass root of 43, which is the 67 two octaves down.
  std::array<int, 4> roots;
};

// The lambda copies detuneCents and seed, because the Sampler calls it after this function has
// returned and references to the parameters would dangle. The makers below capture by value for
// the same reason.
Sampler PadSampler(float detuneCents, std::uint32_t seed) {
  return Sampler([=](float hz, float seconds) { return PadVoice(hz, seconds, detuneCents, seed); });
}

Sampler PluckSampler(float brightness) {
  return Sampler([=](float hz, float seconds) { return Pluck(hz, seconds, brightness); });
}

Sampler BassSampler(float brightness) {
  return Sampler([=](float hz, float seconds) { return Bass(hz, seconds, brightness); });
}

Sampler LeadSampler(float vibratoCents) {
  return Sampler([=](float hz, float seconds) { return Lead(hz, seconds, vibratoCents); });
}

// A wide pad: the chord's notes spread across the stereo field, low to high.
void PadBar(Arrangement& song, Sampler& pad, int bar, const Chord& chord, float gain) {
  for (std::size_t i = 0; i < chord.size(); ++i) {
    // Four notes land at pans -0.6, -0.2, 0.2 and 0.6. A single note goes to the centre, which
    // also avoids dividing by chord.size() - 1 when that is zero.
    const float pan = chord.size() > 1 ? -0.6f + 1.2f * i / (chord.size() - 1) : 0.0f;
    // Notes are held one at a time because the pan differs from note to note.
    song.Hold(pad, bar, {chord[i]}, {gain, pan});
  }
}

// The chord's notes an octave up, up and down in steps of `beats`.
Phrase Arpeggio(const Chord& chord, float beats) {
  // The chord needs at least one note, since front() is read below.
  std::vector<int> tones;
  for (int note : chord) tones.push_back(note + 12);
  tones.push_back(chord.front() + 24);
  // The way down leaves out the top and bottom tones, so neither sounds twice in a row when the
  // cycle wraps: 60, 64, 67 becomes 72, 76, 79, 84, 79, 76.
  for (std::size_t i = tones.size() - 2; i > 0; --i) tones.push_back(tones[i]);
  Phrase arpeggio;
  // At 0.25 beats a bar has 16 steps over that six-tone cycle, so it stops on step 15, the 84, and
  // the next bar starts again from the bottom. A step of zero beats would keep this loop from
  // ending.
  for (int step = 0; step * beats < Arrangement::kBeatsPerBar; ++step)
    arpeggio.push_back({step * beats, tones[step % tones.size()], beats});
  return arpeggio;
}

// Relaxed: 90 bpm in C major, soft pads and a plucked melody over brushed drums.
StereoBuffer MenuMusic(const MusicLoop& sheet) {
  // The score, one bar a line.
  // clang-format off
  const Progression cycle{
      {{{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}}},
      {{36, 45, 41, 43}}};
  // Stands in for the fourth chord in the last bar. Its 65 in place of 64 makes a dominant
  // seventh, which pulls back to the C chord the loop restarts on.
  const Chord turnaround = {55, 59, 62, 65};
  const std::array<Phrase, 8> melody = {{
      {{0, 76, 0.5f}, {0.5f, 79, 0.5f}, {1, 81, 0.5f}, {1.5f, 79, 1.5f}, {3.5f, 76, 0.5f}},
      {{0, 76, 0.5f}, {0.5f, 74, 0.5f}, {1, 72, 1.5f}, {2.5f, 69, 0.5f}, {3, 72, 1}},
      {{0, 69, 0.5f}, {0.5f, 72, 0.5f}, {1, 77, 0.5f}, {1.5f, 76, 0.5f}, {2, 72, 1.5f},
       {3.5f, 69, 0.5f}},
      {{0, 71, 0.5f}, {0.5f, 74, 0.5f}, {1, 79, 1}, {2, 76, 0.5f}, {2.5f, 74, 1.5f}},
      {{0, 76, 0.5f}, {0.5f, 79, 0.5f}, {1, 84, 0.5f}, {1.5f, 83, 0.5f}, {2, 79, 1},
       {3, 81, 0.5f}, {3.5f, 79, 0.5f}},
      {{0, 76, 1}, {1, 74, 0.5f}, {1.5f, 72, 0.5f}, {2, 74, 0.5f}, {2.5f, 76, 1.5f}},
      {{0, 77, 0.5f}, {0.5f, 76, 0.5f}, {1, 72, 0.5f}, {1.5f, 69, 0.5f}, {2, 72, 0.5f},
       {2.5f, 77, 0.5f}, {3, 76, 1}},
      {{0, 74, 1.5f}, {1.5f, 71, 0.5f}, {2, 67, 2}},
  }};
  // clang-format on
  Arrangement song(sheet.bpm, sheet.bars);
  Sampler pad = PadSampler(7.0f, 0x9a1u);
  Sampler bass = BassSampler(0.1f);
  Sampler pluck = PluckSampler(0.55f);
  // The drum hits are rendered once here, and the patterns below reuse them from bar to bar.
  const Mono kick = Kick(0.15f);
  const Mono rim = Snare(0x5a1u);
  const Mono shaker = Shaker(0x5a2u);
  const Mono openHat = HiHat(0.3f, 0x5a3u);
  for (int bar = 0; bar < sheet.bars; ++bar) {
    const int chord = bar % 4;
    const int root = cycle.roots[chord];
    PadBar(song, pad, bar, bar == sheet.bars - 1 ? turnaround : cycle.chords[chord], 0.16f);
    // Root, fifth and octave fill the four beats: 2.5 + 1 + 0.5. For root 36 the notes are 36, 43
    // and 48.
    song.Play(bass, bar, {{0, root, 2.5f}, {2.5f, root + 7, 1}, {3.5f, root + 12, 0.5f}},
              {0.5f, 0.0f});
    // The melody has eight bars of its own, so it spans two chord cycles before it repeats.
    song.Play(pluck, bar, melody[bar % melody.size()], {0.5f, -0.15f, 0.35f});
    // A character is a sixteenth note, so these kicks fall on beats 0 and 2.5.
    song.Pattern(kick, bar, "x.........x.....", {0.55f, 0.0f});
    song.Pattern(rim, bar, "....x.......x...", {0.16f, 0.1f});
    song.Pattern(shaker, bar, "o.x.o.x.o.x.o.x.", {0.2f, 0.4f});
    // Bars 3 and 7, counted from 0, end a chord cycle; the hat opens half a beat before the next
    // one begins.
    if (bar % 4 == 3) song.Pattern(openHat, bar, "..............x.", {0.08f, 0.35f});
  }
  return song.TakeLoop(0.75f, 0.35f);
}

// The bass of a bar in driving eighths, jumping the octave on the off-beats.
Phrase EighthBass(int root) {
  Phrase line;
  // For root 36 the loop gives 36, 48, 36, 48 and so on. A length of 0.45 in steps of 0.5 leaves a
  // short gap that keeps the notes detached.
  for (int step = 0; step < 8; ++step)
    line.push_back({0.5f * step, step % 2 ? root + 12 : root, 0.45f});
  // The last eighth swaps its octave for the fifth, so root 36 ends on 43 instead of 48.
  line.back().note = root + 7;
  return line;
}

// Upbeat: 120 bpm, C G Am F; an intro of arpeggios, then the lead's A, B, A'.
StereoBuffer PlayMusic(const MusicLoop& sheet) {
  // The score, one bar a line.
  // clang-format off
  const Progression cycle{{{{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}}},
                          {{36, 43, 45, 41}}};
  const std::array<Phrase, 4> verse = {{
      {{0, 67, 0.5f}, {0.5f, 72, 0.5f}, {1, 76, 1}, {2, 74, 0.5f}, {2.5f, 72, 0.5f}, {3, 74, 1}},
      {{0, 74, 0.5f}, {0.5f, 71, 0.5f}, {1, 67, 1}, {2, 71, 0.5f}, {2.5f, 74, 0.5f}, {3, 79, 1}},
      {{0, 76, 1.5f}, {1.5f, 74, 0.5f}, {2, 72, 1}, {3, 69, 1}},
      {{0, 72, 0.5f}, {0.5f, 74, 0.5f}, {1, 76, 0.5f}, {1.5f, 77, 0.5f}, {2, 76, 1}, {3, 74, 1}},
  }};
  // Takes the place of the fourth verse bar at the end of the loop, bar 15.
  const Phrase verseLanding = {{0, 72, 0.5f}, {0.5f, 74, 0.5f}, {1, 76, 0.5f},
                               {1.5f, 79, 0.5f}, {2, 81, 1.5f}, {3.5f, 79, 0.5f}};
  const std::array<Phrase, 4> chorus = {{
      {{0, 79, 1}, {1, 76, 0.5f}, {1.5f, 79, 0.5f}, {2, 84, 1}, {3, 83, 0.5f}, {3.5f, 81, 0.5f}},
      {{0, 79, 1.5f}, {1.5f, 74, 0.5f}, {2, 79, 0.5f}, {2.5f, 81, 0.5f}, {3, 83, 1}},
      {{0, 84, 1}, {1, 83, 0.5f}, {1.5f, 81, 0.5f}, {2, 76, 1}, {3, 79, 1}},
      {{0, 81, 0.5f}, {0.5f, 79, 0.5f}, {1, 77, 0.5f}, {1.5f, 76, 0.5f}, {2, 74, 1},
       {3, 71, 0.5f}, {3.5f, 74, 0.5f}},
  }};
  // clang-format on
  Arrangement song(sheet.bpm, sheet.bars);
  Sampler pad = PadSampler(8.0f, 0xb01u);
  Sampler bass = BassSampler(0.5f);
  Sampler arp = PluckSampler(0.35f);
  Sampler lead = LeadSampler(18.0f);
  const Mono kick = Kick(0.5f);
  const Mono snare = Snare(0xb11u);
  const Mono hat = HiHat(0.05f, 0xb12u);
  const Mono openHat = HiHat(0.3f, 0xb13u);
  const Mono crash = Crash(0xb14u);
  for (int bar = 0; bar < sheet.bars; ++bar) {
    const int chord = bar % 4;
    PadBar(song, pad, bar, cycle.chords[chord], 0.1f);
    song.Play(bass, bar, EighthBass(cycle.roots[chord]), {0.42f, 0.0f});
    song.Play(arp, bar, Arpeggio(cycle.chords[chord], 0.25f), {0.16f, -0.45f, 0.3f});
    // With 16 bars, section 0 is the intro without a lead, 1 and 3 are the verse and 2 is the
    // chorus. A longer sheet would reach section 4, which has no lead part.
    const int section = bar / 4;
    if (section == 1 || section == 3)
      song.Play(lead, bar, bar == sheet.bars - 1 ? verseLanding : verse[chord],
                {0.36f, 0.1f, 0.25f});
    if (section == 2) song.Play(lead, bar, chorus[chord], {0.36f, 0.1f, 0.25f});
    song.Pattern(kick, bar, "x...x...x...x...", {0.75f, 0.0f});
    // Bars 7 and 15 close a half of the loop with a busier snare, and the open hat keeps out of
    // them.
    const bool fill = bar % 8 == 7;
    song.Pattern(snare, bar, fill ? "....x.....o.xoxx" : "....x.......x...", {0.45f, 0.05f});
    song.Pattern(hat, bar, "o.x.o.x.o.x.o.x.", {0.2f, 0.3f});
    if (bar % 2 == 1 && !fill) song.Pattern(openHat, bar, "..............x.", {0.14f, 0.3f});
    // The crash opens bars 0 and 8; the second, where the chorus enters, is the softer one.
    if (bar % 8 == 0) song.Pattern(crash, bar, "x", {bar == 0 ? 0.22f : 0.16f, -0.3f});
  }
  return song.TakeLoop(0.75f, 0.3f);
}

// The bass of a bar as a gallop: each beat an eighth and two sixteenths.
Phrase GallopBass(int root) {
  Phrase line;
  // A root of 38 gives 38, 38, 50 within a beat, starting at 0, 0.5 and 0.75 of it.
  for (int beat = 0; beat < Arrangement::kBeatsPerBar; ++beat) {
    line.push_back({static_cast<float>(beat), root, 0.45f});
    line.push_back({beat + 0.5f, root, 0.2f});
    line.push_back({beat + 0.75f, root + 12, 0.2f});
  }
  return line;
}

// Tense: 135 bpm in D minor (Dm Bb Gm A), heavy drums and brass stabs; the
// lead comes in for the second half.
StereoBuffer BossMusic(const MusicLoop& sheet) {
  // The score, one bar a line.
  // clang-format off
  const Progression cycle{{{{62, 65, 69}, {62, 65, 70}, {62, 67, 70}, {61, 64, 69}}},
                          {{38, 34, 31, 33}}};
  const std::array<Phrase, 4> theme = {{
      {{0, 74, 1}, {1, 77, 0.5f}, {1.5f, 76, 0.5f}, {2, 74, 1}, {3, 69, 1}},
      {{0, 70, 1}, {1, 74, 0.5f}, {1.5f, 77, 0.5f}, {2, 76, 1.5f}, {3.5f, 74, 0.5f}},
      {{0, 74, 0.5f}, {0.5f, 70, 0.5f}, {1, 67, 1}, {2, 70, 0.5f}, {2.5f, 74, 0.5f}, {3, 79, 1}},
      {{0, 76, 1.5f}, {1.5f, 73, 0.5f}, {2, 69, 1}, {3, 73, 0.5f}, {3.5f, 76, 0.5f}},
  }};
  const Phrase themeClimax = {{0, 81, 2}, {2, 79, 0.5f}, {2.5f, 77, 0.5f}, {3, 76, 0.5f},
                              {3.5f, 73, 0.5f}};
  // clang-format on
  Arrangement song(sheet.bpm, sheet.bars);
  Sampler pad = PadSampler(9.0f, 0xc01u);
  Sampler bass = BassSampler(0.7f);
  Sampler stabs = Sampler([](float hz, float seconds) { return Brass(hz, seconds, 0.03f); });
  Sampler arp = PluckSampler(0.5f);
  Sampler lead = LeadSampler(22.0f);
  const Mono kick = Kick(0.9f);
  const Mono snare = Snare(0xc11u);
  const Mono hat = HiHat(0.04f, 0xc12u);
  const Mono crash = Crash(0xc13u);
  const std::array<Mono, 3> toms = {Tom(180.0f), Tom(140.0f), Tom(105.0f)};
  struct Stab {
    float beat, beats;
  };
  constexpr std::array<Stab, 2> kStabs = {{{0.0f, 1.5f}, {2.5f, 0.5f}}};
  for (int bar = 0; bar < sheet.bars; ++bar) {
    const int chord = bar % 4;
    const Chord& tones = cycle.chords[chord];
    // The pad takes the chord an octave down, 62, 65, 69 becoming 50, 53, 57, and leaves the
    // written register to the brass stabs.
    Chord low;
    for (int note : tones) low.push_back(note - 12);
    PadBar(song, pad, bar, low, 0.09f);
    song.Play(bass, bar, GallopBass(cycle.roots[chord]), {0.45f, 0.0f});
    // Note takes seconds, while Place counts beats from the start of the song. At 135 bpm the
    // 1.5-beat stab lasts about 0.67 s, and the second stab of bar 3 goes to beat 3 * 4 + 2.5 =
    // 14.5.
    for (const Stab& hit : kStabs)
      for (int note : tones)
        song.Place(stabs.Note(note, hit.beats * song.secondsPerBeat()),
                   bar * Arrangement::kBeatsPerBar + hit.beat, {0.12f, 0.2f});
    // With 16 bars the arpeggio has bars 0 to 7 and the lead 8 to 15, where themeClimax replaces
    // the last bar of the theme.
    if (bar < sheet.bars / 2)
      song.Play(arp, bar, Arpeggio(tones, 0.5f), {0.16f, -0.4f, 0.3f});
    else
      song.Play(lead, bar, bar == sheet.bars - 1 ? themeClimax : theme[chord], {0.34f, 0.1f, 0.2f});
    // The fourth bar of a cycle drops the kick on its final eighth, where the toms take over.
    const bool fill = chord == 3;
    song.Pattern(kick, bar, fill ? "x.....x.x......." : "x.....x.x.....x.", {0.85f, 0.0f});
    song.Pattern(snare, bar, "....x.......x...", {0.55f, 0.05f});
    song.Pattern(hat, bar, "xoxoxoxoxoxoxoxo", {0.14f, 0.35f});
    // The three toms fall in pitch from 180 to 105 and move from left to right across the last
    // beat.
    if (fill) {
      song.Pattern(toms[0], bar, "............x...", {0.4f, -0.3f});
      song.Pattern(toms[1], bar, ".............x..", {0.4f, 0.0f});
      song.Pattern(toms[2], bar, "..............xx", {0.45f, 0.3f});
    }
    if (bar % 8 == 0) song.Pattern(crash, bar, "x", {0.2f, 0.3f});
  }
  return song.TakeLoop(0.5f, 0.3f);
}

}  // namespace

const std::vector<MusicLoop>& MusicLoops() {
  // The composers read tempo and bar count from these entries, so a change here re-times the
  // piece. Eight bars at 90 bpm last about 21.3 s, and 16 bars at 120 bpm last 32 s.
  static const std::vector<MusicLoop> loops = {
      {"music_menu", 90.0f, 8, &MenuMusic},
      {"music_play", 120.0f, 16, &PlayMusic},
      {"music_boss", 135.0f, 16, &BossMusic},
  };
  return loops;
}

}  // namespace spindrop::sound
