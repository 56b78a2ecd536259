#include "framework/backend/sdl/quit_signals.h"

#include <pthread.h>

namespace fw::sdl {

namespace {

bool Ignored(int signal) {
  struct sigaction action {};
  return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

QuitSignalsHeld::QuitSignalsHeld() {
  sigset_t quit;
  sigemptyset(&quit);
  sigaddset(&quit, SIGINT);
  sigaddset(&quit, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quit, &before_);
}

bool QuitSignalsHeld::LetPendingIn() const {
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  // One that was held back before, as well, would not come in anyway.
  auto came = [&](int signal) {
    return sigismember(&pending, signal) == 1 && sigismember(&before_, signal) == 0;
  };
  const bool interrupt = came(SIGINT);
  const bool termination = came(SIGTERM);
  if (!interrupt && !termination) return false;
  // A held signal stays pending even where the process ignores it (a script's background job
  // ignores interrupts); let in, it is dropped, and it must not count as a quit.
  const bool quit = (interrupt && !Ignored(SIGINT)) || (termination && !Ignored(SIGTERM));
  // Unblocked, a pending signal is delivered before the call returns.
  sigset_t held;
  pthread_sigmask(SIG_SETMASK, &before_, &held);
  pthread_sigmask(SIG_SETMASK, &held, nullptr);
  return quit;
}

QuitSignalsHeld::~QuitSignalsHeld() {
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace fw::sdl
