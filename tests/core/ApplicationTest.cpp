#include "adsdk/standin/StandInAdLibrary.h"
#include "core/CoreTest.h"
#include "core/GameData.h"
#include "core/GameHooks.h"
#include "core/ShareClass.h"
#include "core/app/ApplicationManager.h"
#include "core/app/Tools.h"
#include "core/sound/SoundManager.h"
#include "core/startup/Splash.h"
#include "core/startup/StrategyBtn.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "support/LoopbackServer.h"

namespace quillon {
namespace {

Task Note(std::vector<int>* stages, int stage) {
  stages->push_back(stage);
  co_await NextFrame();
}

struct ApplicationTest : CoreTest {
  /// Runs the splash scene to its end, and answers what its label showed.
  std::vector<std::string> Launch(int stage) {
    platform.InstallAds<StandInAdLibrary>();
    GameData::SetLevel(stage);
    // Set before the splash starts, so that no stage it prepares is missed.
    GameHooks::preRenderStage = [this](int coming) { return Note(&preRendered, coming); };
    for (const char* next : {"Scenes/Game", "Scenes/Home"}) engine.templates().Add(next, [](Node&) {});
    Ref<Text> label;
    Enter("Splash", [&](Node& scene) {
      scene.Add<SoundManager>();
      auto& splash = scene.Add<Splash>();
      splash.screen = scene.Sized(1080, 2400);
      splash.bar = scene.Child().Sized(600, 40);
      splash.screw_bar = scene.Child();
      splash.progressText = label = scene.Child().Add<Text>();
    });
    std::vector<std::string> shown;
    // The label's reference turns empty when the splash scene goes, which ends the loop. The limit
    // of two seconds stops a splash that does not leave.
    for (Ticks(1); label && engine.Time() < 2; Ticks(1)) {
      // Only changes are kept, so a text that stays for several frames appears once.
      if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    }
    return shown;
  }

