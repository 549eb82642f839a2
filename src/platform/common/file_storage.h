/*
 * Implements Storage over two roots, of which the shipped one is only read: Write and Delete work
 * under the writable root. Paths for either root are relative to it, while the external calls take
 * a file anywhere.
 */
#pragma once

#include "platform/storage.h"

namespace Platform {

// Storage in two folders of the file system.
class FileStorage final : public Storage {
 public:
  // Neither folder is checked or made here; a missing writable folder is made by the first Write.
  FileStorage(std::filesystem::path writable, std::filesystem::path shipped)
      : writable(std::move(writable)), shipped(std::move(shipped)) {}

  const std::filesystem::path& WritableRoot() const override { return writable; }
  const std::filesystem::path& ShippedRoot() const override { return shipped; }

  bool Exists(std::string_view path) const override;
  std::optional<std::string> Read(std::string_view path) const override;
  Status Write(std::string_view path, std::string_view bytes) override;
  Status Delete(std::string_view path) override;

  bool ShippedExists(std::string_view path) const override;
  std::optional<std::string> ReadShipped(std::string_view path) const override;

  std::optional<std::string> ReadExternal(const std::filesystem::path& file) const override;
  Status WriteExternal(const std::filesystem::path& file, std::string_view bytes) override;

 private:
  std::filesystem::path writable;
  std::filesystem::path shipped;
};

}  // namespace Platform
