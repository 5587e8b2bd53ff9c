#pragma once

#include <functional>
#include <string>

#include "engine/task/Task.h"

namespace quillon::Tools {

struct TookitManager {
  /// Opens the mail program with a draft to the support address.
  static void Contact(const std::string& title, const std::string& text);
};

struct WebRequestUtil {
  /// Sends a GET without blocking a frame, then tells `action` whether it succeeded within `timeOut` seconds.
  static Task DoServerRequest(std::string url, std::function<void(bool)> action, double timeOut);
};

}  // namespace quillon::Tools
