#pragma once

// Everything that game code uses of the engine, but for XML reading and the runtime itself.

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/Particles.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/system/Preferences.h"
#include "engine/system/System.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Layout.h"
