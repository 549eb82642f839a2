/*
 * Checks how a canvas fits itself to the window and the view, and what its images leave on the
 * screen. The first two tests compare edges and corners after resizing the window or moving the
 * parent node. The last one builds a scene from JSON, takes a screenshot and samples two pixels of
 * it. Coordinates are canvas units from the centre with y upwards, a hundred to a world unit.
 */
#include "engine/ui/canvas.h"

#include "engine/draw/scene_drawing.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using CanvasTest = UiTest;
using Edge = std::array<long, 4>;

// Edges are left, bottom, right, top. With no match the canvas is at least 1920 by 1080: a
// 1024x768 window gives 1920 by 1440. A match of 0 holds the width at 1920, so 2560x1080 gives a
// height of 810, and 1 holds the height at 1080.
TEST_F(CanvasTest, FollowsTheWindowByItsScalersRule) {
  const struct {
    Platform::PixelSize window;
    std::optional<float> match;
    Edge edges;
  } cases[] = {{{1024, 768}, std::nullopt, {-960, -720, 960, 720}},
               {{2560, 1080}, std::nullopt, {-1280, -540, 1280, 540}},
               {{2560, 1080}, 0, {-960, -405, 960, 405}},
               {{1024, 768}, 1, {-720, -540, 720, 540}}};
  Build(R"({"name": "cover", "anchor": "stretch"})");
  for (const auto& each : cases) {
    canvas->Get<CanvasScaler>()->match = each.match;
    host.window().Resize(each.window);
    Step();
    EXPECT_EQ(Edges("cover"), each.edges);
    // Screen y grows downwards, so the corner that lands on (width, height) is the bottom right
    // one.
    const Vec2 corner = PerWorld<View>().WorldToScreen(WorldCorners(*Find("cover"))[3]);
    EXPECT_LT(glm::distance(corner, Vec2(each.window.width, each.window.height)), 0.1f);
  }
}

TEST_F(CanvasTest, CoversTheViewWhateverItsParentDoes) {
  const auto parent = Node::Create("parent");
  parent->SetLocalPosition({3, -2});
  parent->SetLocalScale(0.5f);
  const auto child = Node::Create("child", parent);
  const auto error = [&] { return glm::distance(Vec2(WorldCorners(*child)[2]), Vec2(9.6, 5.4)); };
  child->Add<Canvas>();
  EXPECT_LT(error(), 0.001f);

  // A scale of zero cannot be undone by dividing, so the canvas must find its size again once the
  // parent has a usable scale.
  parent->SetLocalScale(0);
  Step();
  parent->SetLocalScale(2);
  parent->SetLocalRotation(30);
  Step();
  EXPECT_LT(error(), 0.001f);
}

TEST_F(CanvasTest, ImagesAreDrawnFilledClippedFadedAndInOrder) {
  // The image spans -100 to 100. A fill of 0.25 ends at x = -50, or at y = 50 from the top. Round
  // fills start at the top: 0.3 clockwise sweeps 108 degrees, past the corner at 45 but short of
  // 135. The corner radius is held to 100, so (65, 65), 92 from the centre, is inside and (80,
  // 80), at 113, is outside.
  const struct {
    const char* components;
    Vec2 painted, bare;
    int brightness = 255;
  } cases[] = {{R"("Image": {"fill_amount": 0.25})", {-60, 0}, {-40, 0}},
               {R"("Image": {"fill_amount": 0.25, "fill": "top"})", {0, 60}, {0, 40}},
               {R"("Image": {"fill_amount": 0.3, "fill": "clockwise"})", {95, 95}, {50, -50}},
               {R"("Image": {"fill_amount": 0.8, "fill": "anticlockwise"})", {95, -95}, {50, 50}},
               {R"("Image": {}, "RectMask": {"corner_radius": 500})", {65, 65}, {80, 80}},
               {R"("Image": {}, "CanvasGroup": {"alpha": 0.5})", {0, 0}, {110, 0}, 128}};
  for (const auto& each : cases) {
    // The black backdrop comes later in the tree, but its order of -1 puts it beneath the image,
    // so a bare point reads 0 and half alpha reads about 128.
    Build(fmt::format(R"({{"size": [200, 200], "components": {{{}}}}},
        {{"anchor": "stretch", "components": {{"Canvas": {{"mode": "nested", "order": -1}},
                                             "Image": {{"color": "#000000"}}}}}})",
                      each.components));
    const Platform::Pixels shot = Screenshot();
    const auto red_at = [&](Vec2 point) { return shot.At(960 + point.x, 540 - point.y).r; };
    EXPECT_NEAR(red_at(each.painted), each.brightness, 2) << each.components;
    EXPECT_EQ(red_at(each.bare), 0) << each.components;
  }
}

}  // namespace

}  // namespace Engine
