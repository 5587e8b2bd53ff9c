#pragma once

#include "content/kit/Kit.h"
#include "core/Gift.h"

namespace quillon {
class BoosterItem;
class ClearPopup;
class CorVic;
struct LetterTitle;
}  // namespace quillon

/// The parts of the level's popups that other screens place too. Move one by its `node()`.
namespace quillon::kit {

/// Has the scene read the large pictures of the covering scene change while it loads (see PicturesAhead).
void TransitionAhead(Node& scene);
/// The same for the celebration of a won stage.
void CelebrationAhead(Node& scene);

/// A reward cell whose node is scaled so that the icon is `size` across. Without a kind it is blank until `Init`.
BoosterItem& RewardCell(Node& parent, float size, RewardType_In kind = RewardType_In::Null, int count = 0);

/// A golden title in the parent's middle, of up to 24 letters that pop up one by one, shrunk to `width` if need be.
LetterTitle TitleLetters(Node& parent, float fontSize = 120, float width = 940, Color outline = Rgb(0x8a3a0c));

/// Fills the popup's first fifteen `animRts`. The stage holds the ribbon at y 430 and the trophy from y -20 to 320.
/// The answer is the empty element for the button, which stands at y -560 outside the stage.
Node& ClearElements(ClearPopup& popup, std::string titleKey);

/// The three marks of the win streak on their plate, 380 x 130. Their bubbles open upwards.
CorVic& StreakButton(Node& parent);

/// The picture of `Laurel`.
inline constexpr std::string_view kLaurelPicture = "Banner/laurel";
/// A golden branch that grows from its node's place: the left one of a wreath for side -1, the right one for 1.
Node& Laurel(Node& parent, float side);

/// Confetti that is shot up from the node's place, `tilt` degrees to the left, `delay` seconds after it is shown.
Node& ConfettiCannon(Node& parent, float tilt, float delay = 0);

}  // namespace quillon::kit
