#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/multi_language.h"

namespace Quindle {

// The kinds of step, as tutorial files spell them. docs/levels.md says what each does.
namespace TutorialType {
inline constexpr std::string_view welcome_text_type = "欢迎文字";
inline constexpr std::string_view message_description_type = "结束语";
inline constexpr std::string_view click_table_card_type = "强制点击桌面牌";
inline constexpr std::string_view light_desk_type = "不带箭头强制点击桌面牌";
inline constexpr std::string_view switch_hand_type = "提示切换手牌";
inline constexpr std::string_view designated_card_type = "定位指定牌";
inline constexpr std::string_view treasure_chest_system_type = "提示保险箱";
inline constexpr std::string_view light_lock_type = "耙子区域高亮";
inline constexpr std::string_view soft_tip_type = "软提示";
inline constexpr std::string_view disable_hand_type = "禁止切换手牌";
inline constexpr std::string_view monitor_the_flop_type = "监听翻牌";
inline constexpr std::string_view streak_multiple_type = "监听多倍连击奖励";
inline constexpr std::string_view streak_system_type = "获得星星提示";
inline constexpr std::string_view poker_desk_visable_type = "监听指定牌被翻开";
}  // namespace TutorialType

// One step of a level's tutorial script; the base holds its text.
struct TutorialConfig : MultiLanguage {
  // The steps of a tutorial file. An empty text has none; so has a damaged one, which is logged.
  static std::vector<TutorialConfig> Parse(std::string_view tutorial_content);

  // Whether the target is this card content, or lists it between "#" signs.
  bool Targets(std::string_view content) const;

  std::string tutorial_type;
  std::string tutorial_target;
  // The lesson that the step gives, if a tip can give it too: a player who has heard it, from
  // either, is not shown the step.
  std::string lesson;
  bool sound_guid_tip = true;
  Vec3 dialog_position{0};
};

}  // namespace Quindle
