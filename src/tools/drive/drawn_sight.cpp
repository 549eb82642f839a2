// Whether the guide's dialogs, messages, hands and tips leave in sight what the player reads the
// board by, judged by what the frame drew. What must stay in sight is worked out here from the
// board's own state, and what covers it from the meshes that each node sent to the picture: the
// game's own idea of where its parts lie and of what they talk about plays no part.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "debug/players/ai_player.h"
#include "engine/core/misses.h"
#include "engine/core/view.h"
#include "engine/draw/drawn_pieces.h"
#include "engine/draw/scene_drawing.h"
#include "engine/text/break_hint.h"
#include "engine/ui/text.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/effects/motion.h"
#include "framework/scenes/base_scene.h"
#include "platform/host.h"
#include "solitaire/card_number.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"
#include "solitaire/tutorial/tutorial_system.h"
#include "tools/drive/board_looks.h"
#include "tools/drive/screens.h"

namespace Drive {
namespace {

using namespace Quindle;

// The rank and suit in a card's top left corner, in shares of its width and height.
constexpr Vec2 kCornerShare{0.36f, 0.3f};
// How far two meshes may reach into each other, in pixels of a picture 1080 high, before one
// hides the other: a mesh reaches out past what it shows by its sprite's soft edge or shadow.
constexpr float kSlack = 20;
constexpr size_t kQuotedBytes = 30;

// Something the player must be able to see, and the last piece of the picture that shows it.
struct InSight {
  std::string name;
  Rect box;
  size_t drawn_last = 0;
  bool counter = false;
};

// A piece of the guide's, with its place among the pieces drawn.
struct GuidePiece {
  std::string owner;  // how a report names the dialog or marker
  std::string part;   // the node that drew it
  Rect box;
  size_t index = 0;
  bool arrow = false;  // points at a counter or a button, which it may touch
};

struct Picture {
  std::unique_ptr<Platform::Texture> target;
  Vec2 size{0};
};

bool Inside(const Node& node, const Node& root) {
  for (const Node* step = &node; step; step = step->Parent().Get()) {
    if (step == &root) return true;
  }
  return false;
}

// Draws the frame as a window would, noting each mesh.
const std::vector<DrawnPieces::Piece>& DrawNow() {
  Picture& picture = PerWorld<Picture>();
  const Vec2 size = PerWorld<View>().ScreenSize();
  if (!picture.target || picture.size != size) {
    picture.target =
        GetHost().graphics().MakeTarget(static_cast<int>(size.x), static_cast<int>(size.y));
    picture.size = size;
  }
  DrawnPieces& drawn = PerWorld<DrawnPieces>();
  drawn.recording = true;
  DrawScene(picture.target.get());
  drawn.recording = false;
  return drawn.pieces;
}

std::string Beginning(std::string text) {
  text = WithoutBreakHints(text);
  if (text.size() <= kQuotedBytes) return text;
  size_t end = kQuotedBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

std::string Owner(const Node& shown) {
  const Ref<Text> text = shown.InChildren<Text>();
  return text ? fmt::format("\"{}\"", Beginning(text->GetText())) : std::string(shown.Name());
}

// The dialogs of lessons and tips, the message of a step and its pointing hands. The dark around
// a dialog, and the light over a card it marks, are meant to lie over the board.
std::vector<Ref<const Node>> GuideRoots(const SolitaireBoard& board) {
  std::vector<Ref<const Node>> roots;
  for (const Ref<TutorialOverlay>& overlay :
       board.play_scene->node().AllInChildren<TutorialOverlay>()) {
    if (!overlay->node().IsActiveInHierarchy()) continue;
    for (const char* name : {"tutorial_dialog_ui", "tutorial_arrow_ui"}) {
      if (const Ref<Node> part = overlay->node().TryFind(name)) roots.emplace_back(part);
    }
  }
  if (const Ref<Node> message =
          board.play_scene->node().TryFind("normal_canvas/tutorial_message_ui");
      message && message->IsActiveInHierarchy()) {
    roots.emplace_back(message);
  }
  for (const char* name : {"tutorial_poker_1", "tutorial_poker_2"}) {
    for (const Ref<Node>& hand : board.node().AllInChildren<Node>()) {
      if (hand->Name() == name && hand->IsActiveInHierarchy()) roots.emplace_back(hand);
    }
  }
  return roots;
}

std::vector<GuidePiece> GuidePieces(const SolitaireBoard& board,
                                    const std::vector<DrawnPieces::Piece>& pieces) {
  std::vector<GuidePiece> guide;
  for (const Ref<const Node>& root : GuideRoots(board)) {
    const std::string owner = Owner(*root);
    const bool arrow = root->Name() == "tutorial_arrow_ui";
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Ref<const Node>& node = pieces[i].node;
      if (node && Inside(*node, *root)) {
        guide.push_back({owner, std::string(node->Name()), pieces[i].box, i, arrow});
      }
    }
  }
  return guide;
}

// Where the pieces of a node and of all below it were drawn, and the last of them.
std::optional<InSight> Drawn(std::string name, const Node& root,
                             const std::vector<DrawnPieces::Piece>& pieces) {
  std::optional<InSight> seen;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].node || !Inside(*pieces[i].node, root)) continue;
    if (!seen) seen = InSight{name, pieces[i].box, i};
    seen->box = {glm::min(seen->box.min, pieces[i].box.min),
                 glm::max(seen->box.max, pieces[i].box.max)};
    seen->drawn_last = i;
  }
  return seen;
}

