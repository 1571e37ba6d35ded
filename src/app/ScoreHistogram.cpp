/*
 * Draws a balance run's scores as a bar chart and saves it as a picture. Save sets up an engine of
 * its own with an offscreen renderer, loads a scene that BuildPicture fills, steps once and saves
 * the frame. Inside it, Chart first derives the bands and the scale from the scores and then
 * places its objects by them. Score bands and games axis both round through RoundStep, so they
 * share one pattern of steps.
 */
#include "app/ScoreHistogram.h"

#include <algorithm>

#include "app/BalanceReport.h"
#include "app/ScreenshotFolder.h"
#include "content/art/GameSprites.h"
#include "platform/Engine.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"
#include "scenes/main/PanelStyle.h"

namespace spindrop {

namespace {

using namespace widgets;
namespace type = type_scale;

// Pixels of the saved picture; the layout below is in canvas units instead.
constexpr int kPictureWidth = 720;
constexpr int kPictureHeight = 1280;
constexpr int kMostGamesSteps = 5;

// The plot, in canvas units: the bars stand on its bottom edge.
constexpr float kPlotLeft = -370.0f;
constexpr float kPlotRight = 400.0f;
constexpr float kPlotBottom = -400.0f;
constexpr float kPlotTop = 330.0f;
constexpr float kBarShare = 0.74f;  // of a band's width; the rest is the gap
constexpr float kLineWidth = 4.0f;
// Below this width every other band is named: eight bands over 770 units are about 96 wide, seven
// are 110.
constexpr float kNarrowBand = 100.0f;
constexpr float kMedianNameWidth = 260.0f;

constexpr Color kBarColour = main_scene::kSelectedMark;
constexpr Color kGridColour{0.55f, 0.6f, 1.0f, 0.22f};
constexpr Color kAxisColour{0.85f, 0.88f, 1.0f, 0.8f};
constexpr Color kMedianColour{1.0f, 0.42f, 0.38f, 1.0f};

// 1, 2, 5, 10, 20, 50, ...: the first at least `least`.
int RoundStep(int least) {
  // The candidates rise, so the first hit is the smallest: 34 passes over 1, 2, 5, 10 and 20 and
  // gives 50. Anything up to 1 gives 1.
  for (int decade = 1;; decade *= 10)
    for (int factor : {1, 2, 5})
      if (factor * decade >= least) return factor * decade;
}

// A band of one score is named like "7", a wider one like "10-14"; the name also tells the bars'
// objects apart.
std::string BandName(const ScoreHistogram::Band& band) {
  return std::to_string(band.low) + (band.high > band.low ? "-" + std::to_string(band.high) : "");
}

// Hands the label back so that callers can still set its alignment or weight.
Text& Line(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
           Vec2 at, float size, Color colour, Vec2 box = {880.0f, 80.0f}) {
  Text& label = Label(scene, parent, name, text, at, size, box);
  label.color = colour;
  return label;
}

class Chart {
 public:
  Chart(Scene& scene, GameObject& frame, const BalanceReport& report)
      : scene_(scene),
        frame_(frame),
        bands_(ScoreHistogram::Bands(report.Scores())) {
    const std::vector<int> scores = report.Scores();
    spread_ = Spread::Of({scores.begin(), scores.end()});
    int mostGames = 0;
    for (const ScoreHistogram::Band& band : bands_) mostGames = std::max(mostGames, band.games);
    // A tallest bar of 12 games gives a step of 5 and a top of (12 / 5 + 1) * 5 = 15. With no
    // games both are 1, so HeightOf never divides by zero.
    gamesStep_ = ScoreHistogram::GamesStep(mostGames);
    // A step above the tallest bar keeps room for its count and the median's name.
    gamesTop_ = (mostGames / gamesStep_ + 1) * gamesStep_;
  }

  void Draw() {
    GamesAxis();
    Bars();
    // Without a spread there is no median or best to show, and the chart ends with its axes and
    // bars.
    if (!spread_) return;
    Median();
    Figures();
  }

