/*
 * Keeps the paths of the hub's nodes in one place, so that a move in the template is followed here
 * and not in each caller.
 */
#pragma once

// Where the parts of the hub are in its template.
namespace Quindle::HubPaths {

// Joined to the literal after it at compile time, so kCoins is
// "normal_canvas/safe_area/left_top_layouts/booster_coins". It ends in a slash, which is why
// kSafeArea is written out.
#define QUINDLE_HUB "normal_canvas/safe_area/"
inline constexpr const char* kSafeArea = "normal_canvas/safe_area";
inline constexpr const char* kCoins = QUINDLE_HUB "left_top_layouts/booster_coins";
inline constexpr const char* kSettingButton = QUINDLE_HUB "left_bottom_layouts/setting_btn";
inline constexpr const char* kChapters = QUINDLE_HUB "middle_top_layouts/play_chapters";
inline constexpr const char* kStar = QUINDLE_HUB "middle_top_layouts/play_chapters/content/star";
inline constexpr const char* kWheelButton = QUINDLE_HUB "right_top_layouts/wheel_btn";
inline constexpr const char* kDiceButton = QUINDLE_HUB "middle_left_layouts/dice_btn";
inline constexpr const char* kSlotButton = QUINDLE_HUB "middle_left_layouts/slot_btn";
inline constexpr const char* kBetButton = QUINDLE_HUB "right_bottom_layouts/bet_btn";
inline constexpr const char* kPlayButton = QUINDLE_HUB "right_bottom_layouts/play_btn";
#undef QUINDLE_HUB

}  // namespace Quindle::HubPaths
