// Writing to the player's inbox, and looking at what the settings and the debug panel change.

#include "data/game_data_helper.h"
#include "framework/audio/audio_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "platform/clipboard.h"
#include "proto/message.pb.h"
#include "server/server_message_helper.h"
#include "services/notifications/notification_helper.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Quindle;

void Mail(Driver& driver, Arguments& arguments) {
  const std::string tag = arguments.Word();
  // Empty means no answer yet, false means refused. The callback holds a share of its own, because
  // an answer may come after RunWhile has thrown and this function is gone; a reference to a local
  // would dangle then.
  const auto answer = std::make_shared<std::optional<bool>>();
  ServerMessageHelper::Send(GameDataHelper::Get().GetPlayerId(), "", arguments.Text(), tag,
                            [answer](bool sent) { *answer = sent; });
  // A text that is not empty keeps RunWhile going and names what it waits for; the empty one ends
  // it. After that the optional is sure to be filled.
  driver.RunWhile([&] { return *answer ? "" : "the server has not answered"; });
  if (!**answer) throw Failure("the server did not take it");
}
DRIVE_COMMAND(Mail, "mail", "TAG CONTENT: leaves a message for the player on the server");

void ExpectSent(Driver& driver, Arguments& arguments) {
  // The callback sets an empty array before it looks at the messages, so a player who has sent
  // nothing still counts as an answer. Only messages addressed to "Admin" are kept.
  const auto contents = std::make_shared<std::optional<Json>>();
  ServerMessageHelper::ListSendMessage("", "0", [contents](const auto& reply) {
    *contents = Json::array();
    for (const auto& message : ServerMessageHelper::MessagesOf(reply)) {
      if (message.receiver_id() == "Admin") (*contents)->push_back(ParseJson(message.content()));
    }
  });
  driver.RunWhile([&] { return *contents ? "" : "the server has not answered"; });
  // The whole list is compared, order included: [1, 2] does not match [2, 1]. The failure shows
  // what the server has.
  if (**contents != arguments.Json()) throw Failure("it has " + (*contents)->dump());
}
DRIVE_COMMAND(ExpectSent, "expect-sent",
              "JSON: fails unless that is the list of what support has got from the player");

Json Switches(Driver&) {
  // The game keeps mute flags, so sound and music are turned round here: true means it can be
  // heard.
  return {{"sound", !AudioHelper::GetSound().IsMuteVolume()},
          {"music", !AudioHelper::GetMusic().IsMuteVolume()},
          {"reminders", NotificationHelper::IsNotificationable()}};
}
DRIVE_STATE(Switches, "switches");

Json ClipboardText(Driver& driver) { return driver.host().clipboard().GetText(); }
DRIVE_STATE(ClipboardText, "clipboard");

Json GameClock(Driver&) {
  // The time is read once, so that day, hour and minute belong together. Separate readings around
  // midnight could pair the old day with hour 0.
  const DateTime now = MySystemHelper::Now();
  return {
      {"day", now.Day()}, {"hour", now.Hour()}, {"minute", now.Minute()}, {"scale", Time::Scale()}};
}
DRIVE_STATE(GameClock, "clock");

}  // namespace
}  // namespace Drive
