/*
 * Lends out copies of templates and takes them back. A pooled copy is either a spare, inactive
 * under the pool's node, or listed as spawned. OnStart builds the spares that AddPoolItem asked
 * for, Spawn takes the one at the front, and Unspawn puts it at the back.
 */
#include "farm/slots/reels/be_object_pool.h"

#include <algorithm>

namespace Tumbrelle {

BEObjectPool& BEObjectPool::Instance() {
  struct Held {
    Ref<BEObjectPool> pool;
  };
  Ref<BEObjectPool>& pool = PerWorld<Held>().pool;
  if (!pool) pool = Node::Create("ObjectPool")->Add<BEObjectPool>();
  return *pool;
}

void BEObjectPool::AddPoolItem(const Asset<Template>& blueprint, int size) {
  // A template added twice keeps its first size.
  pools.try_emplace(blueprint, size);
}

void BEObjectPool::OnStart() {
  for (const auto& [blueprint, size] : pools) CreatePool(blueprint, size);
}

void BEObjectPool::CreatePool(const Asset<Template>& blueprint, int size) {
  // The entry itself marks the template as pooled, even with a size of 0. A second call adds
  // nothing.
  if (!spares.try_emplace(blueprint).second) return;
  for (int i = 0; i < size; ++i) Shelve({Instantiate(blueprint, node()), blueprint});
}

Ref<Node> BEObjectPool::Spawn(const Asset<Template>& blueprint, const Ref<Node>& parent,
                              Vec3 position, Vec3 rotation) {
  Ref<Node> copy = TakeSpare(blueprint);
  // An exhausted pool grows: this copy joins the spares when it is given back.
  if (!copy) copy = Instantiate(blueprint);
  copy->SetParent(parent);
  copy->SetLocalPosition(position);
  copy->SetLocalRotation(rotation);
  copy->SetActive(true);
  // Copies that went with their screen are never given back.
  std::erase_if(spawned, [](const Spawned& item) { return !item.copy; });
  if (spares.contains(blueprint)) spawned.push_back({copy, blueprint});
  return copy;
}

void BEObjectPool::Unspawn(const Ref<Node>& copy) {
  if (!copy) return;
  const auto item =
      std::find_if(spawned.begin(), spawned.end(), [&](const auto& s) { return s.copy == copy; });
  // Not a pooled copy, or one already given back.
  if (item == spawned.end()) return copy->Destroy();
  // Must precede the erase, which invalidates the item.
  Shelve(*item);
  spawned.erase(item);
}

Ref<Node> BEObjectPool::TakeSpare(const Asset<Template>& blueprint) {
  const auto pool = spares.find(blueprint);
  Ref<Node> spare;
  // Skips spares whose node no longer exists.
  while (!spare && pool != spares.end() && !pool->second.empty()) {
    spare = pool->second.front();
    pool->second.pop_front();
  }
  return spare;
}

void BEObjectPool::Shelve(const Spawned& item) {
  item.copy->SetActive(false);
  item.copy->SetParent(node());
  spares[item.blueprint].push_back(item.copy);
}

}  // namespace Tumbrelle
