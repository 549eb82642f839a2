#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace Platform {

// The app's files: a writable data folder, and the read-only files it was shipped with. Paths are
// relative to their root. One that would lead out of it is refused, as names can come from a
// server.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual const std::filesystem::path& WritableRoot() const = 0;
  virtual const std::filesystem::path& ShippedRoot() const = 0;

  virtual bool Exists(std::string_view path) const = 0;
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  // Makes missing folders. Whatever happens, the file is afterwards wholly old or wholly new.
  virtual Status Write(std::string_view path, std::string_view bytes) = 0;
  // Removes a file or a whole folder. That it was not there is no failure.
  virtual Status Delete(std::string_view path) = 0;

  virtual bool ShippedExists(std::string_view path) const = 0;
  virtual std::optional<std::string> ReadShipped(std::string_view path) const = 0;

  // Files anywhere on the machine: only for paths that come from the command line.
  virtual std::optional<std::string> ReadExternal(const std::filesystem::path& file) const = 0;
  virtual Status WriteExternal(const std::filesystem::path& file, std::string_view bytes) = 0;
};

}  // namespace Platform
