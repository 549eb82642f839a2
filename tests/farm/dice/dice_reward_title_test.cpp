/*
 * Measures the spacing of a title whose letters stand along an arc and checks that the gaps are
 * even. The scene makes one node per character, and Gaps turns their rotations back into
 * distances, using a straight layout of the same text for the kerning.
 */
#include <glm/trigonometric.hpp>

#include "engine/ui/text.h"
#include "farm/dice/dice_reward_scene.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

class DiceRewardTitleTest : public ContentTest {};

// The gaps along the arc between the letters' own widths, in the title's units, beyond those that
// the font sets between them on a straight line.
std::vector<float> Gaps(const Node& holder, const std::string& title) {
  TextStyle line = holder.Children().front()->InChildren<Text>()->Style();
  line.wrap = false;
  // The box is wide and wrapping is off, because a line break would spoil the pen positions
  // compared below.
  const TextLayout straight(title, line, {{0, 0}, {10000, 1000}});
  const std::vector<PlacedCharacter>& placed = straight.characters();
  std::vector<float> gaps;
  float previous_angle = 0;
  float previous_half = 0;
  for (const Ref<Node>& letter : holder.Children()) {
    const Ref<Text> label = letter->InChildren<Text>();
    const float half = label->GetLayout().CellOf(0).Size().x / 2;
    const float radius = label->node().LocalPosition().y;
    const float angle = glm::radians(letter->LocalRotation().z);
    if (letter != holder.Children().front()) {
      const size_t i = gaps.size() + 1;
      const float kerning = placed[i].pen.x - placed[i - 1].pen.x - placed[i - 1].advance;
      // Angles fall from left to right, so the difference is positive, and times the radius it is
      // the arc between two centres. For example, 0.1 radians at radius 500 is 50; half widths of
      // 20 and 22 without kerning leave a gap of 8.
      gaps.push_back((previous_angle - angle) * radius - previous_half - half - kerning);
    }
    previous_angle = angle;
    previous_half = half;
  }
  return gaps;
}

TEST_F(DiceRewardTitleTest, LettersAndBlanksStandEvenlyAlongTheArc) {
  const Ref<Node> scene = Instantiate("dice_reward_scene");
  const Ref<DiceRewardScene> reward = scene->Get<DiceRewardScene>();
  for (const char* title : {"Good Job!", "Treasure!", "干得漂亮", "W i"}) {
    reward->CreateTitleLabel(title);
    const Ref<Node> holder = scene->Find("normal_canvas/Root/title_label");
    const std::vector<float> gaps = Gaps(*holder, title);
    ASSERT_FALSE(gaps.empty()) << title;
    const auto [narrowest, widest] = std::ranges::minmax(gaps);
    EXPECT_NEAR(narrowest, widest, 1) << title;
  }
}

}  // namespace
}  // namespace Quindle
