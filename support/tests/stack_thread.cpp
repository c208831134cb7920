/*
 * Runs a callback to its end on a new thread with the requested stack size, using Windows threads
 * or pthreads; runOnStack passes it to runJob in a Job.
 */
#include "stack_thread.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace {
struct Job {
  void (*work)(void*);
  void* argument;
};
}  // namespace

#ifdef _WIN32

static DWORD WINAPI runJob(LPVOID job) {
  static_cast<Job*>(job)->work(static_cast<Job*>(job)->argument);
  return 0;
}

bool runOnStack(std::size_t stackBytes, void (*work)(void*), void* argument) {
  Job job{work, argument};
  // Without this flag stackBytes would be the initially committed size, not the reserved one.
  HANDLE thread = CreateThread(nullptr, stackBytes, runJob, &job, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (!thread) return false;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return true;
}

#else

static void* runJob(void* job) {
  static_cast<Job*>(job)->work(static_cast<Job*>(job)->argument);
  return nullptr;
}

bool runOnStack(std::size_t stackBytes, void (*work)(void*), void* argument) {
  Job job{work, argument};
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  bool started = false;
  pthread_t thread;
  if (pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
      pthread_create(&thread, &attributes, runJob, &job) == 0) {
    // job lives in this frame, so returning before the thread ends would leave it dangling.
    pthread_join(thread, nullptr);
    started = true;
  }
  pthread_attr_destroy(&attributes);
  return started;
}

#endif
