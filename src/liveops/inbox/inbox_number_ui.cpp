#include "engine/ui/text.h"
#include "framework/extensions/ui_extensions.h"
#include "liveops/inbox/inbox_helper.h"
#include "server/server_message_helper.h"

namespace Quindle {

// A badge with the number of server messages that wait in the inbox, hidden while there are none.
class InboxNumberUI final : public Component {
 public:
  void Bind(Fields& fields) override { fields("number_label", number_label); }

  void UpdateNumberUI() {
    const size_t waiting = InboxHelper::ServerMessages().size();
    UIExtensions::SetContent(number_label, std::to_string(waiting));
    node().SetActive(waiting > 0);
  }

 private:
  void OnCreated() override {
    UpdateNumberUI();
    ServerMessageHelper::Get().on_changed.Add(this, [this] { UpdateNumberUI(); });
  }

  Ref<Text> number_label;
};

REGISTER_COMPONENT(InboxNumberUI);

}  // namespace Quindle
