#pragma once

#include <string>

namespace Backend {

struct Context;

// A message to be delivered. The inbox expects the content to be a JSON object.
struct Letter {
  std::string sender_id = "Admin";
  std::string sender_name = "Support";
  std::string receiver_id;
  std::string receiver_name;
  std::string content;
  std::string tag;
};

// Puts the letter into its receiver's inbox.
void Post(Context& context, const Letter& letter);

}  // namespace Backend
