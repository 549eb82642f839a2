/*
 * Queues the roots of changed layouts and arranges each from the top down, first for width and
 * then for height. MarkDirty climbs to the outermost group concerned, so changes to several nodes
 * of one layout cost a single rebuild. Flush works through the queue in rounds, because arranging
 * one root can mark another. The queue is kept per world.
 */
#include "engine/ui/layout.h"

#include "engine/core/world.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace Engine {
namespace {

// One layout can resize the root of another. Those that never agree go on in the next frame.
constexpr int kMostRounds = 8;

// `rebuilding` is the root being arranged now. Sizes set by its own pass report changes, and
// without this they would queue it again each time.
struct LayoutQueue {
  std::vector<Ref<Node>> roots;
  Ref<Node> rebuilding;
};

bool Arranges(const Node& node) {
  return FirstEnabled<LayoutGroup>(node) || FirstEnabled<ContentSizeFitter>(node);
}

// The outermost of the groups that directly hold each other and the node.
Node& RootOf(Node& node) {
  const Ref<Node> parent = node.Parent();
  return parent && FirstEnabled<LayoutGroup>(*parent) ? RootOf(*parent) : node;
}

// The fitter goes first, since the group divides up the size that it sets. The descent stops at a
// node without a group; groups further down have roots of their own.
void Arrange(Node& node, Axis axis) {
  if (auto* fitter = FirstEnabled<ContentSizeFitter>(node)) fitter->Fit(axis);
  auto* group = FirstEnabled<LayoutGroup>(node);
  if (!group) return;
  group->Arrange(axis);
  for (const Ref<Node>& child : node.Children()) {
    if (child->IsActive()) Arrange(*child, axis);
  }
}

void Rebuild(Node& root) {
  auto& queue = PerWorld<LayoutQueue>();
  // The previous value is put back at the end, so a rebuild started inside another leaves the
  // outer one's mark intact.
  const Ref<Node> outer = std::exchange(queue.rebuilding, root);
  Arrange(root, kHorizontal);
  Arrange(root, kVertical);
  queue.rebuilding = outer;
}

// Takes in inactive children too.
void MarkAll(Node& node) {
  if (Arranges(node)) Layout::MarkDirty(node);
  for (const auto& child : node.ChildList()) MarkAll(*child);
}

}  // namespace

void Layout::MarkDirty(Node& node) {
  Node& root = RootOf(node);
  if (!Arranges(root)) return;
  auto& [roots, rebuilding] = PerWorld<LayoutQueue>();
  if (rebuilding == &root || std::find(roots.begin(), roots.end(), &root) != roots.end()) return;
  roots.emplace_back(root);
}

void Layout::Flush() {
  auto& roots = PerWorld<LayoutQueue>().roots;
  for (int round = 0; round < kMostRounds && !roots.empty(); ++round) {
    // Takes the whole batch out first, so that marks made while rebuilding land in an empty queue
    // for the next round and do not disturb this loop.
    for (const Ref<Node>& root : std::exchange(roots, {})) {
      // A node may have gone since it was marked.
      if (root && !root->IsDoomed()) Rebuild(*root);
    }
  }
}

void Layout::RebuildNow(Node& node) {
  // Needed besides MarkAll for a node that arranges nothing itself but sits in its parent's group.
  // Flush also lays out whatever else was waiting.
  MarkDirty(node);
  MarkAll(node);
  Flush();
}

LayoutSize Layout::Measure(const Node& node, Axis axis) {
  // A group is looked for first, so on a node with both a group and an image the children decide,
  // not the sprite. With no source at all the size starts from zeros.
  const LayoutSource* source = FirstEnabled<LayoutGroup>(node);
  if (!source) source = FirstEnabled<LayoutSource>(node);
  const LayoutSize size = source ? source->Measure(axis) : LayoutSize{};
  const auto* element = FirstEnabled<LayoutElement>(node);
  return element ? element->Amend(size, axis) : size;
}

}  // namespace Engine
