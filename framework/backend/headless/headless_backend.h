#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/backend/backend.h"

namespace fw {

// A backend without a display: it plays a script of events and keeps every picture it was asked
// to present. When the script runs out it closes the window, so a run always ends.
class HeadlessBackend : public Backend {
 public:
  // What a run did, kept apart from the backend so that a test can read it after the run.
  struct Record {
    std::deque<BackendEvent> script;
    std::optional<WindowSpec> opened;
    std::vector<PixelBuffer> presented;
    int waits = 0;
    bool closed = false;
  };

  explicit HeadlessBackend(std::shared_ptr<Record> record) : record_(std::move(record)) {}

  // Installs a headless backend playing `keys` and gives its record.
  static std::shared_ptr<Record> Install(const std::vector<std::string>& keys = {});

  void OpenWindow(const WindowSpec& spec) override;
  BackendEvent WaitEvent() override;
  void Present(const PixelBuffer& frame) override;
  void CloseWindow() override;

 private:
  std::shared_ptr<Record> record_;
};

}  // namespace fw
