#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/helpers/singleton_behaviour.h"

namespace Lumbrix {

// Answers a press of the back key; true when it took the press.
using PressBackEventHandler = std::function<bool()>;

// Routes the back key: handlers are asked from the lowest order up until one takes the press.
// While any busy key is held the back key is ignored.
class EscapeInputHelper final : public SingletonBehaviour<EscapeInputHelper> {
 public:
  static constexpr int kNoGuid = -1;

  // An owner has one handler, which goes when the owner does and so may use it. Among equal orders
  // the earliest is asked first. `guid` is a number to remove it by.
  void Append(const Object& owner, PressBackEventHandler handler, int order, int guid = kNoGuid);
  void Remove(const Object& owner);
  void Remove(int guid);
  void Clear() { handlers.clear(); }

  void AppendBusy(const std::string& key) { busys.insert(key); }
  void RemoveBusy(const std::string& key) { busys.erase(key); }
  void ClearBusy() { busys.clear(); }
  bool IsBusying() const { return !busys.empty(); }

  // Acts as a press does, whatever busy keys are held.
  void EscapeKeyDown();

 private:
  struct PressBackData {
    Ref<const Object> owner;
    PressBackEventHandler handler;
    int order = 0;
    int guid = kNoGuid;
  };

  void OnUpdate() override;

  std::vector<PressBackData> handlers;
  std::set<std::string> busys;
};

}  // namespace Lumbrix
