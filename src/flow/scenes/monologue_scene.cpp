/*
 * Plays a story out of a JSON table as one tween sequence, in which each entry swaps the picture
 * and empties the text before its pages are typed in and left to be read. StartMonologue lines up
 * all the steps at once, and TypeIn supplies the step that reveals a page.
 */
#include "flow/scenes/monologue_scene.h"

#include "engine/ui/text.h"
#include "framework/configs/json_config.h"
#include "framework/extensions/ui_extensions.h"

namespace Quindle {
namespace {

constexpr const char* kPicture = "normal_canvas/bg";
constexpr float kTypingTime = 0.25f;
constexpr float kReadingTime = 1;

// Cuts only between the characters that are shown, never inside one or inside a tag.
Tween TypeIn(Text& label, const std::string& page) {
  // Lays the page out whole and only once, so that the cuts come from the finished text.
  const auto characters = TextLayout(page, label.Style(), label.node().LocalRect()).characters();
  return TweenProgress(label, kTypingTime,
                       [&label, page, characters](float progress) {
                         // Of 40 characters, progress 0.5 shows 20 by cutting where the 21st
                         // begins. Progress 1 gives 40, which has no entry, so the whole page is
                         // set.
                         const auto shown = static_cast<size_t>(progress * characters.size());
                         label.SetText(shown < characters.size()
                                           ? page.substr(0, characters[shown].offset)
                                           : page);
                       })
      .SetEase(Ease::kLinear);
}

}  // namespace

REGISTER_COMPONENT(MonologueScene);

void MonologueScene::StartMonologue(Action callback) {
  using Configs = std::vector<MonologueConfig>;
  monologue_configs = LoadJsonAs<Configs>("monologue.xlsx.json").value_or(Configs());
  const Ref<Text> label = node().Find<Text>("normal_canvas/label");
  if (!label || !node().Find(kPicture)) return;

  const Sequence story;
  for (const MonologueConfig& config : monologue_configs) {
    story.AppendCallback(Guard([this, label, picture = config.file_name] {
      UIExtensions::SetImage(node(), kPicture, picture);
      label->SetText("");
    }));
    for (const std::string& page : StringExtension::Split(config.multi_language(), '#')) {
      story.Append(TypeIn(*label, page)).AppendInterval(kReadingTime);
    }
  }
  story.OnComplete(Guard([this, callback = std::move(callback)] {
    CloseSelf(nullptr);
    Call(callback);
  }));
}

}  // namespace Quindle
