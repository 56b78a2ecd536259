#include "framework/backend/sdl/quit_signals.h"

#include <pthread.h>

namespace fw::sdl {

QuitSignalsHeld::QuitSignalsHeld() {
  sigset_t quit;
  sigemptyset(&quit);
  sigaddset(&quit, SIGINT);
  sigaddset(&quit, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quit, &before_);
}

void QuitSignalsHeld::LetPendingIn() const {
  sigset_t pending;
  if (sigpending(&pending) != 0) return;
  // One that was held back before, as well, would not come in anyway.
  auto letIn = [&](int signal) {
    return sigismember(&pending, signal) == 1 && sigismember(&before_, signal) == 0;
  };
  if (!letIn(SIGINT) && !letIn(SIGTERM)) return;
  // Unblocked, a pending signal is delivered before the call returns.
  sigset_t held;
  pthread_sigmask(SIG_SETMASK, &before_, &held);
  pthread_sigmask(SIG_SETMASK, &held, nullptr);
}

QuitSignalsHeld::~QuitSignalsHeld() {
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace fw::sdl
