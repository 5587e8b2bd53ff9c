/*
 * Runs jobs in forked children and collects their text through pipes. `Spawn` forks a child that
 * ends in `Work`, the parent calls `Listen` until the pipe is at its end, and only then does
 * `Reap` wait for the child. The order matters: a pipe holds a limited amount, so a child with a
 * long text cannot exit until the parent has read it.
 */
#include "stages/Workers.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <system_error>
#include <vector>

namespace quillon::stages {
namespace {

struct Worker {
  int job;
  pid_t process;
  // The reading end of the pipe, open until `Reap` closes it.
  int output;
  std::string text;
};

void Check(long result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
}

[[noreturn]] void Work(const std::function<std::string(int)>& job, int index, int output) {
  JobResult result;
  try {
    result = {true, job(index)};
  } catch (const std::exception& error) {
    result.text = error.what();
  }
  const bool written = write(output, result.text.data(), result.text.size()) == std::ssize(result.text);
  // Everything else in this process belongs to the parent, so nothing is cleaned up.
  _exit(result.ok && written ? 0 : 1);
}

Worker Spawn(const std::function<std::string(int)>& job, int index) {
  int ends[2];
  Check(pipe(ends), "pipe");
  const pid_t process = fork();
  Check(process, "fork");
  if (process == 0) Work(job, index, ends[1]);
  // `read` reports the end only when no writing end is open, so the parent must give up its own,
  // and before the next fork copies it.
  close(ends[1]);
  return {index, process, ends[0], {}};
}

/// False once the worker has said all.
bool Listen(Worker& worker) {
  char bytes[1 << 14];
  const ssize_t size = read(worker.output, bytes, sizeof bytes);
  Check(size, "read");
  worker.text.append(bytes, size);
  return size > 0;
}

JobResult Reap(const Worker& worker) {
  int status = 0;
  close(worker.output);
  Check(waitpid(worker.process, &status, 0), "waitpid");
  // Whatever a killed child had written is dropped for the name of the signal.
  if (WIFSIGNALED(status)) return {false, fmt::format("crashed: {}", strsignal(WTERMSIG(status)))};
  // The pipe carries only text, so the exit code tells a result from an error message.
  return {WEXITSTATUS(status) == 0, worker.text};
}

/// Redraws the bar on a terminal, and writes a line for each tenth to anything else.
void ShowProgress(const std::string& title, int finished, int count) {
  constexpr int kWidth = 40;
  const bool redraw = isatty(STDERR_FILENO) && finished < count;
  // Of 40 jobs, the 4th makes the tenths go from 0 to 1 and writes a line, while the 5th leaves
  // them at 1 and writes none.
  if (title.empty() || (!redraw && finished * 10 / count == (finished - 1) * 10 / count)) return;
  fmt::print(stderr, "{} [{:<{}}] {}/{}{}", title, std::string(finished * kWidth / count, '#'), kWidth, finished, count,
             redraw ? '\r' : '\n');
}

}  // namespace

void RunJobs(const std::string& title, int count, int workers, const std::function<std::string(int)>& job,
             const std::function<void(int, const JobResult&)>& done) {
  std::vector<Worker> running;
  for (int started = 0, finished = 0; finished < count;) {
    while (started < count && std::ssize(running) < workers) running.push_back(Spawn(job, started++));
    std::vector<pollfd> outputs;
    for (const Worker& worker : running) outputs.push_back({worker.output, POLLIN, 0});
    // Needs at least one worker, since without any pipe this would wait forever.
    Check(poll(outputs.data(), outputs.size(), -1), "poll");
    // Backwards, so that erasing a worker leaves those still to be visited in step with `outputs`.
    for (auto i = std::ssize(running) - 1; i >= 0; --i) {
      if (outputs[i].revents == 0 || Listen(running[i])) continue;
      done(running[i].job, Reap(running[i]));
      running.erase(running.begin() + i);
      ShowProgress(title, ++finished, count);
    }
  }
}

JobResult RunOnCopy(const std::function<std::string()>& job) {
  Worker worker = Spawn([&](int) { return job(); }, 0);
  while (Listen(worker)) {
  }
  return Reap(worker);
}

}  // namespace quillon::stages
