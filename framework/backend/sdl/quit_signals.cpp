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

QuitSignalsHeld::~QuitSignalsHeld() {
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace fw::sdl
