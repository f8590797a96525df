#pragma once
// Picture names and sprite making shared by the hero's parts.

#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/ManagerHeroes.h"

class HeroPictures {
public:
    // The hero tables hold rows for heroes 0 to 3 only.
    static bool isKnownHero(HERO hero) { return int(hero) >= 0 && int(hero) <= 3; }
    // "hero_" + tag + suffix, e.g. "hero_g_face.png".
    static std::string name(HERO hero, const std::string& suffix);
    // A sprite of a sheet frame; a missing frame gives an empty sprite, so
    // the part stays usable without its art (the engine logs the name).
    static engine::Sprite* sprite(const std::string& frameName);
    // The same, added to `parent` at z-order `z`.
    static engine::Sprite* addSprite(engine::Node* parent, const std::string& frameName, int z);
    // A frame animation of the named frames, delay seconds each; null when
    // none of the frames exists.
    static engine::Animate* animate(const std::vector<std::string>& frameNames, float delay);
};
