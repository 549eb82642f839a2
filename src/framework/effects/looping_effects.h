#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {

// Decorations that move by themselves for as long as their node exists. Durations are of one leg.

// Squashes and stretches.
class Breathe final : public Component {
 public:
  void Bind(Fields& fields) override { fields("scale", scale)("duration", duration); }

 private:
  void OnCreated() override;

  float scale = 1;
  float duration = 0.5f;
};

// Swells by the factor `fudu` and shrinks back.
class Breathe2 final : public Component {
 public:
  void Bind(Fields& fields) override { fields("scale", scale)("duration", duration)("fudu", fudu); }

 private:
  void OnCreated() override;

  float scale = 1;
  float duration = 0.5f;
  float fudu = 1.03f;
};

// Bobs up and down.
class FloatEffect final : public Component {
 public:
  void Bind(Fields& fields) override {
    fields("local_position_y", local_position_y)("duration", duration);
  }

 private:
  void OnStart() override;

  float local_position_y = 10;  // how far it rises
  float duration = 0.5f;
};

// Glides from one place to another once a second, its sprites fading in and out on the way.
class LoopMoveEffect final : public Component {
 public:
  void Bind(Fields& fields) override {
    fields("start_position", start_position)("end_position", end_position);
  }

 private:
  void OnCreated() override;

  Vec2 start_position{0};
  Vec2 end_position{0};
};

// Turns clockwise.
class Rotate final : public Component {
 public:
  void Bind(Fields& fields) override { fields("speed", speed); }

  float speed = 200;  // degrees a second

 private:
  void OnUpdate() override;
};

}  // namespace Lumbrix
