/*
 * Checks how JSON templates become trees of nodes, with nested templates, overrides, component
 * fields and clones, and how faulty templates and damaged bundles are reported. Load packs the
 * given text as popup, next to a fixed button template, into a bundle; a test then instantiates,
 * clones or checks the result. The Gadget component has fields of several kinds and shows what was
 * read into them.
 */
#include <gmock/gmock.h>

#include "engine/core/misses.h"
#include "support/engine_test.h"
#include "support/zip_bytes.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Gadget final : public Component {
 public:
  void Bind(Fields& fields) override {
    fields("taps", taps)("ease", ease)("parts", parts)("note", note);
  }

  int taps = 0;
  Ease ease = Ease::kLinear;
  std::vector<Ref<Node>> parts;
  Asset<TextAsset> note;
  // Not bound, so a template cannot set it. It keeps the value that taps had when OnCreated ran,
  // which shows whether the fields were filled in before the hook.
  int taps_when_created = 0;

 private:
  void OnCreated() override { taps_when_created = taps; }
};
// Lets templates name this component; a name that is not registered, such as Gizmo below, is a
// fault.
REGISTER_COMPONENT(Gadget);

constexpr char kButton[] = R"({
  "size": [200, 80],  // comments are allowed
  "components": {"Gadget": {"taps": 1, "ease": "out_back", "parts": ["label"]}},
  "children": [{"name": "label", "margins": [10, 0, 30, 0]}]})";

class TemplateTest : public EngineTest {
 protected:
  static Asset<Template> Load(const std::string& text) {
    auto& assets = PerWorld<Assets>();
    assets.Load(Bundle::FromBytes(
        "test", ZipBytes({{"ui/button.prefab", kButton}, {"ui/popup.prefab", text}})));
    // Finds ui/popup.prefab although the case differs and the extension is left out.
    return assets.Get<Template>("UI/Popup");
  }
};

TEST_F(TemplateTest, NestedTemplatesAreOverriddenBeforeAnyHookRuns) {
  const auto popup = Instantiate(Load(R"({"children": [
    {"name": "ok", "size": [300, 80], "template": "button",
     "components": {"Gadget": {"taps": 3, "enabled": false}},
     "overrides": {"label": {"children": [{"name": "icon"}]}}}]})"));
  const auto gadget = popup->Find<Gadget>("ok");
  EXPECT_EQ(popup->Name(), "popup");
  EXPECT_EQ(gadget->taps_when_created, 3);
  EXPECT_EQ(gadget->ease, Ease::kOutBack);
  EXPECT_FALSE(gadget->IsActiveAndEnabled());
  // The override widens the button from 200 to 300, and the label's side margins of 10 and 30
  // leave 260.
  EXPECT_EQ(gadget->parts.at(0)->Size(), Vec2(260, 80));
  // Uneven margins move the label's centre by (10 - 30) / 2 = -10, and the icon sits at that
  // centre.
  EXPECT_EQ(popup->Find("ok/label/icon")->WorldPosition().x, -10);
}

TEST_F(TemplateTest, AClonePointsAtItsOwnPartsAndStillAtOutsiders) {
  const auto popup = Instantiate(Load(R"({"children": [
    {"template": "button", "components": {"Gadget": {"parts": ["label", "/"]}}}]})"));
  const auto copy = Clone(*popup->Find("button"), popup);
  // The label lies inside the cloned button, so the copy points at its own. The path "/" is the
  // root, popup, which was not cloned, so that reference stays.
  EXPECT_THAT(copy->Get<Gadget>()->parts, ElementsAre(copy->Find("label"), popup));
  EXPECT_EQ(copy->Get<Gadget>()->taps_when_created, 1);
}

TEST_F(TemplateTest, FaultsNameTheFileAndThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "a", "sise": 1})", "ui/popup.prefab: a: sise: unknown property"},
      {R"({"name": "a", "components": {"Gizmo": {}}})", "a: unknown component Gizmo"},
      {R"({"name": "a", "components": {"Gadget": {"tap": 1}}})", "popup/a: Gadget: unknown field"},
      {R"({"name": "a", "components": {"Gadget": {"taps": "x"}}})", "taps: expected a whole"},
      {R"({"name": "a", "components": {"Gadget": {"parts": ["b"]}}})", "parts: expected the path"},
      {R"({"name": "a", "components": {"Gadget": {"note": "x.txt"}}})", "no asset x.txt"},
      {R"({"template": "button", "overrides": {"b": {}}})", "no child b"},
      {R"({"template": "popup"})", "nests itself"},
  };
  for (const auto& [child, message] : cases) {
    // Each text becomes a child of popup, so the last case makes popup contain itself.
    const auto blueprint = Load(std::string(R"({"children": [)") + child + "]}");
    EXPECT_THAT([&] { blueprint->Check(); }, ThrowsMessage<AssetError>(HasSubstr(message)));
  }
  // Text that is not JSON already fails in Load, which gives an empty asset and logs an error
  // instead of throwing.
  EXPECT_FALSE(Load("{\n\"name\" 1}"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("line 2")));
}

TEST_F(TemplateTest, AMissingAssetIsOnlyRecordedWhileTheGameRuns) {
  // Check throws for this same fault, while Instantiate goes on and only notes the name among the
  // misses.
  Instantiate(Load(R"({"components": {"Gadget": {"note": "x.txt"}}})"));
  EXPECT_THAT(PerWorld<Misses>().entries, ElementsAre("asset:x.txt"));
}

TEST(BundleTest, DamageIsFoundOnOpening) {
  const std::string whole = ZipBytes({{"a/b.txt", "some content"}});
  std::string flipped = whole;
  // Changing one letter keeps every length and offset, so only the checksum that a zip holds for
  // the entry can tell.
  flipped[flipped.find("content")] = 'C';
  // The record that ends a zip is at least 22 bytes long, so losing nine bytes breaks it.
  for (const std::string& bytes : {flipped, whole.substr(0, whole.size() - 9), std::string()}) {
    EXPECT_THROW(Bundle::FromBytes("test", bytes), AssetError);
  }
  const auto bundle = Bundle::FromBytes("test", whole);
  EXPECT_EQ(bundle->Read(bundle->Find("b.txt").value()), "some content");
  // The end of a path matches only from the start of a name: b.txt finds a/b.txt, but .txt finds
  // nothing.
  EXPECT_FALSE(bundle->Find(".txt"));
}

}  // namespace
}  // namespace Engine
