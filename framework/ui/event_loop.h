#pragma once

namespace fw {

// Runs the event loop until the last window is closed: the start-up call that follows
// RunFrameworkInitialization_.
void RuntimeRun_();

}  // namespace fw
