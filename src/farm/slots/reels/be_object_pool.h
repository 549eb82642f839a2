#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/engine.h"

namespace Tumbrelle {
using namespace Engine;

// Keeps copies of templates for reuse, since a spinning reel takes and drops a dozen symbols a
// second. There is one for the whole run. Only templates that were added before it started are
// pooled; copies of any other are made and destroyed each time.
class BEObjectPool final : public Component {
 public:
  static BEObjectPool& Instance();

  void AddPoolItem(const Asset<Template>& blueprint, int size);
  void CreatePool(const Asset<Template>& blueprint, int size);

  Ref<Node> Spawn(const Asset<Template>& blueprint, const Ref<Node>& parent = nullptr,
                  Vec3 position = Vec3(0), Vec3 rotation = Vec3(0));
  void Unspawn(const Ref<Node>& copy);

 private:
  struct Spawned {
    Ref<Node> copy;
    Asset<Template> blueprint;
  };

  void OnStart() override;
  Ref<Node> TakeSpare(const Asset<Template>& blueprint);
  void Shelve(const Spawned& item);

  std::map<Asset<Template>, int> pools;
  std::map<Asset<Template>, std::deque<Ref<Node>>> spares;
  std::vector<Spawned> spawned;
};

}  // namespace Tumbrelle
