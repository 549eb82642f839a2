/*
 * Fills a card with the pictures and texts of one promoted game, slides its panel up from below
 * the canvas and, on a tap, back down again. InnerShow wires the buttons and starts SlideIn; each
 * way of closing runs SlideOut, which destroys the node and then calls back. Both slides switch
 * the canvas group's interactable flag off first, and SlideIn turns it on again once the panel
 * rests.
 */
#include "liveops/moregames/moregame_interstitial.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/extensions/ui_extensions.h"
#include "liveops/moregames/moregame_config.h"
#include "platform/http_message.h"
#include "platform/link_opener.h"

namespace Quindle {
namespace {

constexpr float kPause = 0.15f;
constexpr float kSlideTime = 0.25f;
constexpr float kBounceTime = 0.1f;
constexpr float kBounce = 0.05f;  // of the height

// Tries the name as given and then with ".png" added, so "icon" also finds "icon.png". If neither
// is in the bundle, or the panel has no image at that path, the picture already there stays.
void ShowPicture(Node& panel, std::string_view path, const Asset<Bundle>& bundle,
                 const std::string& name) {
  std::optional<std::size_t> index = bundle->Find(name);
  if (!index) index = bundle->Find(name + ".png");
  const Ref<Image> image = panel.Find<Image>(path);
  if (index && image) image->SetSprite(PerWorld<Assets>().Read<Sprite>({bundle, *index}));
}

}  // namespace

REGISTER_COMPONENT(MoregameInterstitial);

void MoregameInterstitial::Bind(Fields& fields) { fields("panel", panel); }

void MoregameInterstitial::InnerShow(const MoregameConfig& game_config,
                                     const Asset<Bundle>& asset_bundle, Action closed) {
  ShowPicture(*panel, "game_feature", asset_bundle, game_config.game_feature);
  ShowPicture(*panel, "download/game_icon", asset_bundle, game_config.game_icon);
  UIExtensions::SetText(*panel, "download/game_title", game_config.game_title);
  UIExtensions::SetText(*panel, "download/game_description", game_config.game_description);

  const Action close = [this, closed] { StartRoutine(SlideOut(closed)); };
  const Action follow_link = [close, link = game_config.game_link] {
    // A link that is not a web address is not opened, but the card closes all the same.
    if (Platform::IsWebAddress(link)) GetHost().links().Open(link);
    close();
  };
  UIExtensions::OnClick(*this, "canvas_root/download", follow_link);
  UIExtensions::OnClick(*this, "canvas_root/download/btn_download", follow_link);
  UIExtensions::OnClick(*this, "canvas_root/btn_close", close);
  UIExtensions::OnClick(*this, "background", close);
  StartRoutine(SlideIn());
}

Routine MoregameInterstitial::SlideIn() {
  node().Get<CanvasGroup>()->interactable = false;
  // Starts one full height below the resting place at y 0. With a height of 1000 the panel rises
  // from -1000 to 50 and then settles at 0.
  panel->SetAnchoredPosition({panel->AnchoredPosition().x, -Height()});
  co_await Sequence()
      .AppendInterval(kPause)
      .Append(panel->AnchoredMoveYTo(kBounce * Height(), kSlideTime))
      .Append(panel->AnchoredMoveYTo(0, kBounceTime));
  node().Get<CanvasGroup>()->interactable = true;
}

// Takes the callback by value, because it must last in the coroutine's frame until the slide is
// over.
Routine MoregameInterstitial::SlideOut(Action closed) {
  node().Get<CanvasGroup>()->interactable = false;
  co_await Sequence()
      .AppendInterval(kPause)
      .Append(panel->AnchoredMoveYTo(kBounce * Height(), kBounceTime))
      .Append(panel->AnchoredMoveYTo(-Height(), kSlideTime));
  node().Destroy();
  closed();
}

// The canvas's own, which on a 4:3 screen is more than the reference height.
float MoregameInterstitial::Height() const { return node().Size().y; }

}  // namespace Quindle
