#include "framework/tasks/content_task.h"

#include "framework/helpers/stream_asset_helper.h"
#include "platform/storage.h"

namespace Lumbrix {

Ref<ContentTask> ContentTask::Create(const std::string& path, DownloadStyle style) {
  const std::string group = "Content:" + StyleName(style);
  if (const auto live = FindTask<ContentTask>(path, *FindGroup(group))) return live;
  const auto task =
      Enqueue<ContentTask>("Content: " + path + " = " + StyleName(style), group, path);
  task->style = style;
  return task;
}

std::optional<std::string> ContentTask::ReadAssetInLocal() {
  const Platform::Storage& storage = GetHost().storage();
  std::optional<std::string> text = storage.Read(TaskId());
  if (!text && StreamAssetHelper::IsAtStreamAsset(TaskId())) text = storage.ReadShipped(TaskId());
  return text && !text->empty() ? text : std::nullopt;
}

}  // namespace Lumbrix
