#include "framework/backend/sdl/quit_signals.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <ctime>
#include <ostream>
#include <vector>

namespace fw::sdl {
namespace {

// The last signal that the handler took; 0 for none.
volatile sig_atomic_t handled = 0;

void Handle(int signal) {
  handled = signal;
}

struct PendingCase {
  const char* name;
  std::vector<int> sent;  // raised while the signals are held
  int ignored;            // the process ignores this one; 0 for none
  int blockedBefore;      // already blocked before they were held; 0 for none
  bool quit;              // what LetPendingIn reports
  int handlerTook;        // 0 when the handler must not have run
  bool stillPending;      // left pending afterwards
};

void PrintTo(const PendingCase& c, std::ostream* out) {
  *out << c.name;
}

sigset_t QuitSet() {
  sigset_t quit;
  sigemptyset(&quit);
  sigaddset(&quit, SIGINT);
  sigaddset(&quit, SIGTERM);
  return quit;
}

bool AnyQuitPending() {
  sigset_t pending;
  sigpending(&pending);
  return sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGTERM) == 1;
}

// Each case starts with both signals handled and not blocked, and leaves the process as it was,
// with nothing of its own still pending.
class QuitSignalsTest : public ::testing::TestWithParam<PendingCase> {
 protected:
  void SetUp() override {
    handled = 0;
    struct sigaction action {};
    action.sa_handler = Handle;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &interruptBefore_);
    sigaction(SIGTERM, &action, &terminationBefore_);
    const sigset_t quit = QuitSet();
    pthread_sigmask(SIG_UNBLOCK, &quit, &maskBefore_);
  }

  void TearDown() override {
    const sigset_t quit = QuitSet();
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);
    const timespec now{};
    while (sigtimedwait(&quit, nullptr, &now) > 0) {
    }
    sigaction(SIGINT, &interruptBefore_, nullptr);
    sigaction(SIGTERM, &terminationBefore_, nullptr);
    pthread_sigmask(SIG_SETMASK, &maskBefore_, nullptr);
  }

 private:
  struct sigaction interruptBefore_ {};
  struct sigaction terminationBefore_ {};
  sigset_t maskBefore_{};
};

TEST_P(QuitSignalsTest, ReportsAQuitOnlyForOneThatCameAndCounts) {
  const PendingCase& c = GetParam();
  if (c.ignored != 0) signal(c.ignored, SIG_IGN);
  if (c.blockedBefore != 0) {
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, c.blockedBefore);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
  }
  const QuitSignalsHeld held;
  for (int sent : c.sent)
    raise(sent);
  ASSERT_EQ(handled, 0) << "a signal came in while they were held";

  EXPECT_EQ(held.LetPendingIn(), c.quit);
  EXPECT_EQ(handled, c.handlerTook);
  EXPECT_EQ(AnyQuitPending(), c.stillPending);
}

INSTANTIATE_TEST_SUITE_P(
    Pending, QuitSignalsTest,
    ::testing::Values(PendingCase{"NothingPending", {}, 0, 0, false, 0, false},
                      PendingCase{"TerminationPending", {SIGTERM}, 0, 0, true, SIGTERM, false},
                      PendingCase{"InterruptPending", {SIGINT}, 0, 0, true, SIGINT, false},
                      // Dropped, rather than looked at again before every event.
                      PendingCase{"IgnoredInterrupt", {SIGINT}, SIGINT, 0, false, 0, false},
                      PendingCase{"IgnoredInterruptBesideTermination",
                                  {SIGINT, SIGTERM},
                                  SIGINT,
                                  0,
                                  true,
                                  SIGTERM,
                                  false},
                      // Not ours to let in: whoever blocked it takes it.
                      PendingCase{"BlockedBeforeTheHold", {SIGTERM}, 0, SIGTERM, false, 0, true}),
    [](const ::testing::TestParamInfo<PendingCase>& param) { return param.param.name; });

}  // namespace
}  // namespace fw::sdl
