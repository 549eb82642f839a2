#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "framework/tasks/normal_task.h"

namespace Lumbrix {

// Fetches a picture by its web address, trying until it succeeds, and keeps it in a file cache.
class ImageTask final : public NormalTask<SpriteRef> {
 public:
  // A live task of the same address is reused.
  static Ref<ImageTask> Create(const std::string& path, const std::string& group);

 private:
  void RunTask() override { StartRoutine(Fetch()); }
  Routine Fetch();
  Routine Download();
  std::string CacheFile() const;
};

}  // namespace Lumbrix
