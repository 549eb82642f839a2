#pragma once

namespace Engine {

// Counts itself into a number for as long as it lives. Held in a routine, it also counts out when
// the routine is stopped half-way, by an error or by the end of its host, so that nothing waits for
// good on a count that can no longer fall.
class ScopedCount {
 public:
  explicit ScopedCount(int& count) : count(count) { ++count; }
  ~ScopedCount() { --count; }
  ScopedCount(const ScopedCount&) = delete;
  ScopedCount& operator=(const ScopedCount&) = delete;

 private:
  int& count;
};

}  // namespace Engine
