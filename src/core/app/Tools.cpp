/*
 * Drafts the support mail and runs web requests as tasks, both through the current platform.
 */
#include "core/app/Tools.h"

#include "core/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace quillon::Tools {

void TookitManager::Contact(const std::string& title, const std::string& text) {
  Log::Debug("ContactWithImage: text:{}", text);
  Platform& platform = device::Current();
  platform.DraftMail(platform.Settings().Text("links/supportAddress"), title, text);
}

// Taken by value, because the coroutine outlives the call that starts it.
Task WebRequestUtil::DoServerRequest(std::string url, std::function<void(bool)> action, double timeOut) {
  const auto request = device::Current().Http().Get(url);
  for (int waited = 0; !request->IsDone() && waited <= TicksFor(timeOut); ++waited) co_await NextFrame();
  // A request still running at the time-out counts as failed, and its error is not read.
  action(request->IsDone() && request->Error().empty());
}

}  // namespace quillon::Tools
