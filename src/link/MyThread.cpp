/*
 * Runs one job on a thread of its own and then the end callback there; destruction requests a stop
 * before joining, so it lasts until the job returns.
 */
#include "link/MyThread.h"

#include <pthread.h>

namespace sorvan {

MyThread::MyThread(TWorkerMode mode, Job job, std::function<void()> ended)
    : Mode(mode), thread_([job = std::move(job), ended = std::move(ended)](std::stop_token token) {
          pthread_setname_np(pthread_self(), "MyThread"); // the thread's name for debuggers
          struct Ended {
              const std::function<void()>& call;
              ~Ended() {
                  if (call)
                      call();
              }
          } atEnd{ended};
          job(token);
      }) {}

MyThread::~MyThread() {
    RequestStop();
    Join();
}

void MyThread::Join() {
    // False after an earlier Join, which the destructor may follow.
    if (thread_.joinable())
        thread_.join();
}

} // namespace sorvan
