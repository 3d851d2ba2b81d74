/*
 * Runs the job in a jthread that owns both callables and passes the job its stop token.
 */
#include "link/JobThread.h"

#include <pthread.h>

namespace sorvan {

JobThread::JobThread(Job job, std::function<void()> ended)
    : thread_([job = std::move(job), ended = std::move(ended)](std::stop_token token) {
          pthread_setname_np(pthread_self(), "MyThread"); // the name debuggers have always shown for it
          // Set up before the job is called, so its destructor calls ended once the job has
          // returned, however early.
          struct Ended {
              const std::function<void()>& call;
              ~Ended() {
                  if (call)
                      call();
              }
          } atEnd{ended};
          job(token);
      }) {}

JobThread::~JobThread() {
    RequestStop();
    Join();
}

void JobThread::Join() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace sorvan
