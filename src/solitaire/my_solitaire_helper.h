#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/game_data_helper.h"
#include "solitaire/configs/level_files.h"

namespace Quindle {

// The chapter table, the player's progress through levels and chapters, and the choice of the next
// level. Progress lives only in the save document, so a document from the cloud is seen at once.
// Changes to a chapter's record save the document; after the others, the caller does.
class MySolitaireHelper {
 public:
  using Document = const GameDataHelper&;

  // --- The chapter table. It is read on first use. ---

  static const std::vector<ChapterConfig>& chapter_configs();
  static void LoadChapterConfigs();

  // --- Levels ---

  // How many levels were started; 1 before any.
  static int GetPlayLevel(Document document = GameDataHelper::Get());
  static void SetPlayLevel();  // counts one more
  static void SetPlayLevel(int play_level);
  // The chosen bet's position in the hub's list of bets.
  static int LevelBet();
  static void UpdateBet(int bet);
  static void LevelCompleted();  // counts a win
  // Replaces the level's stars, even by fewer.
  static void LevelOver(int play_level, int level_star);
  // Logs the stars of every level that was played. Defined in debug/panel/.
  static void DebugLevelInfo();

  // --- The current chapter ---

  // Absent when the document names a chapter that the table lacks.
  static std::optional<ChapterConfig> GetPlayChapterConfig(
      Document document = GameDataHelper::Get());
  // The chapter that the hub shows: the current one, or the first while that is not usable.
  static ChapterConfig GetDefaultChapterConfig();
  static void UpdateChapterConfig(const ChapterConfig& play_chapter);
  // The first chapter that is not completed.
  static std::optional<ChapterConfig> GetNextChapterConfig();
  // The one after this one; the first for a chapter that the table lacks.
  static std::optional<ChapterConfig> GetNextChapterConfig(const ChapterConfig& play_chapter);
  // The first chapter that is not completed, if it is another one than this and is usable.
  static std::optional<ChapterConfig> ChapterToOpen(const ChapterConfig& chapter_config);
  // Makes it the current chapter, with those before it completed and no other progress.
  static void DebugChapter(std::string_view chapter);

  // --- Progress in chapters ---

  static std::vector<ChapterData> ChapterDatas(Document document = GameDataHelper::Get());
  // An empty record for a chapter without progress.
  static ChapterData GetChapterData(const ChapterConfig& chapter_config,
                                    Document document = GameDataHelper::Get());
  static void SaveChapters(const std::vector<ChapterData>& chapters);
  static bool ChapterCompleted(const ChapterConfig& chapter_config);
  static bool ComingSoon();  // every chapter is completed
  static void UpdateChapterConfig(std::string_view chapter, int play_star);  // adds stars
  static void PlayChapter(const ChapterConfig& chapter_config);  // counts a level started
  static void RewaredChapter(const ChapterConfig& chapter_config);
  static bool IsRewardChapter(const ChapterConfig& chapter_config);

  struct Totals {
    int level_star = 0;
    int play_level = 0;
  };
  // Over all chapters.
  static Totals UpdateLevelStar();

  // --- On the hub. These open screens, and are defined in flow/hub/. ---

  // Calls back when a level may be played. Otherwise it opens the next chapter, or says why not.
  static void PlayLevel(const ChapterConfig& chapter_config, const Action& callback);
  // Steps of the popup queue.
  static bool NewChapter(const ChapterConfig& chapter_config);
  static bool StartTutorialPlay(const ChapterConfig& chapter_config);
  static bool BetTutorial(const ChapterConfig& chapter_config);

  // --- Choosing a level ---

  struct Choice {
    int play_level = 0;
    bool tutorial_level = false;  // its tutorial twin may stand in
  };
  // The chapter's levels in order, and then replays.
  static Choice RandomChapter(const ChapterConfig& chapter_config);
  // A replay: any level up to the limit that has no stars, or any at all when each has some.
  static int RandomPlayLevel(int level_limit);
  // The next level of the current chapter, with that chapter.
  static LevelFiles RandomPlayLevel();
  static LevelFiles PlayLevel(int play_level, bool tutorial_level) {
    return LevelFiles::Read(play_level, tutorial_level);
  }
};

}  // namespace Quindle
