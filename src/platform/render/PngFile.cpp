#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/common/Log.h"
#include "platform/common/RuntimeLibrary.h"
#include "platform/common/SdlFunctions.h"
#include "platform/storage/Files.h"

namespace spindrop {

namespace {

// SDL_image, for its PNG writer alone.
struct ImageFunctions {
  static constexpr const char* kFileName = "libSDL2_image-2.0.so.0";
  static constexpr const char* kWithout = "pictures are not saved";

  void FindIn(RuntimeLibrary& library) { library.Find("IMG_SavePNG_RW", savePngRw); }

  decltype(&IMG_SavePNG_RW) savePngRw = nullptr;
};

// An SDL stream that appends whatever is written to a string: the picture is
// encoded in memory, then written whole through a temporary file.
std::string& Bytes(SDL_RWops* stream) {
  return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

size_t Append(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  Bytes(stream).append(static_cast<const char*>(data), size * count);
  return count;
}

Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Bytes(stream).size()); }

// Only telling where the end is: the encoder writes straight through.
Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
  if (offset == 0 && whence != RW_SEEK_SET) return Size(stream);
  return Sdl().SetError("a PNG being encoded cannot be sought in");
}

size_t Read(SDL_RWops*, void*, size_t, size_t) {
  Sdl().SetError("a PNG being encoded cannot be read");
  return 0;
}

int Close(SDL_RWops* stream) {
  Sdl().FreeRW(stream);
  return 0;
}

SDL_RWops* StreamInto(std::string& bytes) {
  SDL_RWops* stream = Sdl().AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->size = Size;
  stream->seek = Seek;
  stream->read = Read;
  stream->write = Append;
  stream->close = Close;
  return stream;
}

}  // namespace

bool WritePng(const std::string& path, SDL_Surface* surface) {
  const ImageFunctions* image = RuntimeLibrary::Table<ImageFunctions>();
  if (!image) return false;
  std::string bytes;
  SDL_RWops* stream = StreamInto(bytes);
  if (!stream || image->savePngRw(surface, stream, /*freedst=*/1) != 0) {
    Debug::LogError("Cannot make the picture " + path + ": " + Sdl().GetError());
    return false;
  }
  return Files::WriteAll(path, bytes);
}

}  // namespace spindrop
