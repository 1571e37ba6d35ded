/*
 * Turns strings into SDL textures and caches them, so a label that stays the same is rendered
 * once. Find is the way in: it looks the label up by a key made of all its parameters and, on a
 * miss, gets a font from FontFor and a texture from Render. EndFrame advances the frame counter
 * that Find stamps on entries, and drops labels that have gone unused.
 */
#include "platform/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/Log.h"

namespace spindrop {

namespace {

// An entry goes at the first sweep more than 120 frames after its last use: last used in frame 0,
// it survives the sweep at 120 and goes at 180.
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::uint64_t kSweepEvery = 60;
constexpr int kLargestFont = 512;

int WrappedAlign(Text::Align align) {
  switch (align) {
    case Text::Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case Text::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case Text::Align::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) Debug::LogError(std::string("TextRenderer: SDL_ttf does not start: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  // Textures and fonts are released by hand, and fonts must be closed before TTF_Quit.
  for (auto& [key, entry] : labels_) SDL_DestroyTexture(entry.label.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

// The font file is read once; each size opens its face from memory.
const std::vector<char>* TextRenderer::FontFile(bool bold) {
  // A failure is remembered per weight, so the file is not read and the error not logged again for
  // each label.
  if (fontFailed_[bold]) return nullptr;
  std::vector<char>& file = fontFiles_[bold];
  if (!file.empty()) return &file;
  const char* path = bold ? kBoldFont : kRegularFont;
  std::ifstream in(path, std::ios::binary);
  file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (file.empty()) {
    fontFailed_[bold] = true;
    Debug::LogError(std::string("TextRenderer: cannot read the font ") + path +
                    " (the fonts-dejavu-core package); labels are not drawn");
    return nullptr;
  }
  return &file;
}

TTF_Font* TextRenderer::FontFor(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  const std::vector<char>* file = ttfStarted_ ? FontFile(bold) : nullptr;
  if (!file) return nullptr;
  // SDL reads these bytes in place and the open font keeps reading them, so the vector in
  // fontFiles_ must stay unchanged while the font is open. The 1 below hands over only the
  // SDL_RWops.
  SDL_RWops* source = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
  TTF_Font* font = TTF_OpenFontRW(source, 1, pixelSize);
  if (!font) {
    fontFailed_[bold] = true;
    Debug::LogError(std::string("TextRenderer: cannot open the font: ") + TTF_GetError());
    return nullptr;
  }
  fonts_.emplace(key, font);
  return font;
}

std::optional<TextRenderer::Label> TextRenderer::Render(const std::string& text, TTF_Font* font,
                                                        int wrapWidth, Text::Align align) {
  const SDL_Color white{255, 255, 255, 255};
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  // The plain renderer draws a single line, so a newline also needs the wrapped one. With a wrap
  // width of 200, text 180 wide stays on one line and text 250 wide wraps.
  const bool wrap = text.find('\n') != std::string::npos || (wrapWidth > 0 && width > wrapWidth);
  SDL_Surface* surface = nullptr;
  if (wrap) {
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    // Width 0 breaks only at newlines; a negative width would become a huge unsigned one.
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                             static_cast<std::uint32_t>(std::max(wrapWidth, 0)));
  } else {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  }
  if (!surface) {
    Debug::LogError("TextRenderer: cannot render \"" + text + "\": " + TTF_GetError());
    return std::nullopt;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const Label label{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) {
    Debug::LogError(std::string("TextRenderer: cannot make a label texture: ") + SDL_GetError());
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return label;
}

const TextRenderer::Label* TextRenderer::Find(const std::string& text, int pixelSize, bool bold,
                                              int wrapWidth, Text::Align align) {
  if (text.empty() || pixelSize < 1) return nullptr;
  // Clamped before the key is built, so sizes 512 and 600 share one entry.
  pixelSize = std::min(pixelSize, kLargestFont);
  // Bold "Hi" at size 24 and wrap width 200 gives Hi, the separator, 24b200 and the alignment
  // digit.
  key_.assign(text);
  key_ += '\x1f';
  key_ += std::to_string(pixelSize);
  key_ += bold ? 'b' : 'r';
  key_ += std::to_string(wrapWidth);
  key_ += static_cast<char>('0' + static_cast<int>(align));
  if (auto found = labels_.find(key_); found != labels_.end()) {
    found->second.lastUsed = frame_;
    return &found->second.label;
  }
  TTF_Font* font = FontFor(pixelSize, bold);
  if (!font) return nullptr;
  const std::optional<Label> label = Render(text, font, wrapWidth, align);
  if (!label) return nullptr;
  ++rendered_;
  // The pointer leads into the cache, so it must not be kept past EndFrame, which may erase the
  // entry.
  return &labels_.emplace(key_, Entry{*label, frame_}).first->second.label;
}

void TextRenderer::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  std::erase_if(labels_, [&](auto& item) {
    if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
    SDL_DestroyTexture(item.second.label.texture);
    return true;
  });
}

}  // namespace spindrop
