#pragma once

#include <filesystem>
#include <optional>

#include "platform/preferences.h"

namespace Platform {

// What a recovery did, kept on disk before anything moves, so that the player is told of it even
// when the game is killed before she has seen the box. The note lies in a folder that anyone may
// write to, so it is read as data: it is believed only when it is in its own format and names a
// kept file in that folder which is there.
class RecoveryNote {
 public:
  // Beside `preferences`, the file that recoveries are about.
  explicit RecoveryNote(const std::filesystem::path& preferences);

  // Throws DataFolderError when the folder refuses it.
  void Write(const Recovery& recovery) const;
  std::optional<Recovery> Read() const;
  void Remove() const;

  const std::filesystem::path& path() const { return note; }

 private:
  bool Believable(const std::filesystem::path& kept_as) const;

  std::filesystem::path folder;
  std::filesystem::path preferences;
  std::filesystem::path note;
};

}  // namespace Platform
