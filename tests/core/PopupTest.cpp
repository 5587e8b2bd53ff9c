#include "core/CoreTest.h"
#include "core/GameData.h"
#include "core/GameHooks.h"
#include "core/ShareClass.h"
#include "core/app/ApplicationManager.h"
#include "core/app/BackKey.h"
#include "core/popup/PopupManager.h"
#include "core/startup/Splash.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace quillon {
namespace {

/// Notes its hooks, and sells something.
struct Offer : Popup {
  using Popup::BeginLeave;
  using Popup::destroyAfterHide;

  void OnBuyClick() {
    ++sold;
    ForceHide();
  }
  // A reward ends in the same sale as a tap, so one counter shows whether the two together sold
  // twice.
  void OnRewardFinish() override { OnBuyClick(); }
  void OnESCBtnClick() override {
    ++backs;
    Hide();
  }
  void Recover() override { hooks += "recover "; }
  void OnPopupShow() override { hooks += "show "; }
  void AfterPopupShow() override { hooks += "shown "; }
  void OnPopupHide() override { hooks += "hide "; }
  void HalfPopupHide() override { hooks += "half "; }
  void AfterPopupHide() override {
    hooks += "hidden ";
    if (afterHide) afterHide();
  }

  std::string hooks;
  std::function<void()> afterHide;
  int sold = 0;
  int backs = 0;
};

/// Watches the back key itself too, as the home and play scenes do.
struct Watcher : SceneCtrl {
  void OnESCBtnClick() override { ++backActions; }
  // Runs on each frame and counts a press that is still there, meaning that nobody took it before.
  void OnFrame() override { ownPresses += BackKey::IsPressed() ? 1 : 0; }

  int backActions = 0;
  int ownPresses = 0;
};

// Builds a scene with a manager, its root and a hidden mask. The two refs are filled by the scene
// builder, so they are usable only after Enter.
struct PopupTest : CoreTest {
  using enum PopupType;

  PopupTest() {
    for (PopupType type : {Setting, Language, Store, Theme, Signin, Level}) {
      engine.templates().Add("Prefabs/Popup/" + std::string(NameOf(type)), [](Node& root) {
        auto& offer = root.Add<Offer>();
        root.Add<Button>().OnTap(HANDLER(offer, OnBuyClick));
      });
    }
    ApplicationManager::Instance();
    Splash::isClosed = true;
    Enter("Game", [this](Node& scene) {
      watcher = scene.Add<Watcher>();
      popups = scene.Add<PopupManager>();
      popups->PopupRoot = scene.Child("Popups");
      popups->PopupMask = popups->PopupRoot->Child("Mask").Hidden().Add<Image>();
    });
  }

  // The wait lets the opening finish, so the popup has already noted both show and shown. It is
  // meant for types that the manager agrees to open, since the result is dereferenced.
  Offer& Open(PopupType type) {
    const Ref<Popup> popup = popups->Show(type);
    Run(0.4);
    return static_cast<Offer&>(*popup);
  }
  /// What shows, from back to front.
  std::string Layers() {
    // Children are drawn in order, so the place of Mask in this text tells which popups it covers.
    // Inactive ones are left out.
    std::string names;
    for (const auto& child : popups->PopupRoot->Children()) names += child->IsActive() ? child->name + " " : "";
    return names;
  }
  void PressBack() {
    platform.Input().Back();
    Ticks(1);
  }

