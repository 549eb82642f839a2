#include "framework/helpers/log_helper.h"

#include "engine/core/log.h"

namespace Lumbrix {
namespace {

#ifdef __OPTIMIZE__
constexpr bool kEmits = false;
#else
constexpr bool kEmits = true;
#endif

}  // namespace

void LogHelper::Log(std::string_view message) {
  if (kEmits) Engine::LogInfo(std::string(message));
}

void LogHelper::LogWarning(std::string_view message) {
  if (kEmits) Engine::LogWarning(std::string(message));
}

}  // namespace Lumbrix
