#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/status.h"

namespace Platform {

// What was done, when the preferences were opened, about stored ones that could not be used.
struct Recovery {
  enum class Start {
    kFromCopy,  // from the copy made the last time that they were found sound
    kAfresh,    // there was no sound copy
    kFromFile,  // from what could still be read of them, and the copy for the rest
  };
  enum class Cause {
    kDamaged,
    kForeign,   // not the game's: another program's, or a newer version's
    kSideFile,  // what lay beside them in place of a journal was not a file
  };

  Start start = Start::kAfresh;
  Cause cause = Cause::kDamaged;
  std::string problem;            // in the words of the system
  std::filesystem::path kept_as;  // where the file now lies; empty when it was missing
};

// Small values kept by key from one run to the next. Changes are seen at once and stored by
// Flush(), all of them or none. Reading a key as another type than it has gives the fallback.
class Preferences {
 public:
  using Value = std::variant<std::string, int, float>;

  virtual ~Preferences() = default;

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  bool HasKey(std::string_view key) const { return values.contains(key); }

  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void Delete(std::string_view key);
  void DeleteAll();

  // After a failure the changes are kept, and the next flush tries them again.
  Status Flush();

  // Set when the stored preferences had to be replaced, until the player has been told, even
  // across starts.
  const std::optional<Recovery>& recovery() const { return replaced; }
  // The player has been told.
  virtual void ForgetRecovery() { replaced.reset(); }

  // Whether the spare copy that guards against damage is up to date; a failure says why not.
  virtual Status CopyStatus() const { return Status::Ok(); }
  // Tries again to bring the spare copy up to date.
  virtual Status KeepCopy() { return Status::Ok(); }

 protected:
  using Values = std::map<std::string, Value, std::less<>>;
  // A key without a value has been deleted.
  using Changes = std::map<std::string, std::optional<Value>>;

  // Forgets all changes and starts again from what is stored.
  void Load(Values stored);
  virtual Status Commit(const Changes& changes) = 0;

  std::optional<Recovery> replaced;

 private:
  void Set(std::string_view key, Value value);
  template <typename T>
  T Get(std::string_view key, T fallback) const;

  Values values;
  Changes unsaved;
};

}  // namespace Platform
