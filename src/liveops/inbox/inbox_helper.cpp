/*
 * Keeps server messages in the save and turns those that suit this player and device into inbox
 * rows. A fetch goes through UpdateServerMessage, which merges it with the stored messages, trims
 * each one and writes the list back. ServerMessages reads that list again on each call and filters
 * it, so nothing is cached between calls. Viewed messages are tracked apart, as a list of ids in
 * the same group, and the message itself is not changed when it is viewed.
 */
#include "liveops/inbox/inbox_helper.h"

#include <algorithm>
#include <array>

#include "data/game_data_helper.h"
#include "data/version.h"
#include "engine/text/utf8.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/localization/localization_helper.h"
#include "liveops/inbox/inbox_message_ui.h"
#include "platform/device.h"
#include "proto/message.pb.h"

namespace Quindle {
namespace {

using Message = InboxHelper::Message;

constexpr const char* kGroup = "_____server_message";
constexpr const char* kLatestTicks = "latest_ticks";
constexpr const char* kMessages = "messages";
// A list of message ids. Being separate from the messages, it still holds when the server sends
// the same message again.
constexpr const char* kViewed = "viewed";

// The save goes to the cloud whole, and a server may send anything: of a message only what the
// game reads is kept, within bounds that keep a flooded inbox well short of what an upload takes.
constexpr std::size_t kMostStoredMessages = 100;
constexpr std::size_t kMostShownBytes = 2000;  // a title or a text, which is cut short
constexpr std::size_t kMostNameBytes = 256;    // an id, a code, a link, which is useless cut
// Together these two lists are the keys that the boxes bind. A key in neither is lost when the
// message is stored.
constexpr std::array kShownKeys{"title", "description", "details"};
constexpr std::array kNameKeys{"synchronizeId", "code", "storeUrl"};

// The end trails the reading position by one character. With 1999 bytes taken and a character of
// three bytes next, the position becomes 2002, past the limit, and the cut falls at 1999.
std::string CutShort(const std::string& text) {
  std::size_t end = 0;
  for (std::size_t next = 0; next < text.size();) {
    Engine::Utf8::Next(text, next);
    if (next > kMostShownBytes) break;
    end = next;  // never in the middle of a character
  }
  return text.substr(0, end);
}

// The content as the inbox's boxes read it; empty, and so never listed, unless it is an object.
std::string KeptContent(const std::string& content) {
  const std::optional<JsonValue> json = JsonValue::Parse(content);
  if (!json || !json->IsObject()) return "";
  JsonValue kept = JsonValue::Object();
  for (const char* key : kShownKeys) {
    if (const auto text = (*json)[key].ToText()) kept.Set(key, CutShort(*text));
  }
  for (const char* key : kNameKeys) {
    const auto text = (*json)[key].ToText();
    // A link of 300 bytes is left out altogether, and OpenMessage then treats the message as one
    // without a link.
    if (text && text->size() <= kMostNameBytes) kept.Set(key, *text);
  }
  return kept.Serialize();
}

// A message whose ids or versions are past any sensible length is none that the game could use.
bool IsKeepable(const Message& message) {
  return std::ranges::all_of(
      std::array{&message.partition_key(), &message.message_id(), &message.tag(),
                 &message.platform(), &message.min_version(), &message.max_version()},
      [](const std::string* text) { return text->size() <= kMostNameBytes; });
}

// The keys must match those in FromStored. Messages already stored pass through here again at
// every merge; their content is within the bounds by then, so it is not cut further.
JsonValue ToStored(const Message& message) {
  return JsonValue()
      .Set("PartitionKey", message.partition_key())
      .Set("MessageId", message.message_id())
      .Set("Content", StringExtension::TOBase64(KeptContent(message.content())))
      .Set("Tag", message.tag())
      .Set("Read", message.read())
      .Set("ExpiredTime", message.expired_time())
      .Set("Platform", message.platform())
      .Set("MinVersion", message.min_version())
      .Set("MaxVersion", message.max_version());
}

// A missing text becomes empty. Content that is not valid Base64 becomes empty too, which
// ServerMessages then skips as unparsable.
Message FromStored(const JsonValue& stored) {
  const auto text = [&stored](const char* key) { return stored[key].AsText().value_or(""); };
  Message message;
  message.set_partition_key(text("PartitionKey"));
  message.set_message_id(text("MessageId"));
  message.set_content(StringExtension::TryFromBase64(text("Content")).value_or(""));
  message.set_tag(text("Tag"));
  message.set_read(stored["Read"].AsBool());
  message.set_expired_time(stored["ExpiredTime"].ToLong());
  message.set_platform(text("Platform"));
  message.set_min_version(text("MinVersion"));
  message.set_max_version(text("MaxVersion"));
  return message;
}

std::vector<Message> StoredMessages() {
  std::vector<Message> messages;
  for (const JsonValue& stored : GameDataHelper::Get().GetGroupValue(kGroup, kMessages).Items()) {
    messages.push_back(FromStored(stored));
  }
  return messages;
}

bool IsListed(const Message& message) {
  return InboxHelper::IsServerMessage(message) &&
         InboxHelper::IsSupportPlatform(message.platform()) &&
         InboxHelper::IsSupportVersion(message.min_version(), message.max_version()) &&
         InboxHelper::IsRunning(message.expired_time());
}

}  // namespace

// Before the first fetch there is no value, and "0" stands in for it.
std::string InboxHelper::LastTicks() {
  return GameDataHelper::Get().GetGroupValue(kGroup, kLatestTicks).AsText().value_or("0");
}

void InboxHelper::SetLastTicks(const std::string& ticks) {
  GameDataHelper::Get().SetGroupValue(kGroup, kLatestTicks, ticks);
}

// Sent messages keep their order in front, and known ones that were not sent again follow. With A
// and B stored, a fetch of B and C gives B, C, A. For B the new content is taken, but the read
// flag stays as it was stored.
void InboxHelper::UpdateServerMessage(std::vector<Message> server_messages) {
  for (const Message& known : StoredMessages()) {
    const auto sent = std::ranges::find(server_messages, known.message_id(), &Message::message_id);
    if (sent == server_messages.end()) {
      server_messages.push_back(known);
    } else {
      sent->set_read(known.read());
    }
  }
  JsonValue::Array stored;
  for (const Message& message : server_messages) {
    // Only messages that passed IsKeepable count towards the limit. With 30 sent and 90 others
    // known, all keepable, the last 20 known are dropped.
    if (stored.size() == kMostStoredMessages) break;  // those kept longest go first
    if (IsKeepable(message)) stored.push_back(ToStored(message));
  }
  GameDataHelper::Get().SetGroupValue(kGroup, kMessages, std::move(stored));
  GameDataHelper::Get().Save();
}

void InboxHelper::UpdateServerMessage(const Message& server_message) {
  MarkViewed(server_message);
  GameDataHelper::Get().Save();
}

// The check keeps an id from being listed twice. CollectReward relies on this not saving, so that
// the mark and the reward reach the save together.
void InboxHelper::MarkViewed(const Message& message) {
  if (!IsServerMessage(message)) return;
  GameDataHelper::Get().Edit({kGroup, kViewed}).Append(message.message_id());
}

// The inbox badge counts these rows, so a message skipped here is not counted either.
std::vector<InboxMessageData> InboxHelper::ServerMessages() {
  std::vector<InboxMessageData> rows;
  for (const Message& message : StoredMessages()) {
    if (!IsListed(message)) continue;
    const std::optional<JsonValue> content = JsonValue::Parse(message.content());
    if (!content || !content->IsObject()) continue;
    // The handler holds its own copy of the message, because the list read here is gone by the
    // time of the click.
    const ButtonConfig view{
        .label = Localize("news_btn_view"),
        .on_click = [message](InboxMessageUI& row) { OpenMessage(message, row); }};
    rows.push_back({.icon = "inbox_report_icon",
                    .description = (*content)["description"].ToText().value_or(""),
                    .buttons = {view}});
  }
  return rows;
}

bool InboxHelper::IsServerMessage(const Message& message) {
  const JsonValue viewed = GameDataHelper::Get().GetGroupValue(kGroup, kViewed);
  return std::ranges::count(viewed.Items(), JsonValue(message.message_id())) == 0;
}

// The server knows some platforms by other names than their devices do.
bool InboxHelper::IsSupportPlatform(std::string_view platform) {
  const std::string& running = GetHost().device().platform_name;
  if (platform.empty() || platform == running) return true;
  if (platform == "iOS") return running.starts_with("IPhone");
  if (platform == "UWP") return running.starts_with("Metro") || running.starts_with("WSA");
  return platform == "Facebook" && running.starts_with("Windows");
}

// Without a maximum the minimum is not looked at either. From 1.2 to 1.5, version 1.2 passes and
// 1.5 does not. An empty minimum becomes the app's own version, so the lower test holds by itself.
// Once there is a maximum, a bound or an app version that cannot be parsed makes this false.
bool InboxHelper::IsSupportVersion(std::string_view min_version, std::string_view max_version) {
  if (max_version.empty()) return true;
  const std::optional<Version> app = Version::Parse(GetHost().device().app_version);
  const std::optional<Version> lowest = min_version.empty() ? app : Version::Parse(min_version);
  const std::optional<Version> limit = Version::Parse(max_version);
  return lowest && limit && app >= lowest && app < limit;
}

// Zero or less means no expiry. Otherwise the value is compared in UTC ticks, and the very tick of
// expiry already counts as expired.
bool InboxHelper::IsRunning(std::int64_t expired_time) {
  return expired_time <= 0 || expired_time > MySystemHelper::UtcNow().Ticks();
}

}  // namespace Quindle