 private:
  // There is at least the band that starts at 0, even for no scores, so the divisor is not zero.
  float BandWidth() const { return (kPlotRight - kPlotLeft) / static_cast<float>(bands_.size()); }
  // Units above the bottom edge: with a top of 15, 12 games stand 584 of the plot's 730 units
  // high.
  float HeightOf(int games) const {
    return (kPlotTop - kPlotBottom) * static_cast<float>(games) / static_cast<float>(gamesTop_);
  }

  void GamesAxis() {
    // The top is a multiple of the step, so the last line falls exactly on the plot's upper edge.
    for (int games = 0; games <= gamesTop_; games += gamesStep_) {
      const float y = kPlotBottom + HeightOf(games);
      Picture(scene_, frame_, "Grid " + std::to_string(games), "",
              {(kPlotLeft + kPlotRight) * 0.5f, y}, {kPlotRight - kPlotLeft, kLineWidth * 0.5f},
              games == 0 ? kAxisColour : kGridColour);
      Text& label = Line(scene_, frame_, "Games " + std::to_string(games), std::to_string(games),
                         {kPlotLeft - 70.0f, y}, type::kCaption, kAxisColour, {110.0f, 60.0f});
      label.align = Text::Align::Right;
    }
    Text& name = Line(scene_, frame_, "Games axis", "games", {kPlotLeft + 5.0f, kPlotTop + 80.0f},
                      type::kSmall, widgets::kCaptionColor, {150.0f, 60.0f});
    name.align = Text::Align::Left;
  }

  void Bars() {
    const float width = BandWidth();
    // Narrow bands name every other edge so the numbers keep apart.
    const int labelEvery = width < kNarrowBand ? 2 : 1;
    for (std::size_t i = 0; i < bands_.size(); ++i) {
      const ScoreHistogram::Band& band = bands_[i];
      const float centre = kPlotLeft + width * (static_cast<float>(i) + 0.5f);
      const float height = HeightOf(band.games);
      const std::string name = BandName(band);
      // An empty band gets no bar or count but keeps its place, so the score axis stays even.
      if (band.games > 0) {
        Picture(scene_, frame_, "Bar " + name, "", {centre, kPlotBottom + height * 0.5f},
                {width * kBarShare, height}, kBarColour);
        Text& count = Line(scene_, frame_, "Count " + name, std::to_string(band.games),
                           {centre, kPlotBottom + height + 34.0f}, type::kCaption, Color::White(),
                           {width, 56.0f});
        count.bold = true;
      }
      // This comes after the bar is made, so only the score's name is left out.
      if (i % labelEvery != 0) continue;
      // One score a band: its name under the bar; wider bands: their low edge.
      const bool single = band.high == band.low;
      const float x = single ? centre : centre - width * 0.5f;
      Line(scene_, frame_, "Score " + name, std::to_string(band.low), {x, kPlotBottom - 44.0f},
           type::kCaption, kAxisColour, {std::max(width * labelEvery, 90.0f), 56.0f});
    }
    Line(scene_, frame_, "Score axis", "score",
         {(kPlotLeft + kPlotRight) * 0.5f, kPlotBottom - 120.0f}, type::kSmall,
         widgets::kCaptionColor, {300.0f, 60.0f});
  }

