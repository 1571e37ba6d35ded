#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/common/Log.h"
#include "platform/common/RuntimeLibrary.h"
#include "platform/common/SdlFunctions.h"

namespace spindrop {

namespace {

// SDL_ttf (and FreeType, HarfBuzz and GLib under it) is loaded when the first
// label is drawn, not linked: runs that draw none do not load it at every start.
struct TtfFunctions {
  static constexpr const char* kFileName = "libSDL2_ttf-2.0.so.0";
  static constexpr const char* kWithout = "labels are not drawn";

  void FindIn(RuntimeLibrary& library) {
    library.Find("TTF_Init", init);
    library.Find("TTF_Quit", quit);
    library.Find("TTF_OpenFont", openFont);
    library.Find("TTF_CloseFont", closeFont);
    library.Find("TTF_SetFontSize", setFontSize);
    library.Find("TTF_FontLineSkip", fontLineSkip);
    library.Find("TTF_SizeUTF8", sizeUtf8);
    library.Find("TTF_SetFontWrappedAlign", setFontWrappedAlign);
    library.Find("TTF_RenderUTF8_Blended_Wrapped", renderUtf8BlendedWrapped);
    library.Find("TTF_RenderUTF8_Blended", renderUtf8Blended);
  }

  decltype(&TTF_Init) init = nullptr;
  decltype(&TTF_Quit) quit = nullptr;
  decltype(&TTF_OpenFont) openFont = nullptr;
  decltype(&TTF_CloseFont) closeFont = nullptr;
  decltype(&TTF_SetFontSize) setFontSize = nullptr;
  decltype(&TTF_FontLineSkip) fontLineSkip = nullptr;
  decltype(&TTF_SizeUTF8) sizeUtf8 = nullptr;
  decltype(&TTF_SetFontWrappedAlign) setFontWrappedAlign = nullptr;
  decltype(&TTF_RenderUTF8_Blended_Wrapped) renderUtf8BlendedWrapped = nullptr;
  decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
};

// Only called once SDL_ttf has started, and so is loaded.
const TtfFunctions& Ttf() { return *RuntimeLibrary::Table<TtfFunctions>(); }

constexpr std::uint64_t kKeepFrames = 120;
constexpr std::uint64_t kSweepEvery = 60;
constexpr int kLargestFont = 512;

int WrappedAlign(Text::Align align) {
  switch (align) {
    case Text::Align::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case Text::Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case Text::Align::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

// Whether the text, broken at the box's width, fits the box's height. A
// little slack stands for the room lost where words break.
bool LinesFit(TTF_Font* font, int width, const TextRenderer::Style& style) {
  const int lines = (width * 23 / 20 + style.boxWidth - 1) / style.boxWidth;
  return lines * Ttf().fontLineSkip(font) <= style.boxHeight;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : sdl_(Sdl()), renderer_(renderer) {}

// SDL_ttf, with the font libraries it pulls in, is loaded for the first label:
// a scripted run that takes no picture never needs it.
bool TextRenderer::StartTtf() {
  if (ttfTried_) return ttfStarted_;
  ttfTried_ = true;
  if (!RuntimeLibrary::Table<TtfFunctions>()) return false;
  ttfStarted_ = Ttf().init() == 0;
  if (!ttfStarted_)
    Debug::LogError(std::string("TextRenderer: SDL_ttf does not start: ") + sdl_.GetError());
  return ttfStarted_;
}

TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : labels_) sdl_.DestroyTexture(entry.label.texture);
  for (TTF_Font* face : faces_)
    if (face) Ttf().closeFont(face);
  if (ttfStarted_) Ttf().quit();
}

TTF_Font* TextRenderer::FontFor(int pixelSize, bool bold) {
  TTF_Font*& face = faces_[bold];
  if (!face) {
    face = OpenFace(bold, pixelSize);
    faceSizes_[bold] = pixelSize;
    return face;
  }
  if (faceSizes_[bold] == pixelSize) return face;
  if (Ttf().setFontSize(face, pixelSize) != 0) {
    Debug::LogError(std::string("TextRenderer: cannot set the font size: ") + sdl_.GetError());
    return nullptr;
  }
  faceSizes_[bold] = pixelSize;
  return face;
}

// The face reads the file as it needs its tables and glyphs.
TTF_Font* TextRenderer::OpenFace(bool bold, int pixelSize) {
  if (fontFailed_[bold] || !StartTtf()) return nullptr;
  const char* path = bold ? kBoldFont : kRegularFont;
  TTF_Font* face = Ttf().openFont(path, pixelSize);
  if (!face) {
    fontFailed_[bold] = true;
    Debug::LogError(std::string("TextRenderer: cannot open the font ") + path +
                    " (the fonts-dejavu-core package): " + sdl_.GetError() +
                    "; labels are not drawn");
  }
  return face;
}

std::optional<TextRenderer::Label> TextRenderer::Render(const std::string& text,
                                                        const Style& style) {
  TTF_Font* font = FontFor(style.pixelSize, style.bold);
  if (!font) return std::nullopt;
  const SDL_Color white{255, 255, 255, 255};
  int width = 0;
  Ttf().sizeUtf8(font, text.c_str(), &width, nullptr);
  const bool breaks = text.find('\n') != std::string::npos;
  const bool tooWide = style.boxWidth > 0 && width > style.boxWidth;
  // A single word is never broken, or a long number would go on in a line below.
  const bool wordsToBreak = text.find(' ') != std::string::npos;
  if (breaks || (tooWide && wordsToBreak && LinesFit(font, width, style))) {
    Ttf().setFontWrappedAlign(font, WrappedAlign(style.align));
    // Zero breaks at new lines only, and keeps the label as narrow as its
    // longest line: a wrapped label is as wide as the length it wraps at.
    const auto wrap = static_cast<std::uint32_t>(tooWide ? style.boxWidth : 0);
    return ToLabel(Ttf().renderUtf8BlendedWrapped(font, text.c_str(), white, wrap), text);
  }
  if (tooWide) {
    // Down to a little less than the box, so the line keeps some margin.
    const int fitted = style.pixelSize * style.boxWidth * 23 / (width * 25);
    font = FontFor(std::max(1, fitted), style.bold);
    if (!font) return std::nullopt;
  }
  return ToLabel(Ttf().renderUtf8Blended(font, text.c_str(), white), text);
}

std::optional<TextRenderer::Label> TextRenderer::ToLabel(SDL_Surface* surface,
                                                         const std::string& text) {
  if (!surface) {
    Debug::LogError("TextRenderer: cannot render \"" + text + "\": " + sdl_.GetError());
    return std::nullopt;
  }
  SDL_Texture* texture = sdl_.CreateTextureFromSurface(renderer_, surface);
  const Label label{texture, surface->w, surface->h};
  sdl_.FreeSurface(surface);
  if (!texture) {
    Debug::LogError(std::string("TextRenderer: cannot make a label texture: ") + sdl_.GetError());
    return std::nullopt;
  }
  sdl_.SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return label;
}

const TextRenderer::Label* TextRenderer::Find(const std::string& text, const Style& style) {
  if (text.empty() || style.pixelSize < 1) return nullptr;
  Style set = style;
  // Capped before the key is built, so sizes 600 and 900 share one label.
  set.pixelSize = std::min(style.pixelSize, kLargestFont);
  key_.assign(text);
  key_ += '\x1f';
  // "Play" in bold at size 40 for a 200 by 60 box gives "Play", the separator, "40,200,60,b" and a
  // digit for the alignment.
  for (const int n : {set.pixelSize, set.boxWidth, set.boxHeight}) {
    key_ += std::to_string(n);
    key_ += ',';
  }
  key_ += set.bold ? 'b' : 'r';
  key_ += static_cast<char>('0' + static_cast<int>(set.align));
  if (auto found = labels_.find(key_); found != labels_.end()) {
    found->second.lastUsed = frame_;
    return &found->second.label;
  }
  const std::optional<Label> label = Render(text, set);
  if (!label) return nullptr;
  ++rendered_;
  // Map entries stay in place when others are added, so the pointer holds until EndFrame frees the
  // label.
  return &labels_.emplace(key_, Entry{*label, frame_}).first->second.label;
}

void TextRenderer::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  std::erase_if(labels_, [&](auto& item) {
    if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
    sdl_.DestroyTexture(item.second.label.texture);
    return true;
  });
}

}  // namespace spindrop
