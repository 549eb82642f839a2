#include "framework/tasks/image_task.h"

#include <algorithm>

#include "framework/extensions/sprite_extension.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/file_helper.h"
#include "framework/net/web_request.h"
#include "platform/graphics.h"

namespace Lumbrix {

Ref<ImageTask> ImageTask::Create(const std::string& path, const std::string& group) {
  const Ref<ImageTask> live = FindTask<ImageTask>(path);
  return live ? live : Enqueue<ImageTask>("Content: " + path, group, path);
}

Routine ImageTask::Fetch() {
  if (FileHelper::Exists(CacheFile())) {
    co_await EndOfFrame();
    const SpriteRef cached = SpriteExtension::ToSprite(FileHelper::ReadText(CacheFile()));
    if (cached) co_return Invoke(cached);
  }
  co_await Download();  // which also replaces a damaged cache file
}

Routine ImageTask::Download() {
  for (;;) {
    const WebRequest web(Platform::HttpRequest::Get(TaskId()));
    co_await web.Done();
    const auto picture = SpriteExtension::ToTexture(web.Response().Ok() ? web.Response().body : "");
    if (const SpriteRef sprite = SpriteExtension::ToSprite(picture)) {
      Invoke(sprite);
      FileHelper::SaveBytes(CacheFile(), GetHost().graphics().EncodePng(picture));
      co_return;
    }
    co_await GetWaitForSeconds();
  }
}

std::string ImageTask::CacheFile() const {
  // Base64 has the slash among its digits.
  std::string name = StringExtension::TOBase64(TaskId());
  std::replace(name.begin(), name.end(), '/', '_');
  return "Caches/Images/Image_" + name + ".png";
}

}  // namespace Lumbrix