std::string CardName(const Poker& poker) {
  constexpr std::array<const char*, 14> kRanks{"?", "A", "2", "3",  "4", "5", "6",
                                               "7", "8", "9", "10", "J", "Q", "K"};
  constexpr std::array<const char*, 4> kSuits{"spades", "hearts", "clubs", "diamonds"};
  const int number = poker.card_config.number;
  if (number < 1 || number > CardNumber::kCount) {
    return fmt::format("card {}", poker.level_index.value_or(-1));
  }
  return fmt::format("the {} of {}", kRanks[CardNumber::Rank(number)],
                     kSuits[CardNumber::Suit(number) - 1]);
}

// The rank and suit in the card's top left corner, from where the card lies and how it is turned.
std::optional<InSight> Corner(const Poker& poker, std::string name,
                              const std::vector<DrawnPieces::Piece>& pieces) {
  const Node& card = poker.node();
  const std::optional<InSight> drawn = Drawn(name, card, pieces);
  if (!drawn || poker.half_extents.x <= 0) return std::nullopt;
  const Vec2 half = poker.half_extents;
  const Vec2 top_left{-half.x, half.y};
  const Vec2 far = top_left + Vec2(2 * half.x * kCornerShare.x, -2 * half.y * kCornerShare.y);
  const View& view = PerWorld<View>();
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner : {top_left, far, Vec2(top_left.x, far.y), Vec2(far.x, top_left.y)}) {
    const Vec2 pixel = view.WorldToScreen(Vec2(card.LocalToWorld(Vec3(corner, 0))));
    box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
  }
  return InSight{std::move(name), box, drawn->drawn_last};
}

// Every free face-up card's corner, the pile's, the counters along the top, and the whole of each
// card that the standing dialog names.
std::vector<InSight> MustStayInSight(const SolitaireBoard& board,
                                     const std::vector<DrawnPieces::Piece>& pieces) {
  std::vector<InSight> in_sight;
  const auto add = [&](std::optional<InSight> seen) {
    if (seen) in_sight.push_back(std::move(*seen));
  };
  for (const Ref<Poker>& poker : board.top_desk_pokers) {
    if (poker && poker->card_config.front && poker->node().IsActiveInHierarchy()) {
      add(Corner(*poker, "the corner of " + CardName(*poker), pieces));
    }
  }
  if (const Ref<Poker> top = board.right_hand_system->LastPoker()) {
    add(Corner(*top, "the corner of the pile's " + CardName(*top), pieces));
  }
  const std::array<std::pair<const char*, Ref<Node>>, 3> counters{
      {{"the coin counter", board.play_scene->node().Find("normal_canvas/booster_coins")},
       {"the reward panel", board.reward_system->node().Find("star_bk")},
       {"the streak bar", board.streak_system->node().Find("bk")}}};
  for (const auto& [name, counter] : counters) {
    if (!counter || !counter->IsActiveInHierarchy()) continue;
    std::optional<InSight> seen = Drawn(name, *counter, pieces);
    if (seen) seen->counter = true;
    add(std::move(seen));
  }
  for (const Ref<Poker>& poker : board.tutorial_system->NamedCards()) {
    if (poker) add(Drawn(CardName(*poker) + ", which it names", poker->node(), pieces));
  }
  return in_sight;
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kHeight = 1080;
  const float slack = kSlack * PerWorld<View>().ScreenSize().y / kHeight;
  return a.min.x + slack < b.max.x && b.min.x + slack < a.max.x && a.min.y + slack < b.max.y &&
         b.min.y + slack < a.max.y;
}

// A board that moves, or a step that is on its way, is not yet what the guide talks about.
bool IsAtRest(const SolitaireBoard& board) {
  return board.game_state == GameState::kRunning && Motion::UnderWay().empty();
}

}  // namespace

void RecordHiddenFromSight() {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  if (!board || !board->play_scene || !board->tutorial_system) return;
  if (board->play_scene->node().Get<AIPlayerBase>() || !IsAtRest(*board)) return;
  // Under another screen the guide is out of sight too; she is judged again once it goes.
  if (&TopScreen() != &board->play_scene->node()) return;
  if (GuideRoots(*board).empty()) return;
  const std::vector<DrawnPieces::Piece>& pieces = DrawNow();
  const std::vector<InSight> in_sight = MustStayInSight(*board, pieces);
  std::vector<std::string> faults;
  for (const GuidePiece& piece : GuidePieces(*board, pieces)) {
    for (const InSight& seen : in_sight) {
      // A card lifted over the dark is drawn over the dialog.
      if (seen.drawn_last > piece.index || (piece.arrow && seen.counter)) continue;
      if (!Overlap(piece.box, seen.box)) continue;
      faults.push_back(fmt::format("{}: its {} covers {}", piece.owner, piece.part, seen.name));
    }
  }
  std::ranges::sort(faults);
  faults.erase(std::ranges::unique(faults).begin(), faults.end());
  const Vec2 size = PerWorld<View>().ScreenSize();
  for (const std::string& fault : faults) {
    RecordMiss("hidden", fmt::format("level {} at {}x{}: {}", board->solitaire_start.play_level,
                                     size.x, size.y, fault));
  }
}

}  // namespace Drive
