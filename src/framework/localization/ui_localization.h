#pragma once

#include <string>

#include "framework/lumbrix.h"

namespace Lumbrix {

// The base of a component that puts a text of the tables on a widget. It does so when it is
// created; after a change of language someone has to call Refresh.
class UILocalization : public Component {
 public:
  void Bind(Fields& fields) override { fields("path", path)("key", key); }

  virtual void Refresh() {}
  // Shows another text.
  void SetKey(std::string value);

 protected:
  void OnCreated() override { Refresh(); }
  std::string LocalizedText() const;

 private:
  std::string path;  // the region; empty for the game's own
  std::string key;
};

}  // namespace Lumbrix
