#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "framework/tasks/normal_task.h"

namespace Lumbrix {

// Runs any routine as a task of a group.
class RequestTask final : public NormalTask<std::optional<std::any>> {
 public:
  // Gives a routine that ends by handing its result to `done`.
  using Request = std::function<Routine(std::function<void(std::any)> done)>;

  static Ref<RequestTask> Find(std::string_view path) { return FindTask<RequestTask>(path); }

  // A live task of the same path is reused.
  static Ref<RequestTask> Create(const std::string& path, Request request,
                                 const std::string& group);

 private:
  void RunTask() override;

  Request request;
};

}  // namespace Lumbrix