  void Median() {
    // Each score owns an equal slice of the axis and is marked at the slice's middle. With bands
    // up to 39 a slice is 19.25 units, so a median of 12 lies 12.5 slices, about 240.6 units, from
    // the left: the centre of the bar for 10-14.
    const float perScore = (kPlotRight - kPlotLeft) / static_cast<float>(bands_.back().high + 1);
    const float x = kPlotLeft + perScore * (static_cast<float>(spread_->median) + 0.5f);
    Picture(scene_, frame_, "Median", "", {x, (kPlotBottom + kPlotTop) * 0.5f + 20.0f},
            {kLineWidth, kPlotTop - kPlotBottom + 40.0f}, kMedianColour);
    // Its name beside the top of the line, on the side with room.
    const bool nameLeft = x > kPlotRight - kMedianNameWidth;
    // The box is placed by its centre, so half its width plus a gap of 12 puts its near edge just
    // beside the line.
    const float nameX = x + (nameLeft ? -1.0f : 1.0f) * (kMedianNameWidth * 0.5f + 12.0f);
    Text& label =
        Line(scene_, frame_, "Median label",
             "median " + std::to_string(static_cast<int>(spread_->median)),
             {nameX, kPlotTop + 22.0f}, type::kCaption, kMedianColour, {kMedianNameWidth, 56.0f});
    label.align = nameLeft ? Text::Align::Right : Text::Align::Left;
    label.bold = true;
  }

  void Figures() {
    Line(scene_, frame_, "Figures",
         "90th percentile " + std::to_string(static_cast<int>(spread_->p90)) + "      best " +
             std::to_string(static_cast<int>(spread_->max)),
         {0.0f, kPlotBottom - 210.0f}, type::kSmall, Color::White());
  }

  Scene& scene_;
  GameObject& frame_;
  std::vector<ScoreHistogram::Band> bands_;
  std::optional<Spread> spread_;
  int gamesStep_ = 1;
  int gamesTop_ = 1;
};

void BuildPicture(Scene& scene, const BalanceReport& report) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  Picture(scene, canvas, "Background", "background", {}, Canvas::kReferenceSize);
  Picture(scene, canvas, "Frame", "panel", {0.0f, 10.0f}, {980.0f, 1560.0f});
  GameObject& frame = Group(scene, canvas, "Chart");
  widgets::Title(scene, frame, "SCORES", 660.0f, type::kTitle);
  Line(scene, frame, "Games", report.GamesText(), {0.0f, 560.0f}, type::kSmall,
       widgets::kCaptionColor);
  Line(scene, frame, "Player", report.PlayerText(), {0.0f, 500.0f}, type::kSmall,
       widgets::kCaptionColor);
  Chart(scene, frame, report).Draw();
}

}  // namespace

std::vector<ScoreHistogram::Band> ScoreHistogram::Bands(const std::vector<int>& scores) {
  const int best =
      scores.empty() ? 0 : std::max(0, *std::max_element(scores.begin(), scores.end()));
  // There are best + 1 scores to share out, and the division rounds up. A best of 37 gives 47 / 10
  // = 4, rounded to 5, and eight bands from 0-4 to 35-39; a best of 9 still fits ten bands of 1.
  const int width = RoundStep((best + kMostBands) / kMostBands);
  std::vector<Band> bands;
  for (int low = 0; low <= best; low += width) bands.push_back({low, low + width - 1, 0});
  // A score below zero counts in the first band.
  for (int score : scores) ++bands[static_cast<std::size_t>(std::max(0, score) / width)].games;
  return bands;
}

int ScoreHistogram::GamesStep(int mostGames) {
  // Rounds the division up before picking the step: 12 games give 16 / 5 = 3 and so 5, 26 give 6
  // and so 10.
  return RoundStep((std::max(mostGames, 1) + kMostGamesSteps - 1) / kMostGamesSteps);
}

void ScoreHistogram::Save(const BalanceReport& report, const std::string& folder) {
  EngineSettings settings;
  settings.memoryPrefs = true;
  Engine engine(settings);
  engine.SetRenderBackend(
      SdlRenderBackend::CreateOffscreen(GameSprites(), kPictureWidth, kPictureHeight));
  // The builder holds the report by reference, which lasts because the engine is gone when this
  // call returns.
  engine.scenes().Register(0, "Score Histogram",
                           [&report](Scene& scene) { BuildPicture(scene, report); });
  engine.scenes().LoadNow(0);
  // The screenshot takes the renderer's last frame, so a step must run between loading and saving.
  engine.StepFixed();
  ScreenshotFolder(folder).Save(engine.renderer(), kFileName);
}

}  // namespace spindrop
