#pragma once

#include <cstdint>
#include <utility>

namespace Engine {

// A share in the flag that says whether an object still exists. The flag outlives the object for
// as long as anyone holds a share.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : flag(other.flag) {
    if (flag) ++flag->shares;
  }
  Lifeline(Lifeline&& other) noexcept : flag(std::exchange(other.flag, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(flag, other.flag);
    return *this;
  }
  ~Lifeline() {
    if (flag && --flag->shares == 0) delete flag;
  }

  bool IsAlive() const { return flag && flag->alive; }
  // Tied to an object that has since gone; an empty lifeline never was tied.
  bool IsCut() const { return flag && !flag->alive; }

 private:
  friend class Object;
  struct Flag {
    int shares = 1;
    bool alive = true;
  };
  Flag* flag = nullptr;
};

// The base of everything a `Ref` can point at: nodes, components, and any plain service that wants
// its callbacks guarded.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique for the life of the process; never reused.
  std::int64_t InstanceId() const { return instance_id; }
  const Lifeline& GetLifeline() const { return lifeline; }

  // Wraps a callback that uses `this`, so that it does nothing once this object is gone. A callback
  // with a result then gives that type's default.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [owner = lifeline, callback = std::move(callback)](auto&&... args) mutable
           -> decltype(std::declval<Callback&>()(std::forward<decltype(args)>(args)...)) {
      using Result = decltype(callback(std::forward<decltype(args)>(args)...));
      if (!owner.IsAlive()) return Result();
      return callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  // From here on every handle to this object reads as null.
  void Expire() { lifeline.flag->alive = false; }

 private:
  Lifeline lifeline;
  std::int64_t instance_id;
};

}  // namespace Engine
