#pragma once
// Every kind of action at once, for callers that use many of them; a file
// that needs one kind includes that kind's header.

#include "engine/actions/ActionBase.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
