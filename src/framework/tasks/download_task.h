#pragma once

#include <array>
#include <string>

#include "framework/helpers/file_helper.h"
#include "framework/tasks/gateway_download.h"
#include "framework/tasks/normal_task.h"

namespace Lumbrix {

enum class DownloadStyle {
  kReadOrDownload,
  kRead,  // completes without a result when the device has none
  kDownload,
  kReadAndDownload,  // listeners hear the device's copy first, then the server's
};

inline std::string StyleName(DownloadStyle style) {
  constexpr std::array kNames{"ReadOrDownload", "Read", "Download", "ReadAndDownload"};
  return kNames[static_cast<int>(style)];
}

// A task that takes a file from the device, from the download server, or from both. A download is
// tried again, with growing waits, until it succeeds. A path that would lead out of the app's
// folders completes without a result.
template <class T>
class DownloadTask : public NormalTask<T> {
 public:
  float Progress() const { return download.Progress(); }
  const std::string& Tag() const { return download.Tag(); }

 protected:
  explicit DownloadTask(GatewayDownload::Kind kind) : download(kind) {}

  virtual T ReadAssetInLocal() = 0;
  // The result that the downloaded bytes make; none has them fetched again.
  virtual T Accept(const std::string& bytes) = 0;
  // After the listeners have heard of a download.
  virtual void OnDownloaded() {}

  DownloadStyle style = DownloadStyle::kReadOrDownload;

 private:
  void RunTask() final {
    if (!FileHelper::StaysInside(this->TaskId())) return this->Finish(T());
    const T local = style == DownloadStyle::kDownload ? T() : ReadAssetInLocal();
    if (style == DownloadStyle::kRead || (local && style == DownloadStyle::kReadOrDownload)) {
      return this->Finish(local);
    }
    if (local) this->changed.Invoke(*this, local);
    this->StartRoutine(DownloadFromAzure());
  }

  Routine DownloadFromAzure() {
    for (;;) {
      std::optional<std::string> bytes;
      co_await download.Attempt(this->TaskId(), bytes);
      if (const T result = bytes ? Accept(*bytes) : T()) {
        this->Invoke(result);
        OnDownloaded();
        co_return;
      }
      if (bytes) download.Reject();
      co_await this->GetWaitForSeconds();
    }
  }

  GatewayDownload download;
};

}  // namespace Lumbrix
