/*
 * Packs a small prefab and its clip into a bundle, instantiates it and compares the pose of its
 * head with values worked out from the clip. The events and endings that the player raises are
 * gathered in one list, so their order is checked along with their number. The last test loads
 * broken clips instead, and looks only at the error that each one leaves.
 */
#include "engine/clips/clip_player.h"

#include <gmock/gmock.h>

#include "engine/core/misses.h"
#include "engine/draw/tint.h"
#include "support/draw_test.h"
#include "support/zip_bytes.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The head's rest pose is y 2, scale 2 and the sprite "awake". Clip values build on it: y is added
// and scale is multiplied.
constexpr char kFigure[] = R"({
  "components": {"ClipPlayer": {"clip": "hen", "autoplay": "idle"}},
  "children": [{"name": "head", "position": [0, 2], "scale": 2,
                "components": {"SpriteRenderer": {"sprite": "awake"}}}]})";

// A list spreads its values evenly over the length, so the head is 1 up at 0.5 s and down again at
// 1 s. "peck" gives no length and ends with its last key, at 0.5 s.
constexpr char kHen[] = R"({
  "idle": {"length": 1, "loop": true, "ease": "linear", "events": {"0": "cluck"},
           "head": {"y": [0, 1, 0], "scale_x": 1.5}},
  "peck": {"head": {"rotation": {"0": 0, "0.5 in_quad": -40}, "alpha": {"0": 1, "0.5": 0.5},
                    "sprite": {"0.2": "asleep"}, "active": {"0.4": false}},
           "events": {"0.25": "hit", "0.5": "done"}},
  "start": {"length": 0.5, "next": "idle"}})";

class ClipTest : public DrawTest {
 protected:
  Asset<Template> Load(const std::string& clip) {
    const std::string png = host.graphics().EncodePng({2, 2, kRed});
    PerWorld<Assets>().Load(Bundle::FromBytes("test", ZipBytes({{"hen.prefab", kFigure},
                                                                {"hen.clip", clip},
                                                                {"awake.png", png},
                                                                {"asleep.png", png}})));
    return PerWorld<Assets>().Get<Template>("hen");
  }

  void MakeHen() {
    player = Instantiate(Load(kHen))->Get<ClipPlayer>();
    head = player->node().Find("head");
    player->on_event.Add([this](const std::string& name) { heard.push_back(name); });
    player->on_complete.Add([this](const std::string& name) { heard.push_back("end " + name); });
  }

  Ref<ClipPlayer> player;
  Ref<Node> head;
  std::vector<std::string> heard;
};

TEST_F(ClipTest, PosesAreRelativeToTheTemplateAndTheNextAnimationUndoesThem) {
  MakeHen();
  const SpriteRef awake = head->Get<SpriteRenderer>()->sprite;
  // A quarter into the second round the bob is half way up: 2 + 0.5. The scale changes in x only,
  // 2 * 1.5 = 3.
  RunFor(1.25);
  EXPECT_NEAR(head->LocalPosition().y, 2.5, 0.01);
  EXPECT_EQ(head->LocalScale(), Vec3(3, 2, 2));

  player->Play("peck");
  EXPECT_NEAR(head->LocalPosition().y, 2.5, 0.01) << "it blends, and does not jump";
  RunFor(0.25);
  // Half way to the key at 0.5 s, in_quad has covered 0.5 * 0.5 of the turn: -40 * 0.25 = -10.
  EXPECT_NEAR(head->LocalRotation().z, -10, 0.01);
  EXPECT_EQ(head->LocalPosition().y, 2);
  EXPECT_NE(head->Get<SpriteRenderer>()->sprite, awake);
  RunFor(1);
  // The last pose of "peck" stays after it has ended, until another animation starts.
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(head->IsActive());
  EXPECT_EQ(head->Get<Tint>()->color.a, 0.5f);

  player->Play("idle");
  RunFor(0.2);
  // "idle" names neither active, alpha nor sprite, so these must go back to the template's values.
  EXPECT_TRUE(head->IsActive());
  EXPECT_EQ(head->Get<Tint>()->color.a, 1);
  EXPECT_EQ(head->Get<SpriteRenderer>()->sprite, awake);
}

