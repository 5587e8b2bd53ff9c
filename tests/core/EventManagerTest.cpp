/*
 * Pins down how the event bus, the delayed calls and the scene singletons treat their owners.
 * Handlers append letters to one shared log, so the text left there shows which of them ran and in
 * what order. Raise empties the log before it triggers, while the delayed calls let it grow and
 * are driven by engine ticks. Some owners are destroyed midway, because a registration has to end
 * with its owner.
 */
#include "core/CoreTest.h"
#include "core/SceneSingleton.h"
#include "core/app/InvokeManager.h"

namespace quillon {
namespace {

struct Listener : Object {
  explicit Listener(std::string& log) : log(log) {}
  void A() { log += "A"; }
  void B() { log += "B"; }
  void Named(Ref<Node> node, float seconds) { log += node->name + std::to_string(static_cast<int>(seconds)); }

  std::string& log;
};

struct BusTest : CoreTest {
  std::string Raise() {
    log.clear();
    EventManager::TriggerEvent("E");
    return log;
  }

  std::string log;
  Listener listener{log};
};

TEST_F(BusTest, RemovalTakesTheLastRegistrationOfThatOwnerAndOperation) {
  Listener other(log);
  // Registering A twice keeps both entries, so a raise logs ABA. The single removal further down
  // drops the third entry rather than the first, which leaves AB and not BA.
  for (auto method : {&Listener::A, &Listener::B, &Listener::A}) EventManager::StartListening("E", &listener, method);
  EventManager::StopListening("E", &other, &Listener::A);
  EventManager::StopListening("absent", &listener, &Listener::A);
  EXPECT_EQ(Raise(), "ABA");
  EventManager::StopListening("E", &listener, &Listener::A);
  EXPECT_EQ(Raise(), "AB");
}

TEST_F(BusTest, ARaiseCallsItsSnapshotButNoHandlerWhoseOwnerIsGone) {
  auto doomed = std::make_unique<Listener>(log);
  // In the first raise this handler removes A, adds B and destroys the other owner. The snapshot
  // still calls the removed A, skips the dead owner, and leaves the new B for the second raise.
  EventManager::StartListening("E", &listener, [&] {
    EventManager::StopListening("E", &listener, &Listener::A);
    EventManager::StartListening("E", &listener, &Listener::B);
    doomed.reset();
  });
  EventManager::StartListening("E", &listener, &Listener::A);
  EventManager::StartListening("E", doomed.get(), &Listener::A);
  EXPECT_EQ(Raise(), "A");
  EXPECT_EQ(Raise(), "B");
}

TEST_F(BusTest, ANameKeepsItsSignatureWhileItHasHandlers) {
  EventManager::StartListening("E", &listener, &Listener::Named);
  EXPECT_THROW(EventManager::StartListening("E", &listener, &Listener::A), std::logic_error);
  EXPECT_THROW(EventManager::TriggerEvent("E", 2), std::logic_error);
  EventManager::TriggerEvent("E", &engine.scene().Child("hole"), 2.0);
  EXPECT_EQ(log, "hole2");

  EventManager::StopListening("E", &listener, &Listener::Named);
  EventManager::StartListening("E", &listener, &Listener::A);
  EXPECT_EQ(Raise(), "A");
}

TEST_F(BusTest, AFailingHandlerEndsTheRaise) {
  EventManager::StartListening("E", &listener, [] { throw std::runtime_error("broken"); });
  EventManager::StartListening("E", &listener, &Listener::A);
  EXPECT_THROW(Raise(), std::runtime_error);
  EXPECT_EQ(log, "");
}

TEST_F(BusTest, DelayedCallsRunOnceAfterTheirDelayAndEndWithTheirOwner) {
  auto doomed = std::make_unique<Listener>(log);
  // The second Add of A is ignored while the first is pending: with its delay of 0 it would have
  // run within these 20 ticks.
  InvokeManager::Add(&listener, &Listener::A, 0.5);
  InvokeManager::Add(&listener, &Listener::A, 0);
  InvokeManager::Add(&listener, &Listener::B, 0);
  InvokeManager::Add(doomed.get(), &Listener::B, 0);
  doomed.reset();
  Ticks(20);
  EXPECT_EQ(log, "B");

  // The half second starts over here and carries across the scene change: Enter takes one tick and
  // the next 29 are still too early.
  InvokeManager::Reset(&listener, &Listener::A);
  InvokeManager::Add(&listener, &Listener::B, 0);
  InvokeManager::Remove(&listener, &Listener::B);
  Enter("Next", [](Node&) {});
  Ticks(29);
  EXPECT_EQ(log, "B");
  Ticks(1);
  EXPECT_EQ(log, "BA");
}

struct Service : SceneSingleton<Service> {};

TEST_F(BusTest, ASceneSingletonIsFoundInEachSceneOrCreatedOnceForAll) {
  const auto place = [](Node& scene) { scene.Child("placed").Add<Service>(); };
  Enter("First", place);
  const Ref<Service> first = Service::Instance();
  Enter("Second", place);
  EXPECT_FALSE(first);
  EXPECT_EQ(Service::Instance()->node().name, "placed");

  Enter("Bare", [](Node&) {});
  // With nothing placed in the scene the singleton is created, and this instance outlives the next
  // scene change, unlike a placed one.
  const Ref<Service> created = Service::Instance();
  EXPECT_EQ(created->node().name, "(singleton) Service");
  Enter("Bare too", [](Node&) {});
  EXPECT_TRUE(created && Service::Instance() == created);

  Service::SetApplicationIsQuitting(true);
  EXPECT_FALSE(Service::Instance());
}

}  // namespace
}  // namespace quillon
