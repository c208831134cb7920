#include "process_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

// -1 means that no helper runs; runProcess chooses its way by toSpawner.
int toSpawner = -1;
int fromSpawner = -1;

bool writeAll(int fd, const void* data, size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t put = write(fd, p, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    n -= size_t(put);
  }
  return true;
}

bool readAll(int fd, void* data, size_t n) {
  char* p = static_cast<char*>(data);
  while (n > 0) {
    ssize_t got = read(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    // Zero means that the other end has closed, which is a failure here because n bytes were still
    // due.
    if (got <= 0) return false;
    p += got;
    n -= size_t(got);
  }
  return true;
}

// The fixed-size answer the helper sends back for each child.
struct Answer {
  // The struct crosses the pipe as raw bytes, so its members must stay plain values; a string or
  // pointer would mean nothing in the other process.
  double wallSeconds;
  double cpuSeconds;
  long peakRssKb;
  long pageFaults;
  int how;   // 0 exited, 1 killed, 2 could not start
  int code;  // exit status, signal or errno
};

Answer runHere(const std::vector<std::string>& argv) {
  Answer answer{};
  // Holds pointers into argv's strings, closed by the null that execv needs. argv must not be
  // empty, as args[0] is the path to run.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) {
    answer.how = 2;
    answer.code = errno;
    return answer;
  }
  if (pid == 0) {
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, 1);
    execv(args[0], args.data());
    // _exit skips the exit handlers and stdio buffers copied from the parent. A program that
    // cannot be executed therefore shows up as exit status 127, not as how = 2.
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  memset(&usage, 0, sizeof usage);
  // wait4 reports the usage of this one child, so costs of earlier children do not add up in it.
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      answer.how = 2;
      answer.code = errno;
      return answer;
    }
  }
  answer.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  answer.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  answer.peakRssKb = usage.ru_maxrss;
  answer.pageFaults = usage.ru_minflt + usage.ru_majflt;
  answer.how = WIFSIGNALED(status) ? 1 : 0;
  answer.code = WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status);
  return answer;
}

// spawnerLoop: the helper's life: one request (argument count, then each
// argument as length and bytes) in, one Answer out, until the pipe closes.
[[noreturn]] void spawnerLoop(int in, int out) {
  for (;;) {
    uint32_t count = 0;
    // A pipe that closes between requests is the normal end, hence status 0; one that closes
    // inside a request gives 1.
    if (!readAll(in, &count, sizeof count)) _exit(0);
    std::vector<std::string> argv(count);
    for (std::string& a : argv) {
      uint32_t length = 0;
      if (!readAll(in, &length, sizeof length)) _exit(1);
      a.resize(length);
      if (length > 0 && !readAll(in, &a[0], length)) _exit(1);
    }
    Answer answer = runHere(argv);
    if (!writeAll(out, &answer, sizeof answer)) _exit(1);
  }
}

}  // namespace

bool startSpawner() {
  int request[2], reply[2];
  if (pipe(request) != 0) return false;
  if (pipe(reply) != 0) {
    close(request[0]);
    close(request[1]);
    return false;
  }
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // If the helper kept this writing end open, it would never see its request pipe close and
    // would outlive the benchmark.
    close(request[1]);
    close(reply[0]);
    spawnerLoop(request[0], reply[1]);
  }
  close(request[0]);
  close(reply[1]);
  // Programs executed from this process must not inherit these ends either: a copy of the writing
  // end would keep the helper waiting.
  fcntl(request[1], F_SETFD, FD_CLOEXEC);
  fcntl(reply[0], F_SETFD, FD_CLOEXEC);
  toSpawner = request[1];
  fromSpawner = reply[0];
  return true;
}

ProcessCost runProcess(const std::vector<std::string>& argv) {
  Answer answer{};
  bool viaSpawner = toSpawner >= 0;
  if (viaSpawner) {
    uint32_t count = uint32_t(argv.size());
    bool sent = writeAll(toSpawner, &count, sizeof count);
    for (const std::string& a : argv) {
      uint32_t length = uint32_t(a.size());
      sent = sent && writeAll(toSpawner, &length, sizeof length) && writeAll(toSpawner, a.data(), length);
    }
    if (!sent || !readAll(fromSpawner, &answer, sizeof answer)) {
      ProcessCost lost;
      lost.failure = "the process helper is gone";
      return lost;
    }
  } else {
    answer = runHere(argv);
  }
  ProcessCost cost;
  cost.wallSeconds = answer.wallSeconds;
  cost.cpuSeconds = answer.cpuSeconds;
  cost.peakRssKb = answer.peakRssKb;
  cost.pageFaults = answer.pageFaults;
  if (answer.how == 2)
    cost.failure = std::string("cannot start: ") + strerror(answer.code);
  else if (answer.how == 1)
    cost.failure = std::string("killed by signal ") + strsignal(answer.code);
  else if (answer.code != 0)
    cost.failure = "exit status " + std::to_string(answer.code);
  else
    cost.ok = true;
  return cost;
}
