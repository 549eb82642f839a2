#pragma once

namespace Platform {

class AudioOutput;
class Clipboard;
class Clock;
class Fonts;
class Graphics;
class HttpClient;
class LinkOpener;
class Preferences;
class Random;
class Storage;
class Window;
struct Device;
struct Options;

// Everything the game needs of the machine it runs on. A port implements this and nothing else.
// Include the header of each service that you use.
class Host {
 public:
  Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host() = default;

  virtual const Options& options() const = 0;
  virtual const Device& device() const = 0;
  virtual Clock& clock() = 0;
  virtual Random& random() = 0;
  virtual Storage& storage() = 0;
  virtual Preferences& preferences() = 0;
  virtual HttpClient& http() = 0;
  virtual LinkOpener& links() = 0;
  virtual Clipboard& clipboard() = 0;
  virtual AudioOutput& audio() = 0;
  virtual Window& window() = 0;
  virtual Graphics& graphics() = 0;
  virtual Fonts& fonts() = 0;
};

}  // namespace Platform
