/*
 * Turns a time into a loop number and eased progress, and runs the callbacks due on the way.
 * AdvanceTo plays and changes state; Pose shows a moment and leaves elapsed time and loop count
 * alone.
 */
#include "engine/tweens/timeline.h"

namespace Engine {

bool Timeline::IsStranded() const {
  if (IsEndless()) return true;
  if (!nested) return false;
  const auto outer = sequence.lock();
  return !outer || outer->IsOver() || outer->IsStranded();
}

void Timeline::AdvanceTo(double time) {
  if (IsOver()) return;
  playing = true;
  PlayTo(time);
  playing = false;
  // The flag is cleared first, then the rest is played now that the callback which asked for it
  // has returned.
  if (std::exchange(completion_wanted, false)) Complete();
}

void Timeline::Pose(double time) {
  const Moment moment = MomentAt(time);
  Show(Eased(moment), moment.loop);
}

void Timeline::Complete() {
  if (IsEndless()) {
    Kill();
  } else if (playing) {
    completion_wanted = true;  // asked for by one of its own callbacks
  } else {
    AdvanceTo(Duration());
  }
}

void Timeline::Rearm() {
  elapsed = 0;
  current_loop = 0;
  started = finished = false;
}

Timeline::Moment Timeline::MomentAt(double time) const {
  // The end belongs to the last loop at fraction 1, not to a further loop at 0.
  if (!IsEndless() && time + kTolerance >= Duration()) return {settings.loops - 1, 1};
  // Keeps a zero length out of the division below.
  if (Length() <= 0) return {0, time + kTolerance >= settings.delay ? 1. : 0.};
  // With delay 1, length 2 and 3 loops, time 4 gives 1.5: loop 1, halfway.
  const double loops = std::max(time - settings.delay, 0.0) / Length();
  const int whole = static_cast<int>(loops);
  return {whole, loops - whole};
}

float Timeline::Eased(Moment moment) const {
  const double along = RunsBackwards(moment.loop) ? 1 - moment.fraction : moment.fraction;
  return Evaluate(settings.ease, static_cast<float>(along));
}

void Timeline::PlayTo(double time) {
  elapsed = time;
  if (time + kTolerance < settings.delay) return;
  if (!std::exchange(started, true)) settings.on_start.Invoke();

  const Moment moment = MomentAt(time);
  // Loops that a long frame skips are each played to their end, so on_loop runs for every one. Any
  // callback may kill the timeline, hence the repeated checks.
  while (!killed && current_loop < moment.loop) {
    Play(Eased({current_loop, 1}), current_loop);
    if (!killed) settings.on_loop.Invoke();
    ++current_loop;
    // A yoyo loop that runs back starts from where the last one ended, so nothing is reset for it.
    if (!killed && !RunsBackwards(current_loop)) BeginNextLoop();
  }
  if (!killed) Play(Eased(moment), moment.loop);
  if (!killed && !settings.on_update.Empty() && !LostTarget()) settings.on_update.Invoke();

  if (killed || IsEndless() || time + kTolerance < Duration()) return;
  // Set before the callbacks, so that they already find the tween over. The last loop's on_loop
  // runs here because the loop above stops short of it.
  finished = true;
  settings.on_loop.Invoke();
  settings.on_complete.Invoke();
}

}  // namespace Engine
