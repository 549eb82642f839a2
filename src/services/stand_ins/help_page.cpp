/*
 * Builds a help page from a table: one tab for each topic, and one section for each row of the
 * open topic. OnCreated makes the tabs and opens the first; pressing a tab calls ShowTopic, which
 * replaces the article. The close, email and website buttons only send a message through
 * on_message, and its listeners do the rest.
 */
#include "services/stand_ins/help_page.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "framework/configs/csv_table.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/localization/localization_helper.h"
#include "platform/http_message.h"

namespace Quindle {
namespace {

constexpr const char* kTable = "help_topics.csv";
// These follow the order of the table's columns, so the two must change together.
enum Column { kTopic, kSection, kPicture };

}  // namespace

REGISTER_COMPONENT(HelpPage);

void HelpPage::Bind(Fields& fields) {
  fields("tabs", tabs)("article", article)("website", website);
}

void HelpPage::OnCreated() {
  for (const CsvRow& row : CsvTable::Load(kTable)) {
    // Tabs are named after their topic, so this lookup skips repeats even when a topic's rows are
    // not adjacent.
    if (!tabs->TryFind(row.Text(kTopic))) AddTab(row.Text(kTopic));
  }
  if (const Ref<Node> first = tabs->Child(0)) ShowTopic(first->Name());

  SendOnClick("frame/bg/close_btn", {"close"});
  SendOnClick("frame/bg/email_btn", {"email"});
  SendOnClick("frame/bg/website_btn", {"open_link", {{"link", Platform::UrlEncode(website)}}});
}

void HelpPage::AddTab(const std::string& topic) {
  const Ref<Node> tab = Instantiate("help_tab", tabs);
  tab->SetName(topic);
  UIExtensions::SetText(*tab, "label", Localize("help_topic_" + topic));
  // Captures the topic by value, as the press comes long after the reference is gone.
  tab->Get<Button>()->on_click.Add(this, [this, topic] { ShowTopic(topic); });
}

void HelpPage::ShowTopic(const std::string& topic) {
  for (const Ref<Node>& tab : tabs->Children()) {
    UIExtensions::SetShown(*tab, "on", tab->Name() == topic);
  }
  article->Content()->DestroyChildren();
  for (const CsvRow& row : CsvTable::Load(kTable)) {
    if (row.Text(kTopic) != topic) continue;
    // A section "coins" takes its title from "help_coins_title" and its body from "help_coins".
    const std::string key = "help_" + row.Text(kSection);
    Node& section = *Instantiate("help_section", article->Content());
    UIExtensions::SetImage(section, "picture", row.Text(kPicture));
    UIExtensions::SetText(section, "title", Localize(key + "_title"));
    UIExtensions::SetText(section, "body", Localize(key));
  }
  // The new sections change the content's height, so the layout is rebuilt before the scroll
  // position is set against it.
  Layout::RebuildNow(article->node());
  article->SetNormalizedPosition(kVertical, 1);
}

void HelpPage::SendOnClick(std::string_view path, WebViewMessage message) {
  UIExtensions::OnClick(*this, path, [this, message] { on_message.Invoke(message); });
}

}  // namespace Quindle
