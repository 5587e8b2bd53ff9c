#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "engine/platform/Log.h"

namespace quillon {

/// Shuts standard error while it lives, unless the log is verbose. Sound and graphics drivers write pages there when
/// they find no device, which would bury the one line that the player needs.
class QuietDrivers {
 public:
  QuietDrivers() : saved_(Log::Verbose() ? -1 : dup(STDERR_FILENO)) {
    if (saved_ >= 0) Redirect(open("/dev/null", O_WRONLY));
  }
  ~QuietDrivers() { Redirect(saved_); }
  QuietDrivers(const QuietDrivers&) = delete;
  QuietDrivers& operator=(const QuietDrivers&) = delete;

 private:
  static void Redirect(int file) {
    if (file < 0) return;
    dup2(file, STDERR_FILENO);
    close(file);
  }

  int saved_;
};

}  // namespace quillon
