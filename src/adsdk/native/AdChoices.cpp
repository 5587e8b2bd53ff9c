/*
 * Fetches and shows the badge picture of a native ad, and opens its link when tapped. A failed
 * download or an unreadable picture leaves the image as it was.
 */
#include "adsdk/native/AdChoices.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace quillon::ConfigUtility {

void AdChoices::OnCreate() {
  canvasGroup->alpha = 0;
  canvasGroup->interactable = false;
}

Task AdChoices::LoadAdChoicesImage() {
  const auto request = Engine::Current().platform().Http().Get(imageUrl);
  while (!request->IsDone()) co_await NextFrame();
  if (!request->Error().empty()) co_return;
  try {
    image->sprite = Sprite::FromTexture(Texture::Create(Bitmap::FromPng(request->Body())));
  } catch (const std::runtime_error& error) {
    Log::Info("The ad's badge cannot be shown: {}", error.what());
  }
}

void AdChoices::AdChoicesTapped() {
  // The link comes from outside, and any other scheme could open a file or start a program.
  std::string link = linkURL.substr(0, 8);
  for (char& c : link) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (link.starts_with("http://") || link.starts_with("https://")) Engine::Current().platform().OpenUrl(linkURL);
}

}  // namespace quillon::ConfigUtility
