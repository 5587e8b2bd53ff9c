/*
 * Builds the settings, language and exit popups. The settings are rows on a face that turns away
 * for the warning card, with two button rows on one spot below, of which the popup shows the one
 * that fits. Switches are pairs of pictures whose references go to the popup, which shows one or
 * the other. The language list is made from the folders found, with the row number as the id
 * throughout.
 */
#include "content/Registry.h"
#include "content/level/OfferKit.h"
#include "core/language/LanguageService.h"
#include "engine/render/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "screens/level/Lose_InGameItem.h"
#include "screens/settings/ExitPopup.h"
#include "screens/settings/LanguagePopup.h"
#include "screens/settings/SettingPopup.h"

namespace quillon {
namespace {

constexpr float kRowWidth = 810;
// Rows are 134 high, which leaves a gap of 12.
constexpr float kRowPitch = 146;

/// A line of the settings, all of which takes the tap.
kit::ButtonPiece Row(Node& parent, float line, std::string_view icon, std::string key) {
  // Lines count downwards from the parent's place and may be fractions: -1.5 stands at 219, 0.5 at
  // -73.
  const kit::ButtonPiece row = kit::TapArea(parent, kRowWidth, 134).At(0, -line * kRowPitch);
  kit::Picture(row, "UI/card").Stretched();
  kit::Icon(kit::Picture(row, "UI/round_blue").Sized(104, 104).At(-334, 0), icon, 64).At(0, 5);
  kit::Label(row, std::move(key)).Font(54).Width(440).Left().At(-258, 2);
  return row;
}

// Both pictures share one place, and the row starts as on until the popup sets the real state.
void SwitchOn(Node& row, Ref<Node>& on, Ref<Node>& off) {
  on = kit::Picture(row, "UI/switch_on").At(292, 0);
  off = kit::Picture(row, "UI/switch_off").At(292, 0).Hidden();
}

void ArrowOn(Node& row) {
  kit::Icon(kit::Picture(row, "UI/round_orange").Sized(88, 88).At(338, 0), "play", 44).At(3, 4);
}

Node& ButtonRow(Node& body, std::string name) {
  Node& row = body.Child(std::move(name)).At(0, -340);
  // Two buttons of 396 and the gap of 20 make 812, so a third wouldn't fit in the settings' frame
  // of 940.
  row.Add<LayoutGroup>().spacing = {20, 0};
  return row;
}

kit::ButtonPiece WideButton(Node& row, kit::Hue hue, std::string_view icon, std::string key) {
  const kit::ButtonPiece button = kit::Button(row, hue, std::move(key)).Sized(396, 156).WithIcon(icon, 72);
  button.Caption().fontSize = 52;
  return button;
}

/// They hang below the frame.
void AddDeveloperSwitches(SettingPopup& popup, Node& body) {
  // The first row's middle is 80 below the frame's lower edge, and half its height is 67, so 13
  // stay free between them.
  Node& rows = body.Child("Developer").Anchored(anchor::kBottom).At(0, -80);
  const kit::ButtonPiece test = Row(rows, 0, "settings", "settings_test");
  SwitchOn(test, popup.testOn, popup.testOff);
  // The picture in view is the state: while `testOn` shows, a tap passes false, otherwise true.
  // The lambda holds the popup by reference and must not outlive it.
  test.OnTap({"OnTestValueChange", {&popup, [&popup] { popup.OnTestValueChange(!popup.testOn->IsActive()); }}});

  const kit::ButtonPiece chinese = Row(rows, 1, "language", "settings_test_language");
  SwitchOn(chinese, popup.testCh, popup.testEn);
  chinese.OnTap({"OnLanguage", {&popup, [&popup] { popup.OnLanguage(!popup.testCh->IsActive()); }}});
}

void BuildSettings(Node& root) {
  auto& popup = root.Add<SettingPopup>();
  Node& body = kit::PopupFrame(popup, "settings_title", {940, 1020});

  // Exactly four rows: three pitches of 146 and one height of 134 give 572. A fifth row needs a
  // new height here and new line numbers below.
  constexpr Vec2 kFaceSize{kRowWidth, 572};
  // Must come before the tap area and the rows: it sets `loseInGame` and answers the face they
  // stand on.
  Node& face = kit::WarningFlip(popup, body, 92, kFaceSize);
  // The tutorial's row turns away with the warning, so the card takes the tap that goes on to it.
  kit::TapArea(popup.loseInGame->node(), kFaceSize.x, kFaceSize.y).OnTap(HANDLER(popup, OnWarningClick));
  // The half lines centre the four rows on the face.
  SwitchOn(Row(face, -1.5f, "sound", "settings_sound").OnTap(HANDLER(popup, OnSoundClick)), popup.soundOn,
           popup.soundOff);
  SwitchOn(Row(face, -0.5f, "vibration", "settings_vibration").OnTap(HANDLER(popup, OnVibrationClick)),
           popup.vibrationOn, popup.vibrationOff);
  ArrowOn(Row(face, 0.5f, "language", "settings_language").OnTap(HANDLER(popup, OnLanguageClick)));
  ArrowOn(Row(face, 1.5f, "tutorial", "settings_tutorial").OnTap(HANDLER(popup, OnTutorialClick)));

  Node& inPlay = ButtonRow(body, "InPlay");
  popup.homeBtn = WideButton(inPlay, kit::Blue, "home", "home").OnTap(HANDLER(popup, OnHomeClick));
  WideButton(inPlay, kit::Orange, "retry", "retry").OnTap(HANDLER(popup, OnPlayClick));
  popup.gameBtns = inPlay;

  // On the same spot as the row for play, so just one of them may be shown at a time.
  Node& atHome = ButtonRow(body, "AtHome").Hidden();
  WideButton(atHome, kit::Blue, "privacy", "settings_privacy").OnTap(HANDLER(popup, OnPrivacyPolicyClick));
  WideButton(atHome, kit::Green, "mail", "settings_contact").OnTap(HANDLER(popup, OnContactUs));
  // Holds the whole row, so hiding it takes the contact button along.
  popup.privacyPolicy = atHome;

  // Without developer controls the four test references aren't set here, so code that uses them
  // must allow for that.
  if (device::Current().Settings().DeveloperControls()) AddDeveloperSwitches(popup, body);
}

/// What the language in that folder calls itself.
std::string OwnName(const std::string& folder) {
  // Reads the table of the language itself and not of the one in use, so each name appears in its
  // own tongue. Without the entry the folder's name stands in.
  const auto table = LanguageService::ReadTable("Localization/" + folder + "/common.json");
  const auto name = table.find("language_name");
  return name == table.end() ? folder : name->second;
}

void BuildLanguages(Node& root) {
  constexpr float kPitch = LanguagePopup::kRowPitch;
  auto& popup = root.Add<LanguagePopup>();
  Node& body = kit::PopupFrame(popup, "settings_language", {860, 1160});

  const std::vector<std::string>& folders = LanguageService::Instance().LanguageNames();
  // Six rows are in view and the content is as high as all of them: with eight languages, two
  // rows' worth is left to scroll.
  ScrollRect& list = kit::ScrollView(body, {740, 6 * kPitch}, kPitch * static_cast<float>(folders.size()));
  list.node().At(0, 72);
  popup.content = list.content;
  // The id is at once the index into `folders`, the index into `ticks` and the argument of
  // `OnItemClick`, so the rows must be made in the folders' order.
  for (int id = 0; id < std::ssize(folders); ++id) {
    const kit::ButtonPiece row = kit::TapArea(*list.content, 720, kPitch - 10).Anchored(anchor::kTop);
    // Hung from the top by its middle: id 0 is half a pitch down, id 2 two and a half.
    row.At(0, -(id + 0.5f) * kPitch).OnTap(HANDLER(popup, OnItemClick, id));
    kit::Picture(row, "UI/card").Stretched();
    // The tick is a child of the gold card, so showing the card marks the row in one step.
    const kit::PicturePiece picked = kit::Picture(row, "UI/card_gold").Stretched().Hidden();
    kit::Icon(picked, "tick", 84).At(280, 4);
    popup.ticks.push_back(picked);
    kit::Lettering(row, OwnName(folders[id])).Font(54).Width(440).At(0, 4);
  }
  kit::Button(body, kit::Green, "confirm").At(0, -425).OnTap(HANDLER(popup, OnOKClcik));
}

void BuildExit(Node& root) {
  auto& popup = root.Add<ExitPopup>();
  Node& body = kit::PopupFrame(popup, "exit_title", {940, 900});
  kit::Icon(body, "broken_heart", 260).At(0, 170);
  kit::Label(body, "exit_ask").Wrap(760, 2).At(0, -70);
  // At 208 either side, the buttons of 396 leave the same gap of 20 as `ButtonRow`.
  WideButton(body, kit::Red, "exit", "exit_title").At(-208, -280).OnTap(HANDLER(popup, OnExitClick));
  WideButton(body, kit::Green, "play", "exit_stay").At(208, -280).OnTap(HANDLER(popup, Hide));
}

}  // namespace

void RegisterSettings(Templates& templates) {
  templates.Add("Prefabs/Popup/Setting", BuildSettings);
  templates.Add("Prefabs/Popup/Language", BuildLanguages);
  templates.Add("Prefabs/Popup/Exit", BuildExit);
}

}  // namespace quillon
