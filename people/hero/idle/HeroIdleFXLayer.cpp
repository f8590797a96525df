/*
 * Adds nothing to the base layer's setup and passes its result on.
 */
#include "people/hero/idle/HeroIdleFXLayer.h"

#include "framework/Singleton.h"

bool HeroIdleFXLayer::init() { return engine::Layer::init(); }
