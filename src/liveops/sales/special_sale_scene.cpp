/*
 * Builds the sale popup from its offers and moves between their pages. OnStart turns each offer
 * that has a template into a hidden page under `content`, shows the first and wires the arrows;
 * Leaf then works out the neighbour and UpdatePage slides it in. `page_index` is the child number
 * of the page on show, so the order of the children must not change.
 */
#include "liveops/sales/special_sale_scene.h"

#include "engine/ui/button.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/input_lock.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/ui/ui_remain_label.h"
#include "liveops/sales/sale_type_config.h"
#include "liveops/sales/special_sale_ui.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr float kSlideTime = 0.5f;

int LevelTickets() {
  const std::optional<ChapterConfig> chapter = MySolitaireHelper::GetPlayChapterConfig();
  return (chapter ? *chapter : MySolitaireHelper::GetDefaultChapterConfig()).level_tickets;
}

}  // namespace

REGISTER_COMPONENT(SpecialSaleScene);

Ref<SpecialSaleScene> SpecialSaleScene::Open() {
  return MySceneManager::GetDefault().Popup<SpecialSaleScene>("special_sale_scene");
}

void SpecialSaleScene::Bind(Fields& fields) {
  BaseScene::Bind(fields);
  fields("content", content)("buttons", buttons);
}

void SpecialSaleScene::OnStart(const std::vector<SaleGroupConfig>& configs, Action closed) {
  // Set before the pages are built, since AddPage hands this action to their close buttons.
  on_esc_click = [this, closed = std::move(closed)] {
    CloseSelf();
    Call(closed);
  };
  for (const SaleGroupConfig& group : configs) AddPage(group);
  buttons->SetActive(content->ChildCount() > 1);
  // Leaves through the same action, so `closed` runs here too. The arrows are wired only past this
  // point, so Leaf can count on at least one page.
  if (content->ChildCount() == 0) return on_esc_click();

  content->Child(0)->SetActive(true);
  OnClick("normal_canvas/buttons/btn_next", [this] { Leaf(true); });
  OnClick("normal_canvas/buttons/btn_previous", [this] { Leaf(false); });
}

void SpecialSaleScene::AddPage(const SaleGroupConfig& group) {
  const Asset<Template> blueprint = LoaderHelper::GetAsset<Template>(group.template_name);
  if (!blueprint) return;
  const Ref<Node> page = Instantiate(blueprint, content);

  if (const auto countdown = page->InChildren<UIRemainLabel>()) {
    countdown->SetString(group.expired_time);
  }
  UIExtensions::SetText(*page, "speacil_sale/label",
                        Localize("special_sale_more", group.SalingText(LevelTickets())));
  if (const auto close = page->Find<Button>("close_btn")) close->on_click.Add(this, on_esc_click);

  const std::vector<Ref<SpecialSaleUI>> cards = page->AllInChildren<SpecialSaleUI>();
  // Stops at the shorter list: with 3 cards and 2 items the third card is left as the template has
  // it.
  for (std::size_t item = 0; item < std::min(cards.size(), group.sale_configs.size()); ++item) {
    cards[item]->StartSpecialSale(group.sale_configs[item]);
  }
  page->SetActive(false);
}

void SpecialSaleScene::Leaf(bool next) {
  const int pages = content->ChildCount();
  // Wraps at both ends: of 3 pages, back from 0 gives (0 + 2) % 3 = 2, and on from 2 gives 0.
  // Adding `pages - 1` instead of -1 avoids a negative remainder.
  StartRoutine(UpdatePage((page_index + (next ? 1 : pages - 1)) % pages, next));
}

Routine SpecialSaleScene::UpdatePage(int index, bool next) {
  const InputLock lock(*this);
  const Ref<Node> leaving = content->Child(std::exchange(page_index, index));
  const Ref<Node> coming = content->Child(index);
  const float screen_width = content->Parent()->Size().x;
  // At a width of 1080, next starts the coming page at 1080 and sends the leaving one to -1080;
  // previous swaps the signs.
  const float side = next ? screen_width : -screen_width;

  coming->SetActive(true);
  coming->SetLocalPosition({side, coming->LocalPosition().y});
  co_await Sequence()
      .Append(coming->MoveXTo(0, kSlideTime))
      .Join(leaving->MoveXTo(-side, kSlideTime));
  leaving->SetActive(false);
}

}  // namespace Quindle
