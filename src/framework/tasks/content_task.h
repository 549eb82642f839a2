#pragma once

#include <optional>
#include <string>

#include "framework/tasks/download_task.h"

namespace Lumbrix {

// Fetches one text file. A download is not stored.
class ContentTask final : public DownloadTask<std::optional<std::string>> {
 public:
  ContentTask() : DownloadTask(GatewayDownload::Kind::kContent) {}

  // A live task of the same path and style is reused.
  static Ref<ContentTask> Create(const std::string& path, DownloadStyle style);

 private:
  std::optional<std::string> ReadAssetInLocal() override;
  std::optional<std::string> Accept(const std::string& bytes) override { return bytes; }
};

}  // namespace Lumbrix
