#pragma once

#include "engine/core/math.h"

namespace Engine {

class Node;

// Indexes a Vec2.
enum Axis { kHorizontal, kVertical };

// The room that something asks for along one axis.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  // its share of any room left over
};

// A component that knows how much room its node's content wants. Widths are settled before heights
// are asked for.
class LayoutSource {
 public:
  virtual LayoutSize Measure(Axis axis) const = 0;

 protected:
  ~LayoutSource() = default;
};

// Runs the layout groups and size fitters. Only those that were marked are run, at the end of the
// frame, so a frame in which nothing changed costs nothing.
class Layout {
 public:
  // The node's content changed. Children, sizes, texts and sprites report their own changes; call
  // this after setting a field of a group, a fitter or a layout element.
  static void MarkDirty(Node& node);

  // Lays out everything that was marked, now.
  static void Flush();
  // Lays out the node and all below it now, marked or not, even while it is inactive.
  static void RebuildNow(Node& node);

  // What the node's group, or else its graphic, asks for, as amended by its layout element.
  static LayoutSize Measure(const Node& node, Axis axis);
};

}  // namespace Engine
