// The content of a message in the inbox.

#include "fuzz/game_run.h"

namespace Fuzz {
namespace {

Inputs InboxSeeds() {
  // The code of the last seed is JSON inside a text, which Mutator::ChangeJson opens because it
  // begins with a brace.
  return {R"({"title": "Hello", "description": "How is the farm?", "details": "Do tell."})",
          R"({"title": "News", "description": "An update.", "storeUrl": "https://example.com/"})",
          R"({"title": "Found", "description": "Your old farm.", "synchronizeId": "old-farm"})",
          R"({"title": "Sorry", "description": "A gift.", "code": "{\"commoditys\": [)"
          R"({\"boosterType\": \"booster_coins\", \"count\": 500}, )"
          R"({\"boosterType\": \"booster_free_play\", \"count\": 1, \"minute\": 30}], )"
          R"(\"maxLevel\": 3, \"playerId\": \"new-id\"}"})"};
}

void RunInbox(const std::string& input) {
  GameRun game;
  // The tag follows from the length, so the same input gets the same tag every time: 7 bytes give
  // "Notice", 8 give none. Posting comes before Start so that the message is waiting when the game
  // opens.
  game.Post(input, input.size() % 2 == 0 ? "" : "Notice");
  game.Start(QuietSave());
  game.ReachHub();
  game.AnswerMessage();
}
FUZZ_TARGET("inbox", InboxSeeds, RunInbox);

}  // namespace
}  // namespace Fuzz
