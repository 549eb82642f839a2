#pragma once

#include <optional>
#include <vector>

#include "solitaire/tutorial/tutorial_subject.h"

namespace Quindle {

// Moves a guide's dialog up or down from `wanted`, where its step put it, the least way that
// leaves its subjects in sight and the whole dialog in the window, all the way its parts sway. A
// layout can then be read at any shape of window, where its cards lie higher or lower beside a
// dialog of the same size. Where no height will do, the dialog shrinks, from `largest` on, and
// stands at `wanted` where no size will do either. Gives the size it took.
float PlaceClear(Node& dialog, Vec3 wanted, const std::vector<TutorialSubject>& subjects,
                 float largest = 1);
// Gives a dialog's parts, and so its text, that size, as PlaceClear does.
void ScaleDialog(Node& dialog, float scale);
// The same for the dialog of the newest tip on the board's screen, which a stuck player reads
// beside the field: every free face-up card, the pile's top card, the counters and `also` stay in
// sight.
void PlaceTipClear(const SolitaireBoard& board, std::vector<TutorialSubject> also);

// Turns the arrow of a tip or a highlight in `overlay`, if it has one, to the first side, that it
// was given first, from which all the room it bounces through stays in the window and clear of the
// subjects, and of the screen's other buttons where some side is. Gives that room, which the dialog
// beside it must not cover either.
std::optional<TutorialSubject> TurnArrowClear(Node& overlay,
                                              const std::vector<TutorialSubject>& subjects);

// Turns a hand that points at a card about the card, from straight below the card as it is turned
// by `facing` degrees towards its sides, until neither it nor the way it bobs lies over the
// subjects: the rank and suit along a card's top stay in sight however it lies. Where no turn will
// do, it points from below the card.
void TurnClear(Node& hand, Vec2 target, float distance, float bob, float facing,
               const std::vector<TutorialSubject>& subjects);

}  // namespace Quindle
