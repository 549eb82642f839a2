/*
 * Gathers the open screens afresh on each call, and the order of appending alone decides which is
 * on top: scenes, added nodes, interstitials, system sheets.
 */
#include "tools/drive/screens.h"

#include "engine/core/scene_tree.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/moregames/moregame_interstitial.h"
#include "services/stand_ins/system_sheet.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

struct ShownTemplates {
  std::vector<Ref<Node>> nodes;
};

}  // namespace

std::vector<Ref<Node>> OpenScreens() {
  std::vector<Ref<Node>> screens;
  for (const auto& scene : Lumbrix::MySceneManager::AllVisibleScenes()) {
    screens.emplace_back(scene->node());
  }
  // Entries stay in this list once added, so each look skips those that are null or hidden; one
  // shown again counts again.
  for (const Ref<Node>& node : PerWorld<ShownTemplates>().nodes) {
    if (node && node->IsActiveInHierarchy()) screens.push_back(node);
  }
  // Only direct children of the root are looked at here.
  for (const Ref<Node>& node : RootNode().Children()) {
    if (node->Get<Quindle::MoregameInterstitial>()) screens.push_back(node);
  }
  std::ranges::copy(Quindle::SystemSheet::AllOpen(), std::back_inserter(screens));
  return screens;
}

Node& TopScreen() {
  const std::vector<Ref<Node>> screens = OpenScreens();
  return screens.empty() ? RootNode() : *screens.back();
}

void TreatAsScreen(const Ref<Node>& node) { PerWorld<ShownTemplates>().nodes.push_back(node); }

}  // namespace Drive
