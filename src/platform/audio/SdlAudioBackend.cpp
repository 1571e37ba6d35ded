#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/common/Log.h"
#include "platform/common/RuntimeLibrary.h"
#include "platform/common/SdlFunctions.h"

namespace spindrop {

namespace {

// SDL_mixer (and the decoders it brings: fluidsynth, jack, sndfile, GLib...)
// is loaded when a sound device is first opened, not linked: headless runs
// never open one and do not pay for loading it at every start.
struct MixerFunctions {
  static constexpr const char* kFileName = "libSDL2_mixer-2.0.so.0";
  static constexpr const char* kWithout = "the game runs without sound";

  void FindIn(RuntimeLibrary& library) {
    library.Find("Mix_AllocateChannels", allocateChannels);
    library.Find("Mix_CloseAudio", closeAudio);
    library.Find("Mix_FadeInChannel", fadeInChannel);
    library.Find("Mix_FadeOutChannel", fadeOutChannel);
    library.Find("Mix_FadingChannel", fadingChannel);
    library.Find("Mix_FreeChunk", freeChunk);
    library.Find("Mix_HaltChannel", haltChannel);
    library.Find("Mix_OpenAudioDevice", openAudioDevice);
    library.Find("Mix_Pause", pause);
    library.Find("Mix_Paused", paused);
    library.Find("Mix_PlayChannel", playChannel);
    library.Find("Mix_Playing", playing);
    library.Find("Mix_QuickLoad_RAW", quickLoadRaw);
    library.Find("Mix_Resume", resume);
    library.Find("Mix_Volume", volume);
  }

  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_FadeInChannel) fadeInChannel = nullptr;
  decltype(&Mix_FadeOutChannel) fadeOutChannel = nullptr;
  decltype(&Mix_FadingChannel) fadingChannel = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&Mix_Pause) pause = nullptr;
  decltype(&Mix_Paused) paused = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
  decltype(&Mix_Resume) resume = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
};

// Only called once a device is open, and so the library loaded.
const MixerFunctions& Mix() { return *RuntimeLibrary::Table<MixerFunctions>(); }

// Frames per mixer buffer: about 23 ms, short enough that a hit sounds with
// the frame that caused it, long enough not to starve on a busy machine.
constexpr int kBufferFrames = 1024;

int Volume(float share) {
  return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * SdlAudioBackend::kMaxVolume));
}

// Sound libraries (ALSA's, on a machine without a card) write their own
// complaints straight to standard error while a device is looked for; the
// open reports a missing device once itself, so they are held back meanwhile.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

// Starts SDL's audio and opens the device, quietly; the reason when it cannot.
std::optional<std::string> OpenDevice() {
  const SdlFunctions& sdl = Sdl();
  const QuietStandardError quiet;
  if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(sdl.GetError());
  // No changes allowed: the clips are raw samples in exactly this format, and
  // SDL converts for a device that wants another.
  if (Mix().openAudioDevice(ClipLibrary::kSampleRate, AUDIO_S16SYS, ClipLibrary::kChannels,
                            kBufferFrames, nullptr, 0) != 0)
    return std::string(sdl.GetError());
  return std::nullopt;
}

void ReportNoDevice(const std::string& reason) {
  Debug::Log(std::string("No sound device (") + reason + "): the game runs without sound");
}

}  // namespace

void SdlAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix().freeChunk(chunk); }

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(ClipCatalog clips) {
  if (!FindSdl() || !RuntimeLibrary::Table<MixerFunctions>()) return nullptr;
  if (const std::optional<std::string> failure = OpenDevice()) {
    ReportNoDevice(*failure);
    // SDL's audio stays up: taking it down waits about 100 ms for its device
    // watcher, in front of the first frame, and with no device open it costs
    // nothing until the process ends.
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(std::move(clips)));
  // The channels the mixer opened with are the first to hand out, lowest first.
  for (int channel = Mix().allocateChannels(-1) - 1; channel >= 0; --channel)
    backend->freeChannels_.push_back(channel);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix().haltChannel(-1);
  chunks_.clear();
  Mix().closeAudio();
  Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Handle(AudioSource& source, Action action, const std::string& clip) {
  const int channel = ChannelOf(source);
  // A new play, a stop or a pause replaces a play still waiting for its clip;
  // a mute is taken up when the clip starts.
  if (action == Action::Play || action == Action::Stop || action == Action::Pause)
    waiting_.erase(&source);
  switch (action) {
    case Action::Play:
      // The music may still be in the making: start it once it is ready
      // rather than hold up the frame.
      if (clips_.IsMade(clip))
        Play(source, clip);
      else
        waiting_[&source] = clip;
      break;
    case Action::PlayOneShot:
      PlayOneShot(source, clip);
      break;
    case Action::Pause:
      if (channel >= 0) Mix().pause(channel);
      break;
    case Action::UnPause:
      if (channel >= 0) Mix().resume(channel);
      break;
    case Action::Stop:
      if (channel >= 0) FadeAway(channel, FadeMs(source));
      break;
    case Action::Mute:
      SetMuted(source, true);
      break;
    case Action::Unmute:
      SetMuted(source, false);
      break;
  }
}

void SdlAudioBackend::Update() {
  // The mixer ends a fade-in on the volume it began with: a source muted
  // meanwhile is silenced again.
  for (const auto& [source, channel] : channels_)
    if (source->mute() && Mix().fadingChannel(channel) == MIX_NO_FADING &&
        Mix().volume(channel, -1) != 0)
      Mix().volume(channel, 0);
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (!clips_.IsMade(it->second)) {
      ++it;
      continue;
    }
    Play(*it->first, it->second);
    it = waiting_.erase(it);
  }
}

