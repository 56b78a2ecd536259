/*
 * Plays keys queued by Install as events and writes everything a run does into a Record that the
 * caller and the backend share, so a test can read it after the run.
 */
#include "framework/backend/headless/headless_backend.h"

namespace fw {

std::shared_ptr<HeadlessBackend::Record> HeadlessBackend::Install(
    const std::vector<std::string>& keys) {
  auto record = std::make_shared<Record>();
  for (const std::string& key : keys) {
    record->script.push_back({BackendEvent::Kind::Key, key});
  }
  InstallBackend(std::make_unique<HeadlessBackend>(record));
  return record;
}

void HeadlessBackend::OpenWindow(const WindowSpec& spec) {
  record_->opened = spec;
}

BackendEvent HeadlessBackend::WaitEvent() {
  ++record_->waits;
  // A wait is counted even when the script has run out, so each Close given at the end counts as
  // one.
  if (record_->script.empty()) return {BackendEvent::Kind::Close, {}};
  BackendEvent event = std::move(record_->script.front());
  record_->script.pop_front();
  return event;
}

void HeadlessBackend::Present(const PixelBuffer& frame) {
  record_->presented.push_back(frame);
}

void HeadlessBackend::CloseWindow() {
  record_->closed = true;
}

}  // namespace fw
