// Where a node is: its transform and its rectangle.

#include "engine/core/node.h"

namespace Engine {

// What gets stored is the distance from the anchor point, in the same `offset` that
// SetAnchoredPosition writes directly; z passes through unchanged, since the anchor point has
// none.
void Node::SetLocalPosition(Point position) {
  offset = Vec3(position) - Vec3(AnchorPoint(), 0);
  MarkMoved();
}

void Node::SetLocalRotation(Vec3 euler) {
  rotation = WrapAngles(euler);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
  scale = value;
  MarkMoved();
}

void Node::SetWorldPosition(Point position) {
  SetLocalPosition(parent ? parent->WorldToLocal(position) : Vec3(position));
}

Vec3 Node::WorldRotation() const { return EulerAngles(WorldOrientation()); }

void Node::SetWorldRotation(Vec3 euler) {
  const glm::mat3 above = parent ? parent->WorldOrientation() : glm::mat3(1);
  // Solves above * own = wanted for the node's own turn; a rotation's transpose is its inverse.
  // Under an unturned parent the angles skip the trip through a matrix and keep their values.
  SetLocalRotation(
      above == glm::mat3(1) ? euler : EulerAngles(glm::transpose(above) * RotationMatrix(euler)));
}

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

Vec3 Node::LocalToWorld(Point point) const { return WorldMatrix() * glm::vec4(Vec3(point), 1); }

Vec3 Node::WorldToLocal(Point point) const {
  // Undone level by level, because a matrix with a zero scale in it has no inverse.
  const Vec3 in_parent = parent ? parent->WorldToLocal(point) : Vec3(point);
  const Vec3 unturned = glm::transpose(RotationMatrix(rotation)) * (in_parent - LocalPosition());
  // Dividing by a zero scale gives infinity or NaN, so the mix picks 0 on that axis instead.
  return glm::mix(unturned / scale, Vec3(0), glm::equal(scale, Vec3(0)));
}

bool Node::FacesAway() const {
  // Compares the two halves of the 2D determinant: a scale of (-1, 1) gives -1 < 0 and is
  // mirrored, while (-1, -1) gives 1 and is only turned.
  const Mat4& matrix = WorldMatrix();
  return matrix[0][0] * matrix[1][1] < matrix[1][0] * matrix[0][1];
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchor_min = min;
  anchor_max = max;
  RefreshRect();
}

void Node::SetPivot(Vec2 value) {
  if (std::exchange(pivot, value) != value) MarkMoved();
}

void Node::SetAnchoredPosition(Vec2 position) {
  offset = Vec3(position, offset.z);
  MarkMoved();
}

void Node::SetSizeDelta(Vec2 value) {
  if (std::exchange(size_delta, value) != value) RefreshRect();
}

void Node::SetSize(Vec2 value) {
  // The inverse of the sum in RefreshRect: under a parent 200 wide, with anchors 0 and 1, a width
  // of 150 stores -50.
  SetSizeDelta(parent ? value - parent->size * (anchor_max - anchor_min) : value);
}

Vec2 Node::AnchorPoint() const {
  if (!parent) return Vec2(0);
  return parent->size * (anchor_min + (anchor_max - anchor_min) * pivot - parent->pivot);
}

// Leaves scale out, so that the result stays a pure rotation and its transpose can serve as its
// inverse.
glm::mat3 Node::WorldOrientation() const {
  const glm::mat3 own = RotationMatrix(rotation);
  return parent ? parent->WorldOrientation() * own : own;
}

void Node::RefreshRect() {
  // Comes before the size check because new anchors can move a node without resizing it.
  MarkMoved();
  const Vec2 new_size = size_delta + (parent ? parent->size * (anchor_max - anchor_min) : Vec2(0));
  if (std::exchange(size, new_size) == new_size) return;
  // By index: a hook below may change the list.
  for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshRect();
  Notify(&Component::OnResized);
  if (parent) parent->Notify(&Component::OnChildResized);
}

void Node::MarkMoved() {
  // Everything below a stale node is stale already.
  if (std::exchange(matrix_stale, true)) return;
  for (const auto& child : children) child->MarkMoved();
}

void Node::UpdateWorldMatrix() const {
  const glm::mat3 turn = RotationMatrix(rotation);
  // Scaling the columns of the turn applies scale first, then rotation, then position;
  // WorldToLocal undoes them in the opposite order.
  const Mat4 local(glm::vec4(turn[0] * scale.x, 0), glm::vec4(turn[1] * scale.y, 0),
                   glm::vec4(turn[2] * scale.z, 0), glm::vec4(LocalPosition(), 1));
  world_matrix = parent ? parent->WorldMatrix() * local : local;
  matrix_stale = false;
}

}  // namespace Engine
