#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "solitaire/configs/level_config.h"
#include "solitaire/configs/level_return_config.h"

namespace Quindle {

// A designer's file cannot be read, understood or written. The message names it.
class EmulatorError : public std::runtime_error {
 public:
  EmulatorError(const std::filesystem::path& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem) {}
  EmulatorError(const std::filesystem::path& file, size_t line, const std::string& problem)
      : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + problem) {}
};

// A level's row of "levels.csv": what its designer wants of it.
struct LevelRow {
  // The cards that a batch deals, so that runs may use more than are wanted.
  int level_hand_count() const;

  int hand_count = 0;  // a run that uses fewer cards counts as a win
  float rate = 0;      // the share of runs that the balanced draw pile should let win
  std::vector<std::string> streaks;
};

// A level file outside the bundles, and the files beside it. Whatever goes wrong throws an
// EmulatorError.
class LevelSource {
 public:
  static constexpr char kReturnSuffix[] = "_r.json";
  static constexpr char kTutorialSuffix[] = ".xlsx.json";

  // The file itself, or the JSON files of the folder in the order of their numbers.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& path);

  explicit LevelSource(std::filesystem::path file) : file(std::move(file)) {}

  const std::filesystem::path& Path() const { return file; }
  std::string Name() const { return file.stem().string(); }
  // What its name begins with; 0 when that is no number.
  int Number() const;
  std::filesystem::path Beside(std::string_view suffix) const;
  std::filesystem::path OutputFolder() const { return file.parent_path() / "out_put"; }

  LevelConfig ReadLevel() const;
  // The balance file beside it, or the default without one.
  LevelReturnConfig ReadBalance() const;
  // The tutorial script beside it, empty without one.
  std::string ReadTutorial() const;
  std::optional<std::string> ReadBeside(std::string_view suffix) const;
  // Absent when the table has none for this level.
  std::optional<LevelRow> ReadRow() const;

 private:
  std::filesystem::path file;
};

}  // namespace Quindle
