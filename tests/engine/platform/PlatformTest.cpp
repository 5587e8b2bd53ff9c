/*
 * Covers the small parts between the game and the machine: input, clocks, viewport, folders,
 * links, assets, analytics and sound. The tests share no objects; those that need files make a
 * temporary folder of their own. HeadlessPlatform and SDL's dummy audio driver stand in for a real
 * device.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/audio/MixerAudio.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Viewport.h"
#include "engine/platform/desktop/TickClock.h"
#include "support/TempDir.h"

namespace quillon {
namespace {

using testing::ElementsAre;

// Each Next is one tick. Press and release arrive together but are handed out in two frames, so
// the game sees the button held once. The later moves wait for the third frame, where all 49
// become one move to x = 50; otherwise the release would land away from the tap.
TEST(InputQueue, AQuickTapTakesTwoTicksAndStaysWhereItHappened) {
  InputQueue input;
  input.Press({1, 1});
  input.Release({1, 1});
  for (int x = 2; x <= 50; ++x) input.Move({x, 1});

  const InputFrame down = input.Next(), up = input.Next(), away = input.Next(), idle = input.Next();
  EXPECT_TRUE(down.pressed && down.held && !down.released);
  EXPECT_TRUE(up.released && !up.held && up.pointer.x == 1);
  EXPECT_TRUE(away.moved && away.pointer.x == 50);
  EXPECT_TRUE(!idle.moved && idle.pointer.x == 50);
}

TEST(TickClock, KeepsSixtyTicksASecondOnAnyDisplayAndDropsAStall) {
  for (const int framesPerSecond : {11, 30, 60, 144}) {
    TickClock clock;
    int ticks = 0;
    // Time left over from a frame must carry into the next. At 11 frames a second a frame is worth
    // about 5.45 ticks, so it yields sometimes 5 and sometimes 6; over 100 seconds that makes
    // 6000, give or take one for rounding.
    for (int frame = 0; frame < 100 * framesPerSecond; ++frame) ticks += clock.Advance(1.0 / framesPerSecond);
    EXPECT_NEAR(ticks, 6000, 1) << framesPerSecond;
  }
  TickClock clock;
  EXPECT_EQ(clock.Advance(3600), TickClock::kMostTicksPerFrame);
  // Zero here shows that the rest of the stalled hour was thrown away, not saved for later frames.
  EXPECT_EQ(clock.Advance(0), 0);
}

TEST(Viewport, IsCentredInAWindowThatIsTooWideOrTooTall) {
  // The shape may vary between 3:7 and 3:4. 540x960 lies within and is filled; 1920x1080 is cut to
  // 1080 * 3 / 4 = 810 wide, leaving (1920 - 810) / 2 = 555 at the side; 360x1000 is cut to 840
  // high, leaving 80.
  const glm::ivec2 cases[][3] = {
      {{540, 960}, {0, 0}, {540, 960}}, {{1920, 1080}, {555, 0}, {810, 1080}}, {{360, 1000}, {0, 80}, {360, 840}}};
  for (const auto& [window, origin, size] : cases) {
    EXPECT_EQ(Viewport::Within(window).origin, origin);
    EXPECT_EQ(Viewport::Within(window).size, size);
  }
}

// Only an absolute path counts. An unusable data folder falls back to the home folder, and without
// a usable home there is no folder at all.
TEST(UserDataFolder, AnEmptyOrRelativeValueIsPassedOver) {
  struct Case {
    const char* dataHome;
    const char* home;
    std::optional<std::string> folder;
  };
  const Case cases[] = {
      {"/data", "/home/a", "/data"},
      {nullptr, "/home/a", "/home/a/.local/share"},
      {"", "/home/a/", "/home/a/.local/share"},
      {"data", "/home/a", "/home/a/.local/share"},
      {"./data", "", std::nullopt},
      {nullptr, "", std::nullopt},
      {nullptr, "home/a", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    // Streaming a null char pointer is undefined, hence the word in its place.
    EXPECT_EQ(UserDataFolder(c.dataHome, c.home), c.folder)
        << (c.dataHome ? c.dataHome : "unset") << ", " << (c.home ? c.home : "unset");
  }
}

// Now must match exactly, since even a tiny error in each tick would add up over 36,000 seconds of
// them.
TEST(HeadlessPlatform, TheClockDoesNotDriftInTenHours) {
  HeadlessPlatform platform({.now = {2027, 1, 31, 20}});
  for (int tick = 0; tick < 10 * 3600 * kTicksPerSecond; ++tick) platform.AdvanceTick();
  EXPECT_EQ(platform.Now(), DateTime(2027, 2, 1, 6));
}

TEST(Platform, MailTextCannotAddFieldsToTheLink) {
  HeadlessPlatform platform;
  platform.DraftMail("a@b.example", "Hi (é)", "1\n&bcc=x");
  // A raw & would start a new field; as %26 it stays part of the body. The newline becomes CR LF,
  // and é its two UTF-8 bytes.
  EXPECT_THAT(platform.Links(), ElementsAre("mailto:a@b.example?subject=Hi%20%28%C3%A9%29&body=1%0D%0A%26bcc%3Dx"));
}

TEST(AssetFiles, TheGivenFolderComesFirstAndAMissingAssetIsNamed) {
  const TempDir assets;
  assets.Write("settings.json", "mine");
  assets.Write("Words/b.json", "");
  assets.Write("Words/a.json", "");
  const AssetFiles files(assets.Path());
  EXPECT_EQ(files.ReadText("settings.json"), "mine");
  EXPECT_THAT(files.List("Words/"), ElementsAre("Words/a.json", "Words/b.json"));
  EXPECT_THAT([&] { files.ReadText("Words/c.json"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Words/c.json")));
}

TEST(AnalyticsService, TheFileStaysSmallAndKeepsTheLatestEvent) {
  const TempDir profile;
  AnalyticsService analytics(profile.Path(), [] { return DateTime(); });
  // These events hold at least 2,000,000 bytes of text, about four times what both files together
  // may keep, so old ones have to go.
  for (int i = 0; i < 2000; ++i) analytics.LogEvent("Filler", "type", std::string(1000, 'x'));
  analytics.LogEvent("Last", "type", "\"\n\xff");

  const std::string text = profile.Read("analytics.jsonl");
  EXPECT_LE(text.size() + profile.Read("analytics.jsonl.old").size(), 512u * 1024);
  // The search for the last brace finds the start of the last event as long as an event holds no
  // nested object. The quote, newline and invalid UTF-8 byte must not spoil the line.
  EXPECT_EQ(nlohmann::json::parse(text.substr(text.rfind('{')))["event"], "Last");
}

TEST(MixerAudio, MusicAndLoopsPauseResumeAndStopOnTheirOwn) {
  // Must come before MixerAudio is made, so that SDL needs no sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const AssetFiles files;
  MixerAudio audio(files);
  AudioSource effect(audio);
  for (AudioSource* source : {&audio.Music(), &effect}) {
    source->clip = "AudioClip/countdown";
    source->loop = true;
    source->Play();
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
  }
  // More than there are channels: the extra ones are dropped, and cut nothing off.
  for (int i = 0; i < 50; ++i) effect.PlayOneShot("AudioClip/countdown");
  EXPECT_TRUE(effect.IsPlaying());

  // Playing a missing clip also ends the loop that ran on this source, while the music goes on.
  effect.clip = "AudioClip/no such clip";
  effect.Play();
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_TRUE(audio.Music().IsPlaying());
}

}  // namespace
}  // namespace quillon
