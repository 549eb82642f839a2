#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/singleton_class.h"

namespace Lumbrix {

// A pool of idle nodes that carry a `T`, by the template they were made from.
template <class T>
class ObjectsHelper : public SingletonClass<ObjectsHelper<T>> {
 public:
  // An idle one, activated again, or else a new one. Throws when the template is missing.
  Ref<T> CreateObject(const std::string& asset_path) {
    for (std::vector<Ref<T>>& idle = objects[asset_path]; !idle.empty();) {
      const Ref<T> pooled = idle.back();
      idle.pop_back();
      if (!pooled || pooled->node().IsDoomed()) continue;
      pooled->node().SetActive(true);
      return pooled;
    }
    const Ref<Node> node = Instantiate(LoaderHelper::GetAsset<Template>(asset_path));
    node->SetName(asset_path);
    return node->Get<T>();
  }

  // Deactivates it and keeps it for later.
  void DestroyObject(const Ref<T>& t) {
    std::vector<Ref<T>>& idle = objects[t->node().Name()];
    if (std::find(idle.begin(), idle.end(), t) == idle.end()) idle.push_back(t);
    t->node().SetParent(root);
    t->node().SetActive(false);
  }

  void ClearAll() { root->DestroyChildren(); }

 private:
  std::map<std::string, std::vector<Ref<T>>> objects;
  Ref<Node> root = Node::Create("ObjectsHelper/" + TypeName(typeid(T)));
};

}  // namespace Lumbrix
