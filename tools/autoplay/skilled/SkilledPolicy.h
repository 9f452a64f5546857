#pragma once
#include "autoplay/policies/RandomPolicy.h"
namespace Vessa::Autoplay { using SkilledPolicy = RandomPolicy; }
