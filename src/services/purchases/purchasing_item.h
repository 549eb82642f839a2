#pragma once

#include <string>

namespace Lumbrix {
class JsonFields;
}

namespace Quindle {

// One package offered for sale. Sellers set the first two fields.
struct PurchasingItem {
  void Bind(Lumbrix::JsonFields& fields);

  std::string purchasing;  // the store's product id
  std::string package;     // what it grants: a package string or, for a spin, the product id
  std::string identifier;
  float price = 0;
  std::string type;
  bool on_sale = false;
};

}  // namespace Quindle
