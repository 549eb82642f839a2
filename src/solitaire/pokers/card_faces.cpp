/*
 * Turns the number handed to StartNumber into sprites or text for one card face. The picture
 * helpers build asset names from rank, colour and suit, and the components assign the results to
 * renderers bound earlier, so Bind has to come before StartNumber. Each call replaces what the
 * last one showed.
 */
#include "solitaire/pokers/card_faces.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "solitaire/card_number.h"

namespace Quindle {
namespace {

constexpr int kUnderlinedRank = 6;

SpriteRef Picture(std::string_view name) { return PerWorld<Assets>().Get<Sprite>(name); }

// The pictures 1 to 13 are the black ranks, and 14 to 26 the red ones.
SpriteRef RankPicture(int number) {
  // Rank and colour alone choose the picture, so the sixes of both red suits share number 19.
  const int picture = CardNumber::Of(CardNumber::Rank(number), CardNumber::Color(number));
  return Picture(fmt::format("poker/{}.png", picture));
}

SpriteRef SuitPicture(int suit) { return Picture(fmt::format("poker/suit_{}.png", suit)); }
SpriteRef BigSuitPicture(int suit) { return Picture(fmt::format("poker/big_suit_{}.png", suit)); }

}  // namespace

REGISTER_COMPONENT(PokerNumber);
REGISTER_COMPONENT(PokerDoubleNumber);
REGISTER_COMPONENT(PokerSuit);
REGISTER_COMPONENT(PokerLabel);
REGISTER_COMPONENT(PokerStepNumber);

void PokerNumber::Bind(Fields& fields) {
  fields("number", _number_renderer)("suit", _suit_renderer)("big_suit", _big_suit_renderer);
  fields("under_line", under_line_renderer);
}

void PokerNumber::StartNumber(int number) {
  const int suit = CardNumber::Suit(number);
  _number_renderer->sprite = RankPicture(number);
  _suit_renderer->sprite = SuitPicture(suit);
  if (_big_suit_renderer) _big_suit_renderer->sprite = BigSuitPicture(suit);

  const bool underlined = CardNumber::Rank(number) == kUnderlinedRank;
  // Set either way, so that a card given another number loses an underline it no longer needs.
  under_line_renderer->node().SetActive(underlined);
  if (underlined) {
    const bool red = CardNumber::Color(number) == CardNumber::kRed;
    under_line_renderer->sprite =
        Picture(red ? "poker/under_line_red.png" : "poker/under_line_black.png");
  }
}

void PokerDoubleNumber::Bind(Fields& fields) {
  fields("suit", _suit_renderer)("number_1", _number_renderer_1)("number_2", _number_renderer_2);
}

void PokerDoubleNumber::StartNumber(int number) {
  _suit_renderer->sprite = SuitPicture(CardNumber::Suit(number));
  _number_renderer_1->sprite = RankPicture(number);
  // These two ranks have to agree with DoublePoker::PokerNumber, which matches on the rank and the
  // one after it.
  _number_renderer_2->sprite = RankPicture(CardNumber::Step(number, 1));
}

void PokerSuit::Bind(Fields& fields) {
  fields("suit", _suit_renderer)("left", _suit_left_renderer)("right", _suit_right_renderer);
}

void PokerSuit::StartNumber(int suit) {
  // The argument is already a suit, not a card number, and goes to the pictures undecoded.
  _suit_renderer->sprite = BigSuitPicture(suit);
  _suit_left_renderer->sprite = _suit_right_renderer->sprite = SuitPicture(suit);
}

void PokerLabel::Bind(Fields& fields) { fields("label", text_mesh); }

void PokerLabel::StartNumber(int number) { text_mesh->SetText(std::to_string(number)); }

void PokerStepNumber::Bind(Fields& fields) { fields("label", label); }

void PokerStepNumber::StartNumber(int number) {
  label->SetText(fmt::format("+{}", number));
  // A count that rises above 0 again brings the text back; a negative one stays hidden.
  label->node().SetActive(number > 0);
}

}  // namespace Quindle
