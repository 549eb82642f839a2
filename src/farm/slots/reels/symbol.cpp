/*
 * Looks up a symbol's template by path and, if one is found, registers it with the shared pool
 * with a count of twenty.
 */
#include "farm/slots/reels/symbol.h"

#include "farm/slots/reels/be_object_pool.h"
#include "framework/helpers/loader_helper.h"

namespace Tumbrelle {

constexpr int kPoolSize = 20;

Symbol::Symbol(const std::string& path, std::vector<int> frequency)
    : blueprint(Lumbrix::LoaderHelper::GetAsset<Template>(path)), frequency(std::move(frequency)) {
  if (blueprint) BEObjectPool::Instance().AddPoolItem(blueprint, kPoolSize);
}

}  // namespace Tumbrelle
