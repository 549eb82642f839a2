/*
 * Passes text between the program and the desktop's clipboard.
 */
#include "platform/desktop/sdl_clipboard.h"

#include <memory>

#include <SDL.h>

namespace Platform {

std::string SdlClipboard::GetText() const {
  // SDL returns a copy that the caller must release with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SdlClipboard::SetText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace Platform
