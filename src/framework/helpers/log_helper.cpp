/*
 * Passes messages to the engine's log when the build is unoptimised or the world's switch is on.
 */
#include "framework/helpers/log_helper.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Lumbrix {
namespace {

#ifdef __OPTIMIZE__
constexpr bool kEmits = false;
#else
constexpr bool kEmits = true;
#endif

struct Switch {
  bool on = false;
};

// The order matters: the switch lives in the world, so Exists is asked before PerWorld for
// messages logged while there is no world.
bool Emits() { return kEmits || (Engine::World::Exists() && Engine::PerWorld<Switch>().on); }

}  // namespace

void LogHelper::Enable() { Engine::PerWorld<Switch>().on = true; }

void LogHelper::Log(std::string_view message) {
  if (Emits()) Engine::LogInfo(std::string(message));
}

void LogHelper::LogWarning(std::string_view message) {
  if (Emits()) Engine::LogWarning(std::string(message));
}

void LogHelper::LogError(std::string_view message) {
  if (Emits()) Engine::LogHandledError(std::string(message));
}

}  // namespace Lumbrix
