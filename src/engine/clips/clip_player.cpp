/*
 * Plays the animations of a clip by posing the nodes it names. Play() leads to Begin, which looks
 * up the nodes at first use and shows the first pose; OnUpdate then moves the time on, raises the
 * events it passed, shows the new pose and ends the round when the length is reached. Poses are
 * differences from the rest that FindParts records, so nothing adds up from frame to frame.
 * Listeners may start or stop animations in the middle of this, which `begun` reveals by counting
 * each start and stop.
 */
#include "engine/clips/clip_player.h"

#include "engine/assets/fields.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_time.h"
#include "engine/core/misses.h"
#include "engine/draw/tint.h"
#include "engine/draw/visual.h"

namespace Engine {

REGISTER_COMPONENT(ClipPlayer);

void ReadField(const FieldValue& value, ClipPlayer::ClipField& out) {
  ReadField(value, out.asset);
  if (!out.asset || !value.context().strict) return;
  for (const Clip::Part& part : out.asset->parts) {
    if (!value.context().node->TryFind(part.path)) {
      throw AssetError(fmt::format("{} moves {}, which is not here", value.AsString(), part.path));
    }
  }
}

void ClipPlayer::Bind(Fields& fields) {
  fields("clip", clip)("autoplay", autoplay)("speed", speed)("blend", blend);
}

void ClipPlayer::Play(std::string_view name, std::optional<bool> loop, Action on_end) {
  queue.clear();
  Begin({std::string(name), loop, std::move(on_end)});
}

void ClipPlayer::Queue(std::string_view name, std::optional<bool> loop, Action on_end) {
  // With nothing playing there is no end to wait for, so the request starts at once.
  if (!playing) return Play(name, loop, std::move(on_end));
  queue.push_back({std::string(name), loop, std::move(on_end)});
}

void ClipPlayer::Stop() {
  queue.clear();
  playing = false;
  // Makes a RaiseEvents under way return false, so that OnUpdate shows no further pose. A Stop()
  // before the start also keeps OnStart from autoplaying.
  ++begun;
}

float ClipPlayer::Duration(std::string_view name) const {
  const Animation* animation = Find(name);
  return animation ? animation->length : 0;
}

std::vector<ClipPlayer::Swing> ClipPlayer::SwingsOf(const Node& part) const {
  // Between keys too, where an ease may overshoot them.
  constexpr int kSamplesARound = 32;
  // `current` has no name until something has begun, so the autoplay animation stands in for it.
  const Animation* animation = Find(playing || begun > 0 ? current.name : autoplay);
  if (!animation || !clip.asset) return {};
  const auto moved = std::ranges::find_if(clip.asset->parts, [&](const Clip::Part& candidate) {
    return node().TryFind(candidate.path).Get() == &part;
  });
  if (moved == clip.asset->parts.end()) return {};
  const auto index = static_cast<size_t>(moved - clip.asset->parts.begin());
  // `parts` is empty until the first known animation begins; the part is then at rest, which a
  // default pose describes.
  const Pose now = index < parts.size() ? parts[index].pose : Pose{};
  std::vector<float> times;
  for (int sample = 0; sample <= kSamplesARound; ++sample) {
    times.push_back(animation->length * static_cast<float>(sample) / kSamplesARound);
  }
  for (const Track& track : animation->tracks) {
    if (track.part != index) continue;
    // The even samples can miss a key: over 1 second they lie 0.03125 apart, so a peak at 0.3
    // falls between two of them.
    for (const Track::Key& key : track.keys) times.push_back(key.time);
  }
  std::vector<Swing> swings;
  for (const float time : times) {
    Pose pose;
    for (const Track& track : animation->tracks) {
      if (track.part == index) track.Apply(time, pose);
    }
    // Offsets are differences and scales are ratios: a part now at offset 5 and scale 2 that a
    // pose puts at 8 and 1 swings by 3 and 0.5.
    swings.push_back({pose.offset - now.offset, pose.scale / now.scale});
  }
  return swings;
}

void ClipPlayer::Rearrange(const Action& change) {
  using enum Channel;
  // Takes the animation's share off first, or it would become part of the new rest: a part resting
  // at 10 and shown at 15 would rest at 15 and next be shown at 20.
  for (size_t i = 0; i < parts.size(); ++i) {
    Part& part = parts[i];
    const Clip::Part& moved = clip.asset->parts[i];
    part.pose = {};
    if (!part.node) continue;
    if (moved.Uses(kX) || moved.Uses(kY)) part.node->SetAnchoredPosition(part.position);
    if (moved.Uses(kRotation) || moved.Uses(kTurn)) part.node->SetLocalRotation(part.rotation);
    if (moved.Uses(kScale) || moved.Uses(kScaleX) || moved.Uses(kScaleY)) {
      part.node->SetLocalScale(part.scale);
    }
  }
  Call(change);
  // Position, rotation and scale are recorded anew; the resting sprite and active state stay as
  // FindParts found them. The next ShowPose puts the animation back on top.
  for (Part& part : parts) {
    if (!part.node) continue;
    part.position = part.node->AnchoredPosition();
    part.rotation = part.node->LocalRotation();
    part.scale = part.node->LocalScale();
    part.blend_from = part.pose;
  }
}

const Animation* ClipPlayer::Find(std::string_view name) const {
  return clip.asset ? clip.asset->Find(name) : nullptr;
}

void ClipPlayer::OnStart() {
  // A Play() or Stop() from before the start wins over autoplay.
  if (!autoplay.empty() && begun == 0) Play(autoplay);
}

void ClipPlayer::Begin(Request request) {
  const Animation* animation = Find(request.name);
  if (!animation) RecordMiss("animation", node().Name() + "/" + request.name);
  // Compares with the old `current`, so this comes before the new request replaces it. The first
  // animation has no pose to blend from, and a restart of the same one jumps back without
  // blending.
  blend_left = parts.empty() || request.name == current.name ? 0 : blend;
  current = std::move(request);
  playing = true;
  time = 0;
  ++begun;
  // An unknown animation is left marked as playing, so that the next update ends it and runs its
  // callbacks.
  if (!animation) return;
  if (parts.empty()) FindParts();
  // Blends from the pose last shown, even if that was itself halfway through a blend.
  for (Part& part : parts) part.blend_from = part.pose;
  ShowPose(*animation);
}

void ClipPlayer::FindParts() {
  for (const Clip::Part& moved : clip.asset->parts) {
    const Ref<Node> found = node().Find(moved.path);
    if (!found) {
      // An empty entry holds the place of a missing node, since tracks and the clip's parts use
      // the same index.
      parts.emplace_back();
      continue;
    }
    const Ref<Visual> visual = found->Get<Visual>();
    parts.push_back({found, found->AnchoredPosition(), found->LocalRotation(), found->LocalScale(),
                     visual ? visual->GetSprite() : nullptr, found->IsActive()});
  }
}

void ClipPlayer::OnUpdate() {
  if (!playing) return;
  // An unknown animation ends at once, so that nobody waits for it for ever.
  const Animation nothing;
  const Animation* found = Find(current.name);
  const Animation& animation = found ? *found : nothing;

  // A negative speed counts as 0. The step also drives the blend, so at speed 2 a blend of 0.1
  // takes 0.05 seconds of game time.
  const float step = Time::Delta() * std::max(speed, 0.f);
  const float from = std::exchange(time, time + step);
  blend_left = std::max(blend_left - step, 0.f);
  if (!RaiseEvents(animation, from)) return;
  const bool ends = time >= animation.length;
  // The last pose is the one that stays, so it is shown in full even if the animation is shorter
  // than the blend.
  if (ends) blend_left = 0;
  if (found) ShowPose(animation);
  if (ends) EndRound(animation);
}

// False when a listener has started or stopped an animation.
bool ClipPlayer::RaiseEvents(const Animation& animation, float from) {
  const int run = begun;
  // Covers `from` up to but not including `time`, so an event exactly at `time` waits for the next
  // update and is raised once. At the end the rest is included: with length 1, a step from 0.95 to
  // 1.02 raises an event at 1.
  const auto end =
      time >= animation.length ? animation.events.end() : animation.events.lower_bound(time);
  for (auto event = animation.events.lower_bound(from); event != end && run == begun; ++event) {
    on_event.Invoke(event->second);
  }
  return run == begun;
}

void ClipPlayer::EndRound(const Animation& animation) {
  // Begin replaces `current`, so the name and the callback are taken first. Taking the callback
  // out also means that a looping animation runs it only at its first end.
  const std::string name = current.name;
  const Action on_end = std::exchange(current.on_end, nullptr);
  if (!queue.empty()) {
    Request next = std::move(queue.front());
    queue.pop_front();
    Begin(std::move(next));
  } else if (current.loop.value_or(animation.loop) && animation.length > 0) {
    // Carries the overshoot into the next round: 1.05 of length 1 goes on at 0.05, and the events
    // from 0 up to there are raised now.
    time = std::fmod(time, animation.length);
    if (RaiseEvents(animation, 0)) ShowPose(animation);
  } else if (!animation.next.empty()) {
    // The request has no `loop`, so the next animation's own setting decides whether it repeats.
    Begin({animation.next});
  } else {
    playing = false;
  }
  // Runs after the follower has begun, so that a Play() in the callback replaces the follower and
  // not the other way round.
  Call(on_end);
  on_complete.Invoke(name);
}

void ClipPlayer::ShowPose(const Animation& animation) {
  // Tracks multiply scale and tint into the pose, so each frame must start from a neutral one.
  for (Part& part : parts) part.pose = {};
  for (const Track& track : animation.tracks) track.Apply(time, parts[track.part].pose);
  for (size_t i = 0; i < parts.size(); ++i) {
    Part& part = parts[i];
    // With a blend of 0.1 and 0.025 left, the new pose weighs 0.75 and the old one 0.25.
    if (blend_left > 0) part.pose = Mix(part.blend_from, part.pose, 1 - blend_left / blend);
    if (part.node) Show(part, clip.asset->parts[i]);
  }
}

// Channels that the clip never uses stay the game's to change.
void ClipPlayer::Show(const Part& part, const Clip::Part& moved) {
  using enum Channel;
  Node& target = *part.node;
  const Pose& pose = part.pose;
  // Writes both axes, so a clip that uses only x also holds y at its rest.
  if (moved.Uses(kX) || moved.Uses(kY)) target.SetAnchoredPosition(part.position + pose.offset);
  if (moved.Uses(kRotation) || moved.Uses(kTurn)) {
    target.SetLocalRotation(part.rotation + pose.rotation);
  }
  if (moved.Uses(kScale) || moved.Uses(kScaleX) || moved.Uses(kScaleY)) {
    target.SetLocalScale(part.scale * Vec3(pose.scale, 1));
  }
  if (moved.Uses(kAlpha) || moved.Uses(kColor)) target.GetOrAdd<Tint>()->color = pose.tint;
  if (const Ref<Visual> visual = moved.Uses(kSprite) ? target.Get<Visual>() : nullptr) {
    // Before the first sprite key the pose has none, and the resting sprite shows.
    visual->SetSprite(pose.sprite ? pose.sprite : part.sprite);
  }
  if (moved.Uses(kActive)) target.SetActive(pose.active.value_or(part.active));
}

}  // namespace Engine
