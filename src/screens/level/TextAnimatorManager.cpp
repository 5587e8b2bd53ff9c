/*
 * Lays a text out in a centred row, one character per pooled letter, and makes the letters grow
 * and fade in one after the other. OnInit has to run before Play, since it sets the starting look
 * and trims the pool that Play and Hide walk through. LetterTitle passes each call on to its three
 * layers.
 */
#include "screens/level/TextAnimatorManager.h"

#include <algorithm>

#include "engine/render/GraphicTweens.h"
#include "engine/render/text/Unicode.h"

namespace quillon {

void TextAnimatorManager::OnInit() {
  // Each pops up whole, with its marks.
  const std::u32string decoded = DecodeUtf8(myTextString);
  // The views point into `decoded`, which must outlive the loop below.
  const std::vector<std::u32string_view> characters = Characters(decoded);
  for (std::size_t i = 0; i < myItemsSon.size(); ++i) {
    Text& letter = *myItemsSon[i];
    letter.node().SetActive(i < characters.size());
    if (i >= characters.size()) continue;
    letter.text = EncodeUtf8(characters[i]);
    letter.color = {Vec3(myColor), myOri_Fade};
    if (myGradient_isActive) letter.gradient = myGradient;
    letter.sortingOrder = myItemsLayer;
    letter.node().SetLocalScale(myOri_Scale);
  }
  if (!characters.empty()) {
    // A pool of 10 given 5 characters keeps 5, so a later text of 8 shows only its first 5.
    myItemsSon.resize(std::min(characters.size(), myItemsSon.size()));
    LineUp();
  }
  myContent->SetActive(false);
}

void TextAnimatorManager::LineUp() {
  // A little air keeps the outlines from running together; a blank on its own measures nothing.
  const auto advance = [](const Text& letter) {
    // A blank counts as a quarter of the font size: at size 40 it takes 10 + 0.8.
    return std::max(letter.PreferredWidth(), 0.25f * letter.fontSize) + 0.02f * letter.fontSize;
  };
  float width = 0;
  for (const Ref<Text>& letter : myItemsSon) width += advance(*letter);

  // Letters are placed by their centres: advances of 30 and 50 start at -40 and give -25 and 15.
  float left = -width / 2;
  for (const Ref<Text>& letter : myItemsSon) {
    letter->node().At(left + advance(*letter) / 2, 0);
    left += advance(*letter);
  }
  const float room = myContent->Size().x;
  myContent->SetLocalScale(room > 0 && width > room ? room / width : 1);
}

void TextAnimatorManager::Play() { Start(PopLetters()); }

Task TextAnimatorManager::PopLetters() {
  myContent->SetActive(true);
  for (std::size_t i = 0; i < myItemsSon.size(); ++i) {
    tween::Fade(myItemsSon[i], myEnd_Fade, myShowTime).SetEase(myCurve_Fade);
    tween::Scale(myItemsSon[i]->node(), myEnd_Scale, myShowTime).SetEase(myCurve_Scale);
    co_await Seconds(myWaitTime);
  }
}

void TextAnimatorManager::Hide(float timeShow) {
  // Stops the pop-up task first, or letters still waiting would fade in again after the fade-out.
  StopAllTasks();
  for (const Ref<Text>& letter : myItemsSon) {
    tween::Kill(letter);
    tween::Fade(letter, 0, timeShow);
  }
}

void LetterTitle::Prepare(const std::string& text) const {
  for (const auto& layer : layers) {
    layer->myTextString = text;
    layer->node().SetActive(true);
    layer->OnInit();
  }
}

void LetterTitle::Play() const {
  for (const auto& layer : layers) layer->Play();
}

void LetterTitle::Hide(float timeShow) const {
  for (const auto& layer : layers) layer->Hide(timeShow);
}

}  // namespace quillon
