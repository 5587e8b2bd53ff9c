#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillon::soak {

/// Runs each trial in a process of its own, so that a crash is one more fault, and returns the faults under the trials'
/// names. A trial fails by throwing or, under the address sanitizer, by leaking. What the others return goes to `take`.
std::vector<std::string> RunTrials(const std::vector<std::string>& names, int workers,
                                   const std::function<std::string(int)>& trial,
                                   const std::function<void(const std::string&)>& take = {});

}  // namespace quillon::soak
