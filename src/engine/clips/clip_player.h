#pragma once

#include <deque>
#include <string>

#include "engine/clips/clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Engine {

// Brings a figure to life: plays the animations of a clip on the nodes below its own, be they
// sprites or UI images. It runs on game time, and stands still while inactive. An animation that
// ends holds its last pose.
class ClipPlayer final : public Component {
 public:
  // A clip as a template names it. Packing checks that the figure has every part the clip moves.
  struct ClipField {
    std::shared_ptr<const Clip> asset;
  };

  void Bind(Fields& fields) override;

  // Starts at once and forgets the queue. Without `loop`, the clip says whether it repeats. An
  // unknown name is a recorded miss. `on_end` runs at the first end, unless interrupted before.
  void Play(std::string_view name, std::optional<bool> loop = std::nullopt, Action on_end = {});
  // Plays after those before it; a looping animation gives way at its next end.
  void Queue(std::string_view name, std::optional<bool> loop = std::nullopt, Action on_end = {});
  // Freezes the figure as it is.
  void Stop();

  // Where the animation that plays, or the one to autoplay, moves and scales a part over one
  // round, against how it stands now: at each key and between them. Empty for a part that it
  // leaves alone.
  struct Swing {
    Vec2 offset{0};
    Vec2 scale{1};
  };
  std::vector<Swing> SwingsOf(const Node& part) const;
  // Lets the game move or scale parts that the clip moves too, which it would otherwise undo: shows
  // them at rest, runs `change`, and takes how they stand then as their rest.
  void Rearrange(const Action& change);

  bool IsPlaying() const { return playing; }
  // The animation that is playing or was played last.
  const std::string& Current() const { return current.name; }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // At speed 1; 0 for an unknown name.
  float Duration(std::string_view name) const;

  float speed = 1;
  Event<const std::string&> on_event;     // with the event's name
  Event<const std::string&> on_complete;  // with the animation's name, at the end of every round

 private:
  struct Request {
    std::string name;
    std::optional<bool> loop;
    Action on_end;
  };

  // A node that the clip moves, and how it stood before the first animation.
  struct Part {
    Ref<Node> node;
    Vec2 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    SpriteRef sprite;
    bool active = true;
    Pose pose;
    Pose blend_from;
  };

  void OnStart() override;
  void OnUpdate() override;

  const Animation* Find(std::string_view name) const;
  void Begin(Request request);
  void FindParts();
  bool RaiseEvents(const Animation& animation, float from);
  void EndRound(const Animation& animation);
  void ShowPose(const Animation& animation);
  static void Show(const Part& part, const Clip::Part& moved);

  ClipField clip;
  std::string autoplay;
  float blend = 0.1f;  // seconds over which one animation melts into the next

  std::vector<Part> parts;
  Request current;
  std::deque<Request> queue;
  bool playing = false;
  float time = 0;
  float blend_left = 0;
  int begun = 0;  // tells whether a callback has started something else
};

class FieldValue;
void ReadField(const FieldValue& value, ClipPlayer::ClipField& out);

}  // namespace Engine
