#include "people/hero/idle/HeroIdleFXLayer.h"

#include "framework/Singleton.h"

HeroIdleFXLayer* HeroIdleFXLayer::_instance = nullptr;

HeroIdleFXLayer* HeroIdleFXLayer::getInstance() {
    return makeSingleton(_instance);
}

HeroIdleFXLayer::~HeroIdleFXLayer() {
    if (_instance == this) _instance = nullptr;
}

bool HeroIdleFXLayer::init() { return engine::Layer::init(); }
