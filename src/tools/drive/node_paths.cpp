/*
 * Resolves slash-separated paths to active nodes by a depth-first walk that backtracks: when one
 * matching child leads nowhere, its next sibling is tried.
 */
#include "tools/drive/node_paths.h"

#include "engine/core/scene_tree.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

Ref<Node> Search(Node& from, std::string_view path) {
  if (path.empty() || path == ".") return from;
  const std::string_view step = path.substr(0, path.find('/'));
  // The bound keeps substr in range on the last step: "a/b" leaves "b", and "b" leaves "", which
  // the matching child itself answers.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  const bool any_depth = step == "**";
  // At first "**" stands for no step, so a direct child wins over a deeper one; below, the whole
  // path goes down into each child.
  if (Ref<Node> found = any_depth ? Search(from, rest) : nullptr) return found;

  std::map<std::string_view, int> namesakes;
  for (const auto& child : from.ChildList()) {
    if (!child->IsActive()) continue;
    const std::string& name = child->Name();
    const std::string numbered = fmt::format("{}[{}]", name, namesakes[name]++);
    if (!any_depth && step != name && step != numbered) continue;
    if (Ref<Node> found = Search(*child, any_depth ? path : rest)) return found;
  }
  return nullptr;
}

}  // namespace

Ref<Node> TryFindNode(std::string_view path) {
  return path.starts_with('/') ? Search(RootNode(), path.substr(1)) : Search(TopScreen(), path);
}

Node& FindNode(std::string_view path) {
  if (const Ref<Node> node = TryFindNode(path)) return *node;
  throw Failure(fmt::format("there is no active node {} (the top screen is \"{}\")", path,
                            TopScreen().Name()));
}

Vec2 CenterOf(const Node& node) { return node.LocalToWorld(node.LocalRect().Center()); }

}  // namespace Drive
