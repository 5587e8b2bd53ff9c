#pragma once

#include <functional>
#include <string>

namespace quillon::stages {

/// What a job returned, or else why it did not.
struct JobResult {
  bool ok = false;
  std::string text;
};

/// Runs `job(0)` to `job(count - 1)`, each in a forked process and up to `workers` at once, showing a progress bar if
/// there is a title. A job that throws or crashes harms no other. Results reach `done` as they come.
void RunJobs(const std::string& title, int count, int workers, const std::function<std::string(int)>& job,
             const std::function<void(int, const JobResult&)>& done);

/// Runs one job on a copy of this process, and so of the game in it.
JobResult RunOnCopy(const std::function<std::string()>& job);

}  // namespace quillon::stages
