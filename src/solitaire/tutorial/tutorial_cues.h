#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"
#include "solitaire/tutorial/tutorial_subject.h"

namespace Quindle {

// The parts of a tutorial that stay up while the player plays on: markers on the board, and the
// guide's message.
class TutorialCues {
 public:
  TutorialCues() = default;
  TutorialCues(Node& board, Node& canvas) : board(board), canvas(canvas) {}

  // A card is marked at its place on the board, since an undo may still be flying it there. The
  // hand that points at it leaves the cards in `keep_clear` in sight.
  void PointAtCard(const Poker& poker, std::vector<TutorialSubject> keep_clear);
  void LightCard(const Poker& poker);
  void PointAtDrawPile(LeftHandSystem& pile);
  void DestorySteps();
  // Puts the message and the markers made so far out of sight while a dialog stands over them, and
  // back.
  void SetShown(bool shown);

  // An empty text removes the message. One that is up keeps its place when its text changes.
  void StartMessage(const std::string& message, Vec3 dialog_position);
  void RemoveMessage() { StartMessage({}, {}); }
  // The size of the message's parts, and so of its text, now and from now on: that of the dialogs
  // of the lesson, so that the guide's words keep one size.
  void SetMessageScale(float scale);

  // The message when it is in sight, the hands that point while it is, and what the markers point
  // at.
  Ref<Node> ShownMessage() const;
  std::vector<Ref<Node>> ShownPointers() const;
  const std::vector<TutorialSubject>& Subjects() const { return subjects; }

 private:
  // Places are in the board's space.
  Ref<Node> CreateMarker(std::string_view name, Vec3 place);
  void StartHighlight(Vec3 target, std::string_view name, Vec3 direction);
  void Bob(Node& marker, Vec3 direction);

  Ref<Node> board;
  Ref<Node> canvas;
  std::vector<Ref<Node>> markers;
  std::vector<Ref<Node>> pointers;  // those markers that point
  std::vector<TutorialSubject> subjects;
  bool shown = true;
  Ref<Node> tutorial_message_ui;
  std::string message_content;
  float message_scale = 1;
};

}  // namespace Quindle