  Ref<PopupManager> popups;
  Ref<Watcher> watcher;
};

TEST_F(PopupTest, TheMaskFollowsTheTopPopupAndGoesWithTheLast) {
  Offer& settings = Open(Setting);
  // Asking for a popup that is already open gives the same one back and adds no second layer.
  EXPECT_EQ(popups->Show(Setting), &settings);
  Offer& language = Open(Language);
  EXPECT_EQ(Layers(), "Setting Mask Language ");
  EXPECT_EQ(popups->PopupMask->color, Color(0, 0, 0, 0.8f));

  popups->Hide();
  // A closing popup remains the current one until it has finished, and only then does the mask
  // move behind Setting.
  EXPECT_EQ(popups->CurrentPopup(), &language);
  Run(0.4);
  EXPECT_EQ(Layers(), "Mask Setting ");
  popups->Hide();
  Run(0.4);
  EXPECT_EQ(Layers(), "");
  EXPECT_EQ(settings.hooks, "show shown recover hide half hidden ");

  // One that opens alone leaves the mask under the one still closing.
  Open(Setting).ForceHide();
  Run(0.1);
  popups->Show(Language);
  EXPECT_EQ(Layers(), "Mask Setting Language ");
}

TEST_F(PopupTest, NoWayOfEndingLeavesAPopupOnTheStackOrTheMaskUp) {
  // The second and third way bypass the popup's own closing, so the manager has to notice by
  // itself that a popup was switched off or destroyed.
  const std::function<void(Popup&)> ends[] = {
      [](Popup& popup) { popup.ForceHide(); },
      [](Popup& popup) { popup.node().SetActive(false); },
      [](Popup& popup) { popup.node().Destroy(); },
  };
  for (const auto& end : ends) {
    Offer& below = Open(Setting);
    Offer& top = Open(Language);
    // The lower popup goes first, so it has to leave from beneath another one without disturbing
    // the top or the mask.
    end(below);
    Run(0.4);
    EXPECT_EQ(Layers(), "Mask Language ");
    end(top);
    Run(0.4);
    EXPECT_EQ(Layers(), "");
    // False means that no popup was left to take the press.
    EXPECT_FALSE(popups->OnESCBtnClick());
  }
}

TEST_F(PopupTest, HideAllClosesEachOnce) {
  const std::vector<Offer*> open{&Open(Setting), &Open(Language), &Open(Store)};
  popups->HideAll();
  // The second call arrives while the popups are still closing and must not run their hooks again.
  popups->HideAll();
  Run(0.4);
  EXPECT_EQ(Layers(), "");
  EXPECT_EQ(open[2]->hooks, "show shown hide half hidden ");
  EXPECT_EQ(open[0]->hooks, "show shown recover hide half hidden ");
}

TEST_F(PopupTest, ThemeOpensOnlyAloneAndSigninOnlyOnce) {
  Open(Signin);
  EXPECT_FALSE(popups->Show(Signin));
  EXPECT_FALSE(popups->Show(Theme));
  EXPECT_EQ(Layers(), "Mask Signin ");
}

TEST_F(PopupTest, TheDebounceRefusesAQuickSecondCloseButNeverASale) {
  Open(Store).Hide();
  Run(0.4);
  Offer& offer = Open(Store);
  // This comes 0.8 seconds after the first Hide, which is still too soon. The same call is
  // accepted further down, after a wait of two more seconds.
  offer.Hide();
  EXPECT_TRUE(offer.IsOpen());

  // Taps and rewards keep coming while the popup closes, yet only the first may sell. That sale
  // also closes the popup although an ordinary Hide has just been refused.
  for (int tap = 0; tap < 30; ++tap) {
    offer.node().Get<Button>()->Click();
    EventManager::TriggerEvent("RewardFinish");
    Ticks(1);
  }
  EXPECT_EQ(offer.sold, 1);
  EXPECT_EQ(Layers(), "");

  Open(Store);
  EventManager::TriggerEvent("RewardFinish");
  // The hidden popup is kept and shown again, so the old reference still holds and its count goes
  // on from 1.
  EXPECT_EQ(offer.sold, 2);
  Run(2);
  Open(Store).Hide();
  EXPECT_FALSE(offer.IsOpen());
}

TEST_F(PopupTest, ALeavingPopupStaysButTakesNothing) {
  Offer& offer = Open(Setting);
  offer.maskESC = true;
  // Only the first call is granted. From then on the popup stands there, since nothing hides it,
  // while the tap, the mask and the back key all have no effect.
  EXPECT_TRUE(offer.BeginLeave());
  EXPECT_FALSE(offer.BeginLeave());
  offer.node().Get<Button>()->Click();
  popups->OnESC_ByMask();
  PressBack();
  Run(1);
  EXPECT_EQ(offer.sold + offer.backs + watcher->backActions, 0);
  EXPECT_EQ(Layers(), "Mask Setting ");
}

TEST_F(PopupTest, APopupThatDestroysItselfCanReopenItsKindFromItsLastHook) {
  // A Ref is needed here, since a plain reference would dangle once the popup has destroyed
  // itself.
  const Ref<Offer> first = Open(Store);
  first->destroyAfterHide = true;
  // The hook runs while the old popup is on its way out, so the manager must build a new one
  // instead of handing back the one about to go.
  first->afterHide = [this] { popups->Show(Store); };
  first->Hide();
  Run(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(Layers(), "Mask Store ");
}

TEST_F(PopupTest, OneBackPressHasOneTaker) {
  Offer& offer = Open(Setting);
  offer.responseESC = false;
  PressBack();
  EXPECT_EQ(offer.backs, 0);
  offer.responseESC = true;
  PressBack();
  Run(0.4);
  // The zeroes cover the earlier press as well: a popup that does not respond to the key still
  // keeps it from the scene.
  EXPECT_EQ(std::tuple(offer.backs, watcher->backActions, watcher->ownPresses), std::tuple(1, 0, 0));
  // With no popup open the scene's action takes the press, and the frame that follows no longer
  // sees it.
  PressBack();
  EXPECT_EQ(std::pair(watcher->backActions, watcher->ownPresses), std::pair(1, 0));

  // Closed input stops the back action but does not consume the press, so the watcher finds it in
  // its own frame.
  ShareClass::CloseInput = true;
  PressBack();
  EXPECT_EQ(std::pair(watcher->backActions, watcher->ownPresses), std::pair(1, 1));
  Enter("Home", [](Node&) {});
  EXPECT_FALSE(ShareClass::CloseInput);
}

// The level list is there, and leaves no popup of the scene left behind standing.
TEST_F(PopupTest, PastTheLastStageGoGameGoesHome) {
  engine.templates().Add("Scenes/Home", [](Node&) {});
  // Stage 3398 is the last that can be played, so 3399 is the first that leads home.
  GameData::SetLevel(3399);
  ShareClass::GoGame();
  EXPECT_FALSE(popups->CurrentPopup());
  Ticks(1);
  EXPECT_EQ(engine.SceneName(), "Home");

  GameData::SetLevel(3398);
  ShareClass::GoGame();
  EXPECT_TRUE(engine.IsSceneChangePending());
  EXPECT_EQ(GameHooks::stageInPlay, 3398);
}

TEST_F(PopupTest, FlyingCoinsShareOneCanvasAndAreReused) {
  engine.templates().Add("Prefabs/Game/Root", [](Node&) {});
  engine.templates().Add("Prefabs/Game/FlyCoin", [](Node& root) { root.Add<Image>(); });
  auto& coin = popups->GetFlyCoin<Image>();
  popups->Clear(coin);
  // Clearing a coin twice must put it back only once. Otherwise the next two requests would both
  // receive this same coin.
  popups->Clear(coin);
  EXPECT_EQ(&popups->GetFlyCoin<Image>(), &coin);
  EXPECT_TRUE(coin.node().IsActive());
  EXPECT_NE(&popups->GetFlyCoin<Image>(), &coin);

  const Node& canvas = *engine.scene().Find("FlyCoinRoot");
  // Three requests made only two coins, because the second request reused the first coin.
  EXPECT_EQ(canvas.ChildCount(), 2);
  EXPECT_EQ(canvas.Get<Canvas>()->sortingOrder, 105);
}

}  // namespace
}  // namespace quillon
