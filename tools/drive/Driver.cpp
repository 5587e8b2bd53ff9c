/*
 * Owns a headless platform and the engine that runs on it, and turns taps, drags and typing into
 * queued input followed by ticks. The platform exists from construction on, so preferences can be
 * prepared before the launch creates the engine. A restart replaces both, and carries over the
 * preferences, the clocks and the error count. Input points arrive as window pixels and are
 * converted to the engine's screen before they are queued.
 */
#include "drive/Driver.h"

#include <stdexcept>

#include "content/Content.h"
#include "core/popup/PopupManager.h"
#include "engine/render/CollectGraphics.h"
#include "engine/render/OffscreenSurface.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"

namespace quillon {

Driver::Driver(DriverOptions options) : options_(std::move(options)) { PowerOn(); }

// Defined here because the header only declares OffscreenSurface, and its unique_ptr needs the
// whole type to delete it.
Driver::~Driver() = default;

void Driver::PowerOn() {
  HeadlessOptions device = options_.device;
  // Only this copy shrinks to the game's screen; options_ keeps the window's size, on which Screen
  // and the conversions rely.
  device.size = Screen().size;
  platform_ = std::make_unique<HeadlessPlatform>(device);
  ads_ = &platform_->InstallAds<StandInAdLibrary>(StandInOptions{.mode = options_.ads});
}

Engine& Driver::engine() {
  if (!engine_) throw std::runtime_error("the game has not been launched");
  return *engine_;
}

void Driver::Launch() {
  if (engine_) throw std::runtime_error("the game is already running");
  engine_ = std::make_unique<Engine>(*platform_);
  LaunchGame(*engine_);
  Tick();
}

void Driver::Restart() {
  // The sum already includes earlier runs, so it replaces the old one: 2 from before and 1 from
  // this run make 3.
  earlierErrors_ = ErrorCount();
  // Taken before the engine ends, so that nothing written while quitting can hide a fault.
  const Preferences::Table saved = prefs().All();
  const HeadlessPlatform::Clocks clocks = platform_->clocks();
  // The engine was built on the platform, so it has to go first.
  engine_.reset();
  platform_.reset();
  PowerOn();
  platform_->Resume(clocks);
  prefs().DeleteAll();
  for (const auto& [key, value] : saved) prefs().Set(key, value);
  Launch();
}

void Driver::Tick(int count) {
  for (int i = 0; i < count; ++i) {
    step_(engine());
    ++ticksRun_;
  }
}

void Driver::Hide(double seconds) {
  engine().NotifyPause(true);
  platform().PassUntickedTime(seconds);
  engine().NotifyPause(false);
  Tick();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // With 3 ticks to spend, the condition is tested up to 4 times, before the first tick and after
  // each one.
  for (int left = TicksFor(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Tick();
  }
  return true;
}

void Driver::Tap(Vec2 point) {
  platform_->Input().Press(ToScreen(point));
  platform_->Input().Release(ToScreen(point));
  Tick(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 12;
  platform_->Input().Press(ToScreen(from));
  Tick();
  // From (0, 0) to (120, 60), step 3 moves to (30, 15) and step 12 lands on the end; the whole
  // drag takes 14 ticks.
  for (int step = 1; step <= kSteps; ++step) {
    platform_->Input().Move(ToScreen(glm::mix(from, to, static_cast<float>(step) / kSteps)));
    Tick();
  }
  platform_->Input().Release(ToScreen(to));
  Tick();
}

void Driver::Back() {
  platform_->Input().Back();
  Tick();
}

void Driver::Type(std::string_view text) {
  InputQueue& input = platform_->Input();
  while (!text.empty()) {
    const std::size_t length = std::min(text.find_first_of("\n\b"), text.size());
    if (length > 0) {
      input.Type(text.substr(0, length));
    } else {
      text.front() == '\n' ? input.Enter() : input.Backspace();
    }
    // At a line break or backspace the length is 0, and that one character must still go or the
    // loop would not end.
    text.remove_prefix(std::max<std::size_t>(length, 1));
    Tick();
  }
}

void Driver::Press(std::string_view name) {
  // Called for its exception before a launch, as the router is asked without the engine.
  engine();
  for (const Button* button : PointerRouter::VisibleButtons()) {
    if (button->HandlerName() == name) return TapWorld({button->node().WorldRect().Center(), 0});
  }
  throw std::runtime_error("no visible button is named " + std::string(name));
}

OffscreenSurface& Driver::Surface() {
  if (!surface_) surface_ = std::make_unique<OffscreenSurface>();
  return *surface_;
}

void Driver::Draw() { Surface().Draw(engine()); }

void Driver::Shot(const std::string& file) { Surface().SavePng(engine(), file, options_.device.size); }

Vec2 Driver::ToPixels(Vec3 world) {
  // In a window 1000 high whose screen starts at y 100, screen y 50 lies 150 from the bottom and
  // so 850 from the top; ToScreen takes 850 back to 50.
  const Vec2 screen = engine().camera().WorldToScreen(world) + Vec2(Screen().origin);
  return {screen.x, static_cast<float>(options_.device.size.y) - screen.y};
}

// The engine counts y from the bottom of its screen.
Vec2 Driver::ToScreen(Vec2 pixel) const {
  return Vec2{pixel.x, static_cast<float>(options_.device.size.y) - pixel.y} - Vec2(Screen().origin);
}

Vec2 Driver::ScreenCorner() const {
  const Viewport screen = Screen();
  return {screen.origin.x, options_.device.size.y - screen.origin.y - screen.size.y};
}

std::vector<std::string> Driver::Popups() {
  std::vector<std::string> names;
  if (const auto* manager = engine().scene().GetInChildren<PopupManager>()) {
    for (const Ref<Popup>& popup : manager->OpeningPopupStack()) {
      if (popup) names.emplace_back(NameOf(popup->myType));
    }
  }
  return names;
}

std::vector<std::string> Driver::Buttons() {
  engine();
  std::vector<std::string> names;
  for (const Button* button : PointerRouter::ReachableButtons()) names.push_back(button->HandlerName());
  return names;
}

std::vector<std::string> Driver::Texts() {
  const Rect view = engine().camera().ViewRect();
  std::vector<std::string> texts;
  for (const PlacedGraphic& placed : CollectGraphics(engine())) {
    const auto* label = dynamic_cast<const Text*>(placed.graphic);
    if (!label || label->text.empty() || placed.alpha * label->color.a < 0.01f) continue;
    const Rect bounds = label->WorldBounds();
    // Text scaled to nothing along one axis, or turned edge-on, covers no area, though its bounds
    // may still overlap the view.
    const bool flat = std::abs(glm::determinant(glm::mat2(label->node().WorldMatrix()))) < 1e-9f;
    if (!flat && view.Overlaps(bounds) && placed.clip.value_or(view).Overlaps(bounds)) texts.push_back(label->text);
  }
  return texts;
}

}  // namespace quillon
