/*
 * Objects start with a count of one, and autorelease hands that reference to the pool, so whoever
 * wants the object after the next drain must retain it.
 */
#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { ++_referenceCount; }

void Ref::release() {
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    if (object) _objects.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may autorelease more objects; those wait for the next drain.
    std::vector<Ref*> objects;
    // The swap also keeps the loop valid, since a release can append to _objects.
    objects.swap(_objects);
    for (Ref* object : objects) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