  std::vector<int> preRendered;
};

TEST_F(ApplicationTest, AnEarlyPlayerIsRewoundAndTakenStraightIntoPlayWithMusic) {
  const std::vector<std::string> shown = Launch(5);
  // The number of texts depends on the frame steps. From entry 4 to entry 30 the bar gains 52
  // points, two a step on average; the last seven entries cover the remaining 39.
  ASSERT_EQ(shown.size(), 38u);
  EXPECT_EQ(shown[4], "Loading...9%");
  EXPECT_EQ(shown[30], "Loading...61%");
  EXPECT_EQ(shown[37], "Loading...100%");

  EXPECT_EQ(engine.SceneName(), "Game");
  // Stage 5 is the second of its level, so the player goes back to stage 4, the first. Both are
  // prepared.
  EXPECT_EQ(std::pair(GameData::Level(), GameHooks::stageInPlay), std::pair(4, 4));
  EXPECT_THAT(preRendered, ElementsAre(4, 5));
  EXPECT_TRUE(platform.Audio().Music().IsPlaying());
  EXPECT_TRUE(prefs.HasKey("FirstInstall") && prefs.HasKey("LevelOrderPlayer"));
}

TEST_F(ApplicationTest, TheCanvasSizeIsPublishedAndFollowsTheWindow) {
  Launch(0);
  EXPECT_EQ(ShareClass::screenSize, Vec2(1080, 2400));
  platform.SetScreenSize({600, 800});
  Ticks(1);
  // Both sides grow by 2.4, from 600 x 800 to 1440 x 1920, so the window's shape is kept. The
  // distance allows for rounding.
  EXPECT_LT(glm::distance(ShareClass::screenSize, Vec2(1440, 1920)), 0.01f);
}

TEST_F(ApplicationTest, AReturningPlayerGoesHomeAndKeepsTheirTestGroup) {
  // Marks the player as one who has been here before, so no test group may be assigned on this
  // launch.
  prefs.SetInt("FirstInstall", 1);
  Launch(7);
  EXPECT_EQ(engine.SceneName(), "Home");
  EXPECT_EQ(GameData::Level(), 6);
  EXPECT_THAT(preRendered, ElementsAre(7));
  EXPECT_FALSE(prefs.HasKey("LevelOrderPlayer"));
}

TEST_F(ApplicationTest, AFinishedGameHasNoBoardsToPrepare) {
  // Stage 3400 would open level 1701, one past the last.
  Launch(3400);
  EXPECT_EQ(engine.SceneName(), "Home");
  EXPECT_THAT(preRendered, IsEmpty());
}

TEST_F(ApplicationTest, TheHalfSecondTickOutlivesScenesAndFailingListeners) {
  // Listening starts before the manager exists, so that its first tick is counted. The reference
  // stays live.
  const int& ticks = Count("Tiktok");
  ApplicationManager::Instance();
  Enter("Home", [](Node& scene) {
    EventManager::StartListening("Tiktok", &scene, [] { throw std::runtime_error("broken"); });
  });
  EXPECT_EQ(ticks, 1);
  Run(1);
  // One second brings two more ticks, although the listener above throws.
  EXPECT_EQ(ticks, 3);
  // The broken listener heard two of the three ticks, as the first came before it was registered.
  expectedErrors = 2;
}

TEST_F(ApplicationTest, LinksAndTheSupportMailCarryWhatTheyShould) {
  GameData::SetLevel(22);
  GameData::SetCoin(340);
  // The five values differ from one another, so a mix-up in the mail's order would show.
  prefs.SetInt("InnerADCount", 5);
  prefs.SetInt("RewardADCount", 2);
  prefs.SetInt("ActiveDays", 3);
  ApplicationManager::JumpToGoogle();
  ApplicationManager::PrivacyPolicy();
  testing::internal::CaptureStderr();
  ApplicationManager::ContactUs();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the mail's body is no error";
  // Stage 22 is level 22 / 2 + 1 = 12, followed by coins, interstitials, reward videos and active
  // days: 12-340-5-2-3. The colon and the line end are percent-encoded, and a carriage return may
  // precede the latter.
  EXPECT_THAT(platform.Links(), ElementsAre("https://store.example/store/apps/details?id=quillonapp",
                                            "https://quillon.example/support/quillon/policy.html",
                                            testing::ContainsRegex("^mailto:.*Info%3A12-340-5-2-3(%0D)?%0A$")));
}

TEST_F(ApplicationTest, ThePingEndsWhetherTheServerAnswersFailsOrHangs) {
  for (const std::string status : {"200 OK", "500 Broken", ""}) {
    LoopbackServer server;
    std::vector<bool> answers;
    const double sentAt = engine.Time();
    // The request runs as a task over many frames and gives up after 30 seconds. It writes to
    // `answers`, which lives for this round only.
    ApplicationManager::Instance()->Start(Tools::WebRequestUtil::DoServerRequest(
        server.Url(), [&](bool ok) { answers.push_back(ok); }, 30));
    // The server runs on this thread: had a frame blocked on it, it would never hear the request.
    while (!server.Receive() && answers.empty()) Ticks(1);
    // A round with an empty status sends nothing, so only the timeout can end it. The zero length
    // tells the client that the reply is complete without a body.
    if (!status.empty()) server.Answer("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n");
    while (answers.empty() && engine.Time() < sentAt + 31) Ticks(1);

    // Exactly one answer comes in each round, and it is true for 200 alone.
    EXPECT_THAT(answers, ElementsAre(status == "200 OK")) << status;
    // Only the unanswered round may last beyond the 30 seconds; a failure status must be reported
    // at once.
    EXPECT_EQ(engine.Time() > sentAt + 30, status.empty()) << status;
  }
}

TEST_F(ApplicationTest, SoundAndVibrationObeyTheirSettings) {
  // Off comes first: were the settings ignored, the lists below would hold four clips and six
  // vibrations instead of two and three.
  for (bool on : {false, true}) {
    GameData::SetSound(on);
    GameData::SetVibration(on);
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayOneShot("pop");
    sound.PlayUISoundEffect(UIAFX::close_click);
    sound.CallVibration(20);
    sound.CallVibration_long({0, 30});
    sound.New_CallVibration(HapticKind::ScrewImpact_In);
  }
  EXPECT_THAT(platform.Audio().Played(), ElementsAre("AudioClip/pop", "AudioClip/CommonClick"));
  ASSERT_EQ(platform.Vibrations().size(), 3u);
  EXPECT_EQ(platform.Vibrations()[2], (Vibration{{0, 0}, {72, 25}}));
}

TEST_F(ApplicationTest, TheTestGroupButtonCyclesThroughItsGroupsAndNone) {
  const Node& button = engine.scene().Build("Button", [](Node& node) {
    node.Add<Button>();
    node.Add<StrategyBtn>().testName = "OrderPlayer";
    node.Child("Text").Add<Text>();
  });
  // The button needs a frame to write its first label.
  Ticks(1);
  // The label is read before each click, so the fourth entry shows that the third click leads from
  // group 1 back to none.
  for (const char* label : {"Order", "Order 0", "Order 1", "Order"}) {
    EXPECT_EQ(button.GetInChildren<Text>()->text, label);
    button.Get<Button>()->Click();
  }
}

}  // namespace
}  // namespace quillon
