#pragma once

#include <string>

#include "framework/json/json_record.h"
#include "framework/lumbrix.h"

namespace Quindle {

// The base of a record whose text comes in several languages. The languages are named as the text
// key "language" names them: "英语" is English and "简体中文" is Simplified Chinese.
struct MultiLanguage {
  // A derived record calls this from its own Bind.
  void Bind(JsonFields& fields) { fields("multi_languages", multi_languages); }

  // The text in the player's language, else in English, else the first; empty when there is none.
  std::string multi_language() const;

  OrderedMap<std::string> multi_languages;
};

}  // namespace Quindle
