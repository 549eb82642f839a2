#pragma once

#include "framework/scenes/base_scene.h"
#include "solitaire/configs/chapter_config.h"

namespace Engine {
class Image;
}

namespace Quindle {

// The farm hub, which the player sees between levels. It opens nothing unasked: once built, and
// each time it is on top again, it hands over to the popup queue. Each group below has its own
// file, and hub_paths.h names the parts of the template.
class ChapterScene final : public BaseScene {
 public:
  // --- chapter_scene.cpp ---

  // Navigates the default layer to a new hub and builds it.
  static Ref<ChapterScene> Open();
  // The hub, even under popups; null on any other screen.
  static Ref<ChapterScene> Find();

  // Builds the hub for the current chapter at once. At the end of the frame it calls back and runs
  // the popup queue.
  void StartBuilder(std::function<void(ChapterScene&)> callback = {});
  void PlayBackground();
  // Slides the buttons off the screen, or back.
  void UpdateChapterUI(bool visable);
  // Brings the slot tournament's button up to date, or shows it for its tutorial.
  void UpdateSlotUI(bool play_tutorial);
  const ChapterConfig& Chapter() const { return chapter_config; }

  // --- chapter_scene_progress.cpp ---

  void UpdatePlayChapters();
  // Shows the progress without the last level's stars, which are about to fly in.
  void StartNumberDefault(int level_star);
  // Shows that many stars as won, the bar taking `seconds` to get there.
  void ShowStars(int play_stars, float seconds = 0);

  // --- chapter_scene_play.cpp ---

  // The bet, and what a level costs at that bet.
  void UpdatePlayUI();
  void InstantiateToastMessage(const std::string& message);

  // --- chapter_scene_farm.cpp ---

  // The stars towards the next wheel.
  void UpdateWheelUI();
  // The dice event's button and its countdown.
  void UpdateDiceUI();

 private:
  void BuildAreas();
  void CreateBackground();
  Routine StartQueue(std::function<void(ChapterScene&)> callback);
  void RunQueueIfOnTop();
  void AskToQuit();

  void OpenChapterList();
  Routine ShowNextThumbnail(Ref<Engine::Image> picture, ChapterConfig next);

  void BuildFarmButtons();

  void OnPlayClick();
  void OnBetClick();

  ChapterConfig chapter_config;
  Ref<Node> toast_message_play_bet_ui;
};

}  // namespace Quindle
