#include "people/hero/idle/HeroIdleFXLayer.h"

#include <new>

HeroIdleFXLayer* HeroIdleFXLayer::_instance = nullptr;

HeroIdleFXLayer* HeroIdleFXLayer::getInstance() {
    if (_instance) return _instance;
    _instance = new (std::nothrow) HeroIdleFXLayer();
    if (!_instance) return nullptr;
    if (!_instance->init()) {
        delete _instance;
        _instance = nullptr;
        return nullptr;
    }
    _instance->autorelease();
    return _instance;
}

HeroIdleFXLayer::~HeroIdleFXLayer() {
    if (_instance == this) _instance = nullptr;
}

bool HeroIdleFXLayer::init() { return engine::Layer::init(); }
