#pragma once

#include <functional>
#include <string>

#include "framework/lumbrix.h"

namespace Quindle {

// Makes the scroll view on its node show any number of items of one height, with only as many rows
// as are in sight. A row that scrolls out of sight is filled anew for the item that comes in.
class RecyclingList final : public Component {
 public:
  void Bind(Fields& fields) override { fields("item", item)("row_height", row_height); }

  // Every row in sight is filled again before the next frame is drawn.
  void SetItemCount(int count);

  std::function<void(Node& row, int index)> fill_row;

 private:
  void OnUpdate() override;

  std::string item;  // the rows' template
  float row_height = 80;
  int item_count = 0;
  // The items that the rows hold now; none when they have to be filled again.
  int first_shown = 0;
  int shown_count = -1;
};

}  // namespace Quindle
