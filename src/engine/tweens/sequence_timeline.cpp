/*
 * Plays child timelines along a common time axis. Insert keeps the entries sorted by start, and
 * Play walks from one start or end to the next, advancing the parts with callbacks, while Show
 * only poses them. `position` is how far the current loop has been played.
 */
#include "engine/tweens/sequence_timeline.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Engine {

void SequenceTimeline::Append(std::shared_ptr<Timeline> part) {
  // Join uses this start again: after appending 1 second and joining 2, both start at 0 and the
  // next Append starts at 2.
  last_appended = length;
  Join(std::move(part));
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> part) {
  if (!part || part->IsOver()) return;
  // Both checks come before the part is changed, so a refused part stays as it was.
  if (part->nested || part.get() == this) throw std::logic_error("a tween fits one sequence only");
  if (part->IsEndless()) throw std::logic_error("an endless tween cannot be part of a sequence");
  part->nested = true;
  part->sequence = weak_from_this();
  if (IsKilled()) return part->Kill();
  const double start = std::max(time, 0.0);
  // The part's duration is read once here, so its delay and loops must be set before it is
  // inserted.
  const double end = start + part->Duration();
  length = std::max(length, end);
  // Goes behind entries with the same start, so parts of one moment play in the order they were
  // added. Play, Show and NextBoundary rely on this sorting.
  const auto place = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
    return entry.start > start + kTolerance;
  });
  entries.insert(place, {start, end, std::move(part)});
}

void SequenceTimeline::Kill() {
  Timeline::Kill();
  for (const Entry& entry : entries) entry.part->Kill();
}

void SequenceTimeline::Rearm() {
  Timeline::Rearm();
  // Before 0, so that a start at 0 still counts as a boundary ahead.
  position = -1;
  for (const Entry& entry : entries) entry.part->Rearm();
}

void SequenceTimeline::Release(const TweenId& target) {
  for (const Entry& entry : entries) entry.part->Release(target);
}

bool SequenceTimeline::HasTarget() const {
  return Timeline::HasTarget() ||
         std::any_of(entries.begin(), entries.end(),
                     [](const Entry& entry) { return entry.part->HasTarget(); });
}

bool SequenceTimeline::LostTarget() const {
  if (Timeline::LostTarget()) return true;
  bool lost_one = false;
  for (const Entry& entry : entries) {
    // Parts without a target, such as pauses, have no say: the sequence is lost once all the parts
    // that have one lost it, and not if none ever had one.
    if (!entry.part->HasTarget()) continue;
    if (!entry.part->LostTarget()) return false;
    lost_one = true;
  }
  return lost_one;
}

void SequenceTimeline::Play(float progress, int loop) {
  // On the way back the parts are only posed, so their callbacks do not run.
  if (RunsBackwards(loop)) return Show(progress, loop);
  // Stops at every start and end on the way, so that a long frame changes no order of events.
  const double goal = Clamp01(progress) * length;
  // With parts at 0 to 1 and 1 to 2, a first frame to 1.5 stops at 0, 1 and 1.5; at 1 the first
  // part completes before the second starts.
  do {
    const double boundary = NextBoundary();
    position = boundary < goal + kTolerance ? boundary : goal;
    // Goes by index and reads the size anew, because a callback may insert an entry and invalidate
    // iterators.
    for (size_t i = 0; i < entries.size() && entries[i].start <= position + kTolerance; ++i) {
      const Entry& entry = entries[i];
      entry.part->AdvanceTo(position - entry.start);
    }
  } while (position < goal && !IsKilled());
}

void SequenceTimeline::Show(float progress, int /*loop*/) {
  // Parts that lie ahead go back to their start, last first; the others then have the last word.
  const double time = Clamp01(progress) * length;
  for (auto entry = entries.rbegin(); entry != entries.rend() && entry->start > time; ++entry) {
    entry->part->Pose(0);
  }
  for (const Entry& entry : entries) {
    if (entry.start <= time) entry.part->Pose(time - entry.start);
  }
}

void SequenceTimeline::BeginNextLoop() {
  // Poses the parts at their start before they are rearmed to run, callbacks included, once more.
  Show(0, 0);
  position = -1;
  for (const Entry& entry : entries) entry.part->Rearm();
}

double SequenceTimeline::NextBoundary() const {
  double next = std::numeric_limits<double>::infinity();
  for (const Entry& entry : entries) {
    // Later entries start no earlier, so none of them can have a nearer boundary. With nothing
    // ahead the result is infinity, and Play goes straight to its goal.
    if (entry.start > position + kTolerance) return std::min(next, entry.start);
    if (entry.end > position + kTolerance) next = std::min(next, entry.end);
  }
  return next;
}

}  // namespace Engine
