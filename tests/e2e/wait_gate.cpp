// Preloaded into the program by the window test, to send a signal at the worst moment: just as
// the program goes to sleep on the display connection, after its last look at SDL's events.
//
// The first ppoll() of the process stops at a gate: it creates the file
// "$ORVESSA_WAIT_GATE.reached" and waits, for 20 s at most, until the file "$ORVESSA_WAIT_GATE"
// exists, then goes on to the real call. A signal sent while it waits there has come after the last
// look and before the sleep. Every later call goes straight through.

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace {

std::atomic<bool> passed{false};

void WaitAtTheGate(const std::string& gate) {
  const int reached = open((gate + ".reached").c_str(), O_CREAT | O_WRONLY, 0644);
  if (reached >= 0) close(reached);
  const timespec tick{0, 1000000};
  for (int ticks = 0; ticks < 20000 && access(gate.c_str(), F_OK) != 0; ++ticks) {
    nanosleep(&tick, nullptr);
  }
}

}  // namespace

extern "C" int ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask) {
  using Ppoll = int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*);
  static const auto real = reinterpret_cast<Ppoll>(dlsym(RTLD_NEXT, "ppoll"));
  const char* gate = std::getenv("ORVESSA_WAIT_GATE");
  if (gate && !passed.exchange(true)) WaitAtTheGate(gate);
  return real(fds, count, timeout, mask);
}
