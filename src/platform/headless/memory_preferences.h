#pragma once

#include "platform/preferences.h"

namespace Platform {

// Preferences that are flushed to memory, and can act out a crash or a full disk.
class MemoryPreferences final : public Preferences {
 public:
  // Drops whatever was not flushed, as a crash would.
  void Reload() { Load(stored); }
  void SetFailing(bool value) { failing = value; }
  // How many flushes had something to store.
  int CommitCount() const { return commits; }

 private:
  Status Commit(const Changes& changes) override {
    if (failing) return Status::Failure("the disk is full", Refusal::kNoRoom);
    for (const auto& [key, value] : changes) {
      stored.erase(key);
      if (value) stored.emplace(key, *value);
    }
    ++commits;
    return Status::Ok();
  }

  Values stored;
  int commits = 0;
  bool failing = false;
};

}  // namespace Platform
