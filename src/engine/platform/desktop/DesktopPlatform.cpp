/*
 * Joins the engine's platform interface to SDL and Linux. Construction settles the profile folder,
 * then brings up the window, sound, rumble and device facts. After that, PollEvents drains SDL's
 * queue through Handle, which turns positions into game-screen pixels and passes them on as input,
 * and then moves the rumble along.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/desktop/QuietDrivers.h"
#include "engine/render/Bitmap.h"

namespace quillon {
namespace {

std::string ProfileDir(const DesktopOptions& options) {
  if (!options.profileDir.empty()) return options.profileDir;
  const std::optional<std::string> data = UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!data) {
    throw std::runtime_error(
        "there is no folder to save the game in: neither XDG_DATA_HOME nor HOME is a path from the root");
  }
  std::string folder = options.name;
  // The parameter is an unsigned char because tolower is undefined for a negative char, which a
  // byte outside ASCII can be.
  std::transform(folder.begin(), folder.end(), folder.begin(), [](unsigned char c) { return std::tolower(c); });
  return *data + '/' + folder + '/';
}

// A failure to open the mixer costs the player the sound, not the game. The guard on standard
// error ends with the try block, so the stream is back before the reason is logged.
std::unique_ptr<AudioDevice> OpenAudio(const AssetFiles& files) {
  try {
    const QuietDrivers quiet;
    return std::make_unique<MixerAudio>(files);
  } catch (const std::runtime_error& error) {
    Log::Info("Playing without sound: {}", error.what());
    return std::make_unique<SilentAudio>();
  }
}

DeviceFacts ReadDeviceFacts() {
  utsname system{};
  uname(&system);
  DeviceFacts facts{.operatingSystem = fmt::format("{} {}", system.sysname, system.release), .language = "en"};
  std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), facts.model);
  // Where the product name is missing or blank, the machine type, such as "x86_64", stands in.
  if (facts.model.empty()) facts.model = system.machine;
  // The list comes in order of preference and as one block, so the first entry is taken and a
  // single free releases everything.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales->language) facts.language = locales->language;
    SDL_free(locales);
  }
  return facts;
}

}  // namespace

// The profile is opened before the window, so a failure there shows no window. The window member
// is declared ahead of the rumble member: SDL is up before the joysticks start, and shuts down
// only after the device is closed.
DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : Platform(ProfileDir(options), {}, std::random_device()()),
      window_(options.name.c_str(), options.size),
      audio_(OpenAudio(Files())),
      device_(ReadDeviceFacts()) {
  window_.SetIcon(Bitmap::FromPng(Files().ReadText(options.icon + ".png")));
}

DateTime DesktopPlatform::UtcNow() const {
  return DateTime().AddSeconds(
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
}

double DesktopPlatform::SteadySeconds() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void DesktopPlatform::SetTextInput(bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

void DesktopPlatform::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warn("A link could not be opened: {}", SDL_GetError());
}

void DesktopPlatform::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Later segments of a vibration start from here, so a pattern keeps time only while events are
  // being polled.
  rumble_.Step();
}

// SDL reports the first finger on a touch screen as the left mouse button, and leaves the other fingers out.
void DesktopPlatform::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Quit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const glm::vec2 pointer = window_.ToGameScreen(event.button.x, event.button.y);
      // A release counts wherever it lands, since a drag that began on the game's screen may end
      // on the bars around it. Only a press has to be inside: on a screen 540 wide, x = 540 is
      // already out.
      if (event.type == SDL_MOUSEBUTTONUP) return Input().Release(pointer);
      const glm::vec2 size = ScreenSize();
      if (pointer.x >= 0 && pointer.y >= 0 && pointer.x < size.x && pointer.y < size.y) Input().Press(pointer);
      return;
    }
    case SDL_MOUSEMOTION:
      return Input().Move(window_.ToGameScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input().Wheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
      return HandleKey(event.key.keysym.sym, event.key.repeat != 0);
    case SDL_TEXTINPUT:
      return Input().Type(event.text.text);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.KeepWithinLongestSide();
      return;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
      return rumble_.ChooseDevice();
  }
}

void DesktopPlatform::HandleKey(int key, bool repeated) {
  // Backspace comes before the test for repeats, so holding it goes on erasing, while Escape and
  // Enter act once for each press.
  if (key == SDLK_BACKSPACE) Input().Backspace();
  if (repeated) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input().Back();
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input().Enter();
}

}  // namespace quillon
