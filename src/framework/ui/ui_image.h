#pragma once

#include <string>

#include "framework/lumbrix.h"

namespace Lumbrix {

// Gives the image on its node the picture that a path names.
class UIImage final : public Component {
 public:
  void Bind(Fields& fields) override { fields("image_path", image_path); }

  // An empty path leaves the image as it is.
  void UpdateImage();

  std::string image_path;

 private:
  void OnCreated() override { UpdateImage(); }
};

}  // namespace Lumbrix
