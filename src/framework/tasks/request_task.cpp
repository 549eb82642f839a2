#include "framework/tasks/request_task.h"

namespace Lumbrix {

Ref<RequestTask> RequestTask::Create(const std::string& path, Request request,
                                     const std::string& group) {
  if (const Ref<RequestTask> live = Find(path)) return live;
  const auto task = Enqueue<RequestTask>("Content: " + path, group, path);
  task->request = std::move(request);
  return task;
}

void RequestTask::RunTask() {
  StartRoutine(request(Guard([this](std::any result) {
    Invoke(result.has_value() ? std::make_optional(std::move(result)) : std::nullopt);
  })));
}

}  // namespace Lumbrix