void SdlAudioBackend::Release(AudioSource& source) {
  waiting_.erase(&source);
  if (auto found = channels_.find(&source); found != channels_.end()) {
    Mix().haltChannel(found->second);
    freeChannels_.push_back(found->second);
    channels_.erase(found);
  }
  // Its one-shots end with it, as its channel does.
  for (OneShot& shot : oneShots_) {
    if (shot.owner != &source) continue;
    Mix().haltChannel(shot.channel);
    shot.owner = nullptr;
  }
}

int SdlAudioBackend::ChannelOf(const AudioSource& source) const {
  const auto found = channels_.find(&source);
  return found == channels_.end() ? -1 : found->second;
}

void SdlAudioBackend::Preload() {
  for (const std::string& name : clips_.Names()) Chunk(name);
}

void SdlAudioBackend::PrepareClips() { clips_.MakeAllInBackground(); }

// A new clip replaces whatever the source's channel held, paused or not: the
// old one fades away on its channel while the new one starts on another, so
// neither is cut off with a click. Loops (music) also fade in.
void SdlAudioBackend::Play(AudioSource& source, const std::string& clip) {
  int channel = ChannelFor(source);
  if (channel < 0) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) {
    Mix().haltChannel(channel);
    return;
  }
  if (Mix().playing(channel)) {
    FadeAway(channel, FadeMs(source));
    freeChannels_.push_back(channel);
    channels_.erase(&source);
    channel = ChannelFor(source);
    if (channel < 0) return;
  }
  Mix().volume(channel, source.mute() ? 0 : Volume(source.volume));
  const bool fadeIn = source.loop && !source.mute();
  const int started = fadeIn ? Mix().fadeInChannel(channel, chunk, -1, kLoopFadeMs)
                             : Mix().playChannel(channel, chunk, source.loop ? -1 : 0);
  if (started < 0) Debug::LogWarning("Cannot play \"" + clip + "\": " + Sdl().GetError());
}

int SdlAudioBackend::FadeMs(const AudioSource& source) {
  return source.loop ? kLoopFadeMs : kCutFadeMs;
}

// A paused channel would hold its fade until resumed: it is simply halted.
void SdlAudioBackend::FadeAway(int channel, int ms) {
  if (Mix().playing(channel) && !Mix().paused(channel))
    Mix().fadeOutChannel(channel, ms);
  else
    Mix().haltChannel(channel);
}

// A muted source's one-shot is not heard at all: it is simply not started.
void SdlAudioBackend::PlayOneShot(AudioSource& source, const std::string& clip) {
  if (source.mute()) return;
  Mix_Chunk* chunk = Chunk(clip);
  OneShot* shot = chunk ? SpareOneShot() : nullptr;
  if (!shot) return;
  shot->owner = &source;
  shot->volume = Volume(source.volume * source.oneShotVolumeScale());
  Mix().volume(shot->channel, shot->volume);
  if (Mix().playChannel(shot->channel, chunk, 0) < 0)
    Debug::LogWarning("Cannot play \"" + clip + "\": " + Sdl().GetError());
}

// Only the volume changes: the channel plays on, so unmuted music is where it
// would have been.
void SdlAudioBackend::SetMuted(const AudioSource& source, bool muted) {
  if (const int channel = ChannelOf(source); channel >= 0)
    Mix().volume(channel, muted ? 0 : Volume(source.volume));
  for (const OneShot& shot : oneShots_)
    if (shot.owner == &source) Mix().volume(shot.channel, muted ? 0 : shot.volume);
}

int SdlAudioBackend::ChannelFor(const AudioSource& source) {
  if (const int channel = ChannelOf(source); channel >= 0) return channel;
  const int channel = NewChannel();
  if (channel >= 0) channels_.emplace(&source, channel);
  return channel;
}

// A one-shot channel that has finished, or a new one; null when the mixer
// can give no more.
SdlAudioBackend::OneShot* SdlAudioBackend::SpareOneShot() {
  for (OneShot& shot : oneShots_)
    if (!Mix().playing(shot.channel)) return &shot;
  const int channel = NewChannel();
  if (channel < 0) return nullptr;
  return &oneShots_.emplace_back(OneShot{channel, nullptr, kMaxVolume});
}

// A free channel still fading out its last clip is passed over.
int SdlAudioBackend::NewChannel() {
  // The latest freed first.
  for (auto free = freeChannels_.rbegin(); free != freeChannels_.rend(); ++free) {
    if (Mix().playing(*free)) continue;
    const int channel = *free;
    freeChannels_.erase(std::next(free).base());
    return channel;
  }
  const int count = Mix().allocateChannels(-1);
  if (Mix().allocateChannels(count + 1) != count + 1) {
    Debug::LogError(std::string("Cannot add a mixer channel: ") + Sdl().GetError());
    return -1;
  }
  return count;
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& clip) {
  if (auto found = chunks_.find(clip); found != chunks_.end()) return found->second.get();
  const ClipLibrary::Pcm& pcm = clips_.Get(clip);
  if (pcm.empty()) return nullptr;  // an unknown name: the library has said so
  // The mixer only reads the samples, and the library keeps them as long as
  // the chunk lives.
  Mix_Chunk* chunk =
      Mix().quickLoadRaw(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.data())),
                         static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
  if (!chunk) {
    Debug::LogError("Cannot make the mixer chunk of \"" + clip + "\": " + Sdl().GetError());
    return nullptr;
  }
  chunks_.emplace(clip, chunk);
  return chunk;
}

std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless, ClipCatalog clips) {
  if (!headless) {
    if (std::unique_ptr<SdlAudioBackend> sdl = SdlAudioBackend::Open(std::move(clips))) {
      sdl->PrepareClips();
      return sdl;
    }
  }
  return std::make_unique<NullAudioBackend>();
}

}  // namespace spindrop
