#pragma once

// Internal to the SDL backend: the interrupt and termination signals, which SDL turns into a quit
// event, must never arrive unseen while the program sleeps.
//
// SDL's handler only sets a flag, which the next SDL_PumpEvents turns into the quit event. A
// signal that came after that pump and before the program went to sleep would wake nothing, and
// the program would sleep on until something else reached its window. So the two signals are held
// back while the window is open, and let through only where the program is about to look at its
// events: by the wait itself, which lets them in and goes to sleep in one step (see
// X11Input::Wait), and before each event is taken, so that one that came while events were queued
// does not wait for all of them to be played, nor for room in SDL's queue. Threads that libraries
// start while they are held back keep them held back, so they always reach the waiting thread.

#include <signal.h>

namespace fw::sdl {

class QuitSignalsHeld {
 public:
  // Holds SIGINT and SIGTERM back from this thread, and from every thread that it starts.
  QuitSignalsHeld();
  // Lets them in again: one that came meanwhile is delivered now.
  ~QuitSignalsHeld();
  QuitSignalsHeld(const QuitSignalsHeld&) = delete;
  QuitSignalsHeld& operator=(const QuitSignalsHeld&) = delete;

  // Lets in a quit signal that came while they were held, so that SDL's handler sees it now, and
  // holds them back again. True when one came that the process does not ignore: the caller must
  // take that for a close itself, since SDL's queue, when full, refuses the quit event that the
  // handler asks for, and forgets it. Costs one system call when none came.
  bool LetPendingIn() const;

  // The signal mask for a wait that a quit signal must end: the one from before they were held.
  const sigset_t& WaitMask() const { return before_; }

 private:
  sigset_t before_;
};

}  // namespace fw::sdl