// What a dialog that bobs is placed by: where a round takes a part from where it stands, before the
// clip starts and half way up; and a part that the game moves keeps its new place under the clip.
TEST_F(ClipTest, SwingsSpanARoundFromWhereAPartStandsAndARearrangedPartKeepsItsNewRest) {
  MakeHen();
  const auto highest = [&] {
    float most = -1;
    for (const ClipPlayer::Swing& swing : player->SwingsOf(*head))
      most = std::max(most, swing.offset.y);
    return most;
  };
  // Offsets are measured from where the part stands now: 1 above its rest, and 0 once it is at the
  // top.
  EXPECT_NEAR(highest(), 1, 0.01);
  EXPECT_TRUE(player->SwingsOf(player->node()).empty());
  RunFor(0.5);
  EXPECT_NEAR(highest(), 0, 0.01) << "at the top of its bob";

  player->Rearrange([&] { head->SetLocalPosition(Vec3(0, 5, 0)); });
  // The clip stands at 1.5 s after this, the top of its second round, so the head is at 5 + 1.
  RunFor(1);
  EXPECT_NEAR(head->LocalPosition().y, 6, 0.01) << "it bobs about its new place";
}

TEST_F(ClipTest, QueuedAnimationsFollowInTurnAndRaiseEachEventOnce) {
  MakeHen();
  player->speed = 7;
  Step();
  player->Queue("peck", false, [this] { heard.push_back("callback"); });
  player->Queue("start");
  // In clip time "idle" ends at 1, "peck" at 1.5, "start" at 2 and the new round of "idle" at 3.
  // The run stops before the next end, at 4.
  RunFor(3.6 / 7);
  EXPECT_THAT(heard, ElementsAre("cluck", "end idle", "hit", "done", "callback", "end peck",
                                 "end start", "cluck", "cluck", "end idle"));
}

TEST_F(ClipTest, AListenerMayInterruptAndAnUnknownAnimationStillEnds) {
  MakeHen();
  // One step now spans more than the whole of "peck", so "hit" and "done" fall due together. The
  // listener interrupts at "hit", and "done" must not follow.
  player->speed = 100;
  player->on_event.Add([this](const std::string&) {
    player->Play("fly", true, [this] { heard.push_back("landed"); });
  });
  player->Play("peck", false, [] { FAIL() << "it was interrupted"; });
  Step(3);
  EXPECT_THAT(heard, ElementsAre("hit", "landed", "end fly"));
  EXPECT_THAT(PerWorld<Misses>().entries, ElementsAre("animation:hen/fly"));
}

TEST_F(ClipTest, FaultsNameTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": {"head": {"spin": 1}}})", "hen.clip: a: head: expected one of x, y"},
      {R"({"a": {"head": {"x": [0, 1]}}})", "a: head: x: a list of values needs"},
      {R"({"a": {"head": {"x": {"1": 0, "0.5": 1}}}})", "the times must rise"},
      {R"({"a": {"head": {"x": {"1 wobbly": 0}}}})", "wobbly"},
      {R"({"a": {"head": {"x": {"soon": 0}}}})", "expected a time"},
      {R"({"a": {"head": {"sprite": "gone"}}})", "there is no asset gone.png"},
      {R"({"a": {"length": 1, "events": {"2": "late"}}})", "beyond the length"},
      {R"({"a": {"next": "b"}})", "there is no animation b"},
      {R"({"a": {"tail": {"x": 1}}})", "hen moves tail, which is not here"},
  };
  for (const auto& [clip, message] : cases) {
    Protect("packing", [&, text = clip] { Load(text)->Check(); });
    // One error for each case; taking it here keeps it out of the next round.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace Engine
