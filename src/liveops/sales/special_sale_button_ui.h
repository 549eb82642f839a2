#pragma once

#include <string>
#include <vector>

#include "liveops/sales/sale_type_config.h"

namespace Quindle {

// The hub's way back to a sale of one type. It counts down to the end of the offer, and is hidden
// while there is none.
class SpecialSaleButtonUI final : public Component {
 public:
  void Bind(Fields& fields) override;

  // Looks again which offers are running.
  void StartSpecialSale();

 private:
  void OnCreated() override;

  std::string sale_type;
  std::vector<SaleGroupConfig> groups;
};

}  // namespace Quindle
