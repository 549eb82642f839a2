/*
 * Draws small scenes offscreen and reads single pixels back at world positions, or counts the
 * pixels that meet a condition. A test sets up nodes, calls Shoot and then looks; a change to a
 * node shows only after another Shoot. The shapes are chosen so that a wrong order, clip or scale
 * puts another colour at the point read. The texture cache tests also count decodes and bytes,
 * since a picture alone would not show them.
 */
#include "engine/draw/draw_list.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/render_texture.h"
#include "engine/draw/sprite_mask.h"
#include "engine/draw/texture_cache.h"
#include "engine/draw/tint.h"
#include "support/draw_test.h"
#include "support/zip_bytes.h"

namespace Engine {
namespace {

using Platform::Pixels;

// Lets through only a rectangle of its node.
class Porthole final : public Drawable {
 public:
  void Enclose(DrawScope& scope) override {
    // The rectangle is given in the node's own space, so it moves and turns with the node.
    scope.ClipTo({{-0.25f, -0.25f}, {0.25f, 0.25f}}, node().WorldMatrix());
  }
};

TEST_F(DrawTest, OrderDecidesThenTheTreeAndChildrenInheritIt) {
  const auto red = Square(kRed);
  const auto green = Square(kGreen);
  Shoot();
  EXPECT_EQ(At(0, 0), kGreen);

  red->sorting_order = 1;
  const auto child = Square(kBlue, &red->node());
  Shoot();
  // The child has no order of its own, yet it rises above green with its parent.
  EXPECT_EQ(At(0, 0), kBlue);

  child->sorting_order = -1;
  Shoot();
  EXPECT_EQ(At(0, 0), kRed);

  red->SetEnabled(false);
  Shoot();
  EXPECT_EQ(At(0, 0), kGreen);
}

TEST_F(DrawTest, ACardShowsTheSideThatFacesTheCamera) {
  const auto card = Node::Create("card");
  const auto back = Square(kBlue, card);
  const auto face = Square(kRed, card);
  // This square is not one-sided itself, but it must vanish together with the face it belongs to.
  Square(kGreen, &face->node());
  back->node().SetLocalRotation({0, 180, 0});
  back->node().SetOneSided(true);
  face->node().SetOneSided(true);
  Shoot();
  EXPECT_EQ(At(0, 0), kGreen);

  // The back now faces the camera, and the turn narrows it to cos 60 = 0.5 of its width. It ends
  // at x = 0.25, between the two points read.
  card->SetLocalRotation({0, 120, 0});
  Shoot();
  EXPECT_EQ(At(0.2f, 0), kBlue);
  EXPECT_EQ(At(0.3f, 0), kNothing);
}

TEST_F(DrawTest, APackedSpriteIsUprightOnItsPivotAndKeepsItsBorderWhenStretched) {
  Pixels pixels(80, 80, kBlue);  // twice as fine as its size
  // Red fills 20 of 80 rows, which is 10 of the 40 the sprite measures. That lies within its top
  // border of 12 and is not stretched, so red covers 0.1 of the 2 units instead of 0.5.
  std::fill_n(pixels.data.begin(), 80 * 20, kRed);
  PerWorld<Assets>().Load(Bundle::FromBytes(
      "test",
      ZipBytes({{"a.png", host.graphics().EncodePng(pixels)},
                {"a.png.meta", R"({"size":[40,40],"border":[0,12,0,4],"pivot":[0,0]})"},
                {"a.prefab", R"({"components":{"SpriteRenderer":{"sprite":"a","size":2}}})"}})));
  Instantiate("a");
  Shoot();
  EXPECT_EQ(At(1, 1.92f), kRed);
  EXPECT_EQ(At(1, 1.87f), kBlue);
  // With its pivot at (0, 0), the sprite has its lower left corner on the node and reaches 2 units
  // right and up.
  EXPECT_EQ(At(1.995f, 0.005f), kBlue);
  EXPECT_EQ(At(-0.005f, 1), kNothing);
}

TEST_F(DrawTest, ColourGreyTintAndAddingChangeWhatIsDrawn) {
  Square(kBlue);
  const auto top = Square(kRed);
  top->FadeTo(0.5f, 0.1f);
  RunFor(0.2);
  Shoot();
  EXPECT_NEAR(At(0, 0).r, 128, 2);
  EXPECT_NEAR(At(0, 0).b, 128, 2);

  top->color = kWhite;
  top->additive = true;
  Shoot();
  EXPECT_EQ(At(0, 0), (Rgba{255, 0, 255, 255}));

  top->additive = false;
  top->gray = true;
  top->node().Add<Tint>()->color = {1, 1, 0, 1};
  Shoot();
  // Tinting comes before greying. The other way round, the yellow tint would take the blue out of
  // the grey.
  EXPECT_EQ(At(0, 0).r, At(0, 0).b);
  EXPECT_NEAR(At(0, 0).r, 67, 2);
}

TEST_F(DrawTest, MagnifiedEdgesHaveNoDarkFringe) {
  Square(kBright)->node().SetLocalScale(20);
  // One bright pixel among clear ones, over a bright square. Enlarging blends it with its
  // neighbours, and their black must not show through as a dark ring.
  Pixels dot(9, 9);
  dot.At(4, 4) = kBright;
  Show(dot)->node().SetLocalScale(30);
  Shoot();
  EXPECT_EQ(Count([](Rgba pixel) { return pixel.r < 250; }), 0);
}

TEST_F(DrawTest, ATurnedSpriteHasSmoothEdges) {
  Square(kBright)->node().SetLocalRotation(10);
  Shoot();
  EXPECT_GT(Count([](Rgba pixel) { return pixel.r > 30 && pixel.r < 225; }), 200);
}

TEST_F(DrawTest, FineStripesShrinkToAnEvenGrey) {
  Pixels stripes(300, 300, kBright);
  // The width is even, so each row starts alike and the clear pixels line up as columns one pixel
  // wide.
  for (size_t i = 0; i < stripes.data.size(); i += 2) stripes.data[i] = kNothing;
  Show(stripes)->node().SetLocalScale(1 / 3.f);
  Shoot();
  EXPECT_EQ(Count([](Rgba pixel) { return std::abs(pixel.r - 128) < 8; }), 100 * 100);
}

TEST_F(DrawTest, NestedAndTurnedClipsLeaveOnlyWhatIsInsideBoth) {
  const auto outer = Node::Create("outer");
  outer->Add<Porthole>();
  const auto inner = Square(kRed, outer);
  inner->node().Add<Porthole>();
  inner->node().SetLocalRotation(45);
  Shoot();
  // The inner clip is a diamond that reaches 0.35 along the axes. (0.3, 0) is inside it but beyond
  // the outer edge at 0.25, while (0.22, 0.22) is inside the outer one but 0.31 out along the
  // diagonal, where the diamond ends at 0.25.
  EXPECT_EQ(At(0.2f, 0), kRed);
  EXPECT_EQ(At(0.3f, 0), kNothing);
  EXPECT_EQ(At(0.22f, 0.22f), kNothing);

  inner->node().SetLocalPosition({2, 0});
  Shoot();
  EXPECT_EQ(Count([](Rgba pixel) { return pixel.r > 0; }), 0);
}

TEST_F(DrawTest, AMaskShowsItsShapeToTheOrdersItCovers) {
  Pixels corner(100, 100);
  // Row y has y bright pixels from the left, which makes a triangle in the lower left half.
  for (int y = 0; y < 100; ++y) std::fill_n(&corner.At(0, y), y, kBright);
  const auto mask = Node::Create("mask")->Add<SpriteMask>();
  mask->sprite = Sprite::FromPixels(corner);
  mask->SetSortingRange(10, 15);
  const auto shine = Square(kRed);
  shine->masked = true;
  // The upper end of the mask's range still belongs to it. At 16 the masked square has no mask
  // left to show through, and nothing is drawn.
  shine->sorting_order = 15;
  Shoot();
  EXPECT_EQ(At(-0.2f, -0.2f), kRed);
  EXPECT_EQ(At(0.2f, 0.2f), kNothing);

  shine->sorting_order = 16;
  Shoot();
  EXPECT_EQ(At(-0.2f, -0.2f), kNothing);
}

TEST_F(DrawTest, ALineRepeatsItsSpriteRoundCornersAndIgnoresDoubledPoints) {
  Pixels dash(40, 20, kRed);
  for (int y = 0; y < 20; ++y) std::fill_n(&dash.At(20, y), 20, kBlue);
  const auto line = Node::Create("line")->Add<LineRenderer>();
  line->points = {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  line->width = 0.4f;
  line->sprite = Sprite::FromPixels(dash);
  line->tiled = true;
  Shoot();
  // The sprite is twice as long as it is high, so at a width of 0.4 it repeats after 0.8, red for
  // 0.4 and then blue for 0.4. The point (2, 0.2) lies 2.2 along the line, 0.6 into the third
  // repeat, which holds only if the doubled point adds no length.
  EXPECT_EQ(At(0.2f, 0.15f), kRed);
  EXPECT_EQ(At(0.6f, 0), kBlue);
  EXPECT_EQ(At(1, 0), kRed);
  EXPECT_EQ(At(2, 0.2f), kBlue);
  EXPECT_EQ(At(1, 0.25f), kNothing);
}

TEST_F(DrawTest, ASubtreeDrawnIntoATextureShowsOnlyWhereItsSpriteDoes) {
  const auto texture = Node::Create("studio")->Add<RenderTexture>();
  texture->size = {200, 200};
  Square({255, 0, 0, 128}, &texture->node())->node().SetLocalPosition({0, 0.5f});
  const auto screen = Square(kBright);
  screen->sprite = texture->GetSprite();
  screen->node().SetLocalPosition({4, 0});
  Shoot();
  EXPECT_EQ(At(0, 0.5f), kNothing);
  // Half clear red over nothing gives 128. Applying its alpha again when the texture is drawn
  // would give about 64.
  EXPECT_NEAR(At(4, 0.5f).r, 128, 2);
  EXPECT_EQ(At(4, -0.5f), kNothing);
}

TEST_F(DrawTest, SpritesAreDecodedWhenSeenAndReleasedWhenNoLongerSeen) {
  int decodes = 0;
  const auto renderer = Square(kRed);
  renderer->sprite = std::make_shared<Sprite>(Sprite::Shape{{10, 10}}, [&] {
    ++decodes;
    return Pixels(10, 10, kRed);
  });
  // Out of the camera's sight, so the pixels are not asked for.
  renderer->node().SetLocalPosition({50, 0});
  Shoot();
  EXPECT_EQ(decodes, 0);
  renderer->node().SetLocalPosition({0, 0});
  Shoot();
  Shoot();
  EXPECT_EQ(decodes, 1);

  auto& cache = PerWorld<TextureCache>();
  // Enough frames without a draw empty the cache. The sprite can still be drawn afterwards, as it
  // keeps the function that makes its pixels.
  for (int frame = 0; frame < TextureCache::kIdleFrames; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.Bytes(), 0u);
  Shoot();
  EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(DrawTest, BackdropsShownOneAfterAnotherStayWithinTheBudget) {
  auto& cache = PerWorld<TextureCache>();
  for (int chapter = 0; chapter < 6; ++chapter) {
    // A new sprite each time, so no texture is shared. One takes 2560 * 1440 * 4 bytes, about 14.7
    // MB.
    cache.Find(*Sprite::FromPixels({2560, 1440, kGreen}), {{2560, 1440}});
    cache.EndFrame();
    EXPECT_LE(cache.Bytes(), TextureCache::kBudgetBytes);
  }
}

TEST_F(DrawTest, TheSoftwareRendererDrawsAWholeBackdrop) {
  setenv("SDL_RENDER_DRIVER", "software", 1);
  Show({2560, 1440, kGreen});
  Shoot();
  // The environment belongs to the whole process, so later tests would get the software renderer
  // too.
  unsetenv("SDL_RENDER_DRIVER");
  EXPECT_EQ(Count([](Rgba pixel) { return pixel != kGreen; }), 0);
}

TEST_F(DrawTest, PicturesSurviveJpegAndDamagedOnesGiveNoSprite) {
  const std::string jpeg = host.graphics().EncodeJpeg({16, 8, kRed}, 90);
  const SpriteRef sprite = Sprite::FromBytes(jpeg);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->size(), Vec2(16, 8));
  EXPECT_NEAR(sprite->ReadPixels().At(3, 3).r, 255, 4);

  const std::string png = host.graphics().EncodePng({16, 8, kRed});
  // The first 40 bytes of a PNG still hold its signature and header, so the damage shows only in
  // the picture data.
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40)}) {
    EXPECT_FALSE(Sprite::FromBytes(bytes));
  }
}

}  // namespace
}  // namespace Engine
