/*
 * Ties each field to its JSON key; renaming a key loses that value from stored packages.
 */
#include "services/purchases/purchasing_item.h"

#include "framework/json/json_record.h"

namespace Quindle {

void PurchasingItem::Bind(Lumbrix::JsonFields& fields) {
  fields("purchasing", purchasing)("package", package)("identifier", identifier);
  fields("price", price)("type", type)("onSale", on_sale);
}

}  // namespace Quindle
