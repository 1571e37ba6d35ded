#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/ui/Text.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace spindrop {

struct SdlFunctions;

// Turns label texts into textures with SDL_ttf and the DejaVu Sans faces.
// Each label is rendered once, white (the colour is a tint when drawn), and
// kept while it is drawn: a label whose text does not change costs a lookup.
class TextRenderer {
 public:
  struct Label {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // How a label is set, sizes in output pixels.
  struct Style {
    int pixelSize = 0;
    bool bold = false;
    Text::Align align = Text::Align::Center;
    // The label's box. A line wider than the box is broken into lines when
    // they fit its height, and made smaller to fit its width when they do not
    // or when it is one word (a button's caption stays one line). '\n' always
    // breaks.
    int boxWidth = 0;
    int boxHeight = 0;
  };

  // The label for `text` in that style. Null for an empty text or size, or
  // when no font loads.
  const Label* Find(const std::string& text, const Style& style);
  // Frees labels not drawn for a while: a counting score leaves many behind.
  void EndFrame();
  // Labels rendered so far (a lookup that finds one renders nothing).
  int renderedCount() const { return rendered_; }

 private:
  struct Entry {
    Label label;
    std::uint64_t lastUsed;
  };

  // The weight's one face, set to the size. A face holds its own tables and
  // rendered glyphs, so one per size would hold them many times over.
  TTF_Font* FontFor(int pixelSize, bool bold);
  // Starts SDL_ttf at the first call; false when it cannot.
  bool StartTtf();
  TTF_Font* OpenFace(bool bold, int pixelSize);
  std::optional<Label> Render(const std::string& text, const Style& style);
  std::optional<Label> ToLabel(SDL_Surface* surface, const std::string& text);

  const SdlFunctions& sdl_;
  SDL_Renderer* renderer_;
  bool ttfTried_ = false;
  bool ttfStarted_ = false;
  bool fontFailed_[2] = {false, false};
  TTF_Font* faces_[2] = {nullptr, nullptr};
  int faceSizes_[2] = {0, 0};
  std::unordered_map<std::string, Entry> labels_;
  std::string key_;
  std::uint64_t frame_ = 0;
  int rendered_ = 0;
};

}  // namespace spindrop
