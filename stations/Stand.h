#pragma once
// A station's stand: the product an order is built on, of class P. A grab
// hides it and hands out its copy, a cancelled drag shows it again, and a
// served or binned one gives way to a fresh one. The station is its only
// owner: the old product leaves the tree when a fresh one takes its place.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

template <class P>
class Stand {
public:
    // Null until the first put().
    P* product() const { return current; }
    // Null without a product.
    P* grab() {
        if (!current) return nullptr;
        current->setVisible(false);
        return current->getMyCopy();
    }
    void giveBack() { show(true); }
    void show(bool shown) {
        if (current) current->setVisible(shown);
    }
    // fresh on the station at spot and z in the old one's place; false (the
    // old one stays) for a null fresh.
    bool put(engine::Node* station, P* fresh, const engine::Vec2& spot, int z) {
        if (!fresh) return false;
        if (current) current->removeFromParent();
        current = fresh;
        current->setPosition(spot);
        station->addChild(current, z);
        return true;
    }

private:
    P* current = nullptr;
};
