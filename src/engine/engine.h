// What nearly every component's source file needs. Drawing, text, UI and audio have their own
// headers.
#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/core/component_registry.h"
#include "engine/core/event.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/tweens/sequence.h"
