#pragma once
// Pictures and badge bounces shared by the stations and their equipment.

#include <initializer_list>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// A sprite of a sheet frame added to parent at z. A missing frame gives an
// empty sprite (nothing drawn, nothing to touch) so callers never hold null.
engine::Sprite* addStationPicture(engine::Node* parent, const std::string& frameName, int zOrder);

// One bounce of a badge group: `flipped` carries the calls that close and
// reopen taps, the others only scale with it; plays the click. Returns false
// (no bounce, no sound) while a bounce runs. tapEnabled is closed before the
// actions start, so two taps in one frame bounce once even off-stage.
bool bounceBadges(engine::Node* flipped, std::initializer_list<engine::Node*> others, bool& tapEnabled);
