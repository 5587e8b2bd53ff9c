/*
 * Turns a line of text into actions on the driver and one JSON answer. The first word picks a
 * handler from a table; the handler reads its own arguments from the rest of the line and may add
 * to the answer. Failures, from a missing word to a callback that threw meanwhile, travel as
 * exceptions and become the error answer in one place. Preferences and the clock can be set before
 * the launch, while what needs the engine fails until then.
 */
#include "drive/Commands.h"

#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/PlanPlayer.h"
#include "drive/StageInPlay.h"

namespace quillon {
namespace {

using Json = nlohmann::ordered_json;

/// The words after the command.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  template <class T>
  T Next(const std::string& what) {
    T value{};
    if (!(words_ >> value)) throw std::runtime_error("expected " + what);
    return value;
  }
  // Braces evaluate from left to right, so X is read before Y; the arguments of a plain call have
  // no such order.
  Vec2 Point() { return {Next<float>("X"), Next<float>("Y")}; }
  bool AtEnd() { return (words_ >> std::ws).eof(); }
  // Keeps inner spaces, so names, files and JSON may contain them; leading space is dropped, and
  // an empty remainder throws.
  std::string Rest(const std::string& what) {
    std::string rest;
    if (!std::getline(words_ >> std::ws, rest)) throw std::runtime_error("expected " + what);
    return rest;
  }

 private:
  std::istringstream words_;
};

void SetPreference(Driver& driver, Arguments& arguments) {
  const auto key = arguments.Next<std::string>("KEY");
  const Json value = Json::parse(arguments.Rest("JSON"));
  // The round trip through int catches overflow: 2147483648 comes back as a different number, fits
  // no branch below and is refused. A 2 is stored as an integer, but 2.0 as a float.
  if (value.is_number_integer() && value == Json(value.get<int>())) return driver.prefs().SetInt(key, value);
  if (value.is_number_float()) return driver.prefs().SetFloat(key, value);
  if (value.is_string()) return driver.prefs().SetString(key, value.get<std::string>());
  throw std::runtime_error("a preference is a 32-bit integer, a float or a string");
}

void SetClock(Driver& driver, Arguments& arguments) {
  const auto now = DateTime::Parse(arguments.Rest("DATETIME"));
  if (!now) throw std::runtime_error("expected a date and time such as 2027-01-31T23:59:00");
  driver.platform().SetNow(*now);
}

double Seconds(Arguments& arguments) {
  constexpr double kMonth = 31 * 86400;
  const auto seconds = arguments.Next<double>("SECONDS");
  if (seconds < 0 || seconds > kMonth) throw std::runtime_error("SECONDS is out of range");
  return seconds;
}

void Drag(Driver& driver, Arguments& arguments) {
  // Read in a statement of its own, since two Point calls among one call's arguments could run in
  // either order.
  const Vec2 from = arguments.Point();
  driver.Drag(from, arguments.Point());
}

void SolveAtPace(Driver& driver, Arguments& arguments) {
  const double pace = arguments.AtEnd() ? 1 : arguments.Next<double>("PACE");
  if (pace <= 0 || pace > 600) throw std::runtime_error("PACE is out of range");
  Solve(driver, {pace});
}

void RunMonkey(Driver& driver, Arguments& arguments, Json& answer) {
  const int events = arguments.Next<int>("COUNT");
  if (events < 0) throw std::runtime_error("COUNT is out of range");
  // With the tick in the seed, a second monkey does not ape the first.
  Monkey monkey(driver, driver.options().device.seed + (driver.engine().TickCount() << 32));
  monkey.Run(events);
  answer["visits"] = monkey.Visits();
}

void AddState(Driver& driver, Json& answer) {
  answer["scene"] = driver.Scene();
  answer["popups"] = driver.Popups();
  // Must be filled before the next key goes into the answer: ordered_json keeps its members in a
  // vector, so adding one may move them and leave this reference dangling.
  Json& prefs = answer["prefs"] = Json::object();
  for (const auto& entry : driver.prefs().All()) {
    std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);
  }
  answer["buttons"] = driver.Buttons();
  answer["texts"] = driver.Texts();
  if (PlayController(driver)) answer["stage"] = StageState(driver);
}

using Command = void (*)(Driver&, Arguments&, Json& answer);

// The text of a type command ends at a line break, so Enter needs a command of its own.
const std::map<std::string, Command> kCommands = {
    {"set", [](Driver& d, Arguments& a, Json&) { SetPreference(d, a); }},
    {"launch", [](Driver& d, Arguments&, Json&) { d.Launch(); }},
    {"restart", [](Driver& d, Arguments&, Json&) { d.Restart(); }},
    {"wait", [](Driver& d, Arguments& a, Json&) { d.Wait(Seconds(a)); }},
    {"hide", [](Driver& d, Arguments& a, Json&) { d.Hide(Seconds(a)); }},
    {"now", [](Driver& d, Arguments& a, Json&) { SetClock(d, a); }},
    {"tap", [](Driver& d, Arguments& a, Json&) { d.Tap(a.Point()); }},
    {"drag", [](Driver& d, Arguments& a, Json&) { Drag(d, a); }},
    {"back", [](Driver& d, Arguments&, Json&) { d.Back(); }},
    {"type", [](Driver& d, Arguments& a, Json&) { d.Type(a.Rest("TEXT")); }},
    {"enter", [](Driver& d, Arguments&, Json&) { d.Type("\n"); }},
    {"backspace", [](Driver& d, Arguments&, Json&) { d.Type("\b"); }},
    {"press", [](Driver& d, Arguments& a, Json&) { d.Press(a.Rest("NAME")); }},
    {"solve", [](Driver& d, Arguments& a, Json&) { SolveAtPace(d, a); }},
    {"monkey", RunMonkey},
    {"hole", [](Driver& d, Arguments& a, Json&) { TapHole(d, a.Next<int>("INDEX")); }},
    {"shot", [](Driver& d, Arguments& a, Json&) { d.Shot(a.Rest("FILE")); }},
    {"state", [](Driver& d, Arguments&, Json& answer) { AddState(d, answer); }},
};

}  // namespace

Json RunCommand(Driver& driver, const std::string& line) {
  try {
    Arguments arguments(line);
    const auto name = arguments.Next<std::string>("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error("unknown command " + name);

    // Errors are counted over all runs, even across a restart, so only a rise during this command
    // counts against it.
    const int errorsBefore = driver.ErrorCount();
    Json answer{{"ok", true}};
    command->second(driver, arguments, answer);
    if (driver.ErrorCount() > errorsBefore)
      throw std::runtime_error("a callback threw: " + driver.engine().LastError());
    return answer;
  } catch (const std::exception& error) {
    // A half-filled answer is dropped, so a failure carries these two members alone; what the
    // command already did to the game stays done.
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace quillon
