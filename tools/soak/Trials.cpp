/*
 * Runs named trials on the workers, collects the failures as faults and passes the answers of the
 * others to the caller.
 */
#include "soak/Trials.h"

#include <stdexcept>

#include "engine/platform/Log.h"
#include "stages/Workers.h"

// A worker ends without the exit handlers in which the sanitizer would look for leaks. Null in other builds.
extern "C" [[gnu::weak]] int __lsan_do_recoverable_leak_check();  // NOLINT(bugprone-reserved-identifier)

namespace quillon::soak {

std::vector<std::string> RunTrials(const std::vector<std::string>& names, int workers,
                                   const std::function<std::string(int)>& trial,
                                   const std::function<void(const std::string&)>& take) {
  const auto leakFreeTrial = [&](int index) {
    std::string answer = trial(index);
    // The address is tested first, because the weak function is null without the sanitizer. By now
    // the trial has returned, so what its locals owned is already freed and does not count as a
    // leak.
    if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check()) throw std::runtime_error("it leaks");
    return answer;
  };
  std::vector<std::string> faults;
  stages::RunJobs("trials", static_cast<int>(names.size()), workers, leakFreeTrial,
                  [&](int index, const stages::JobResult& result) {
                    if (!result.ok) return Log::Error("{}", faults.emplace_back(names[index] + ": " + result.text));
                    // A failed trial never gets here, so take sees sound answers only. It may be
                    // empty, and calling an empty function would throw.
                    if (take) take(result.text);
                  });
  return faults;
}

}  // namespace quillon::soak
