#pragma once
// The headless test harness: the director without a window, scenes run frame
// by frame at a fixed dt, touches injected at design points.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

class Harness {
public:
    // Resets the director and with it every engine service (audio to a
    // fresh recorder), sets the frame size (pixels; none given: the design
    // size) and the game's design size as a fixed-height design resolution,
    // silences the log, seeds the random generator with 1, and points the
    // settings store at a fresh temporary file.
    explicit Harness(Size frameSize = Size(), float contentScaleFactor = 1.f);
    ~Harness();

    void runScene(Scene* scene);
    // Runs n frames of dt each.
    void step(int frames = 1, float dt = 1.f / 60.f);
    // Runs frames until the summed time reaches seconds.
    void advance(float seconds, float dt = 1.f / 60.f);

    // A touch delivered at the start of the next frame; these step one frame
    // each so the event is handled when they return.
    void press(const Vec2& point, int id = 0);
    void moveTo(const Vec2& point, int id = 0);
    void release(const Vec2& point, int id = 0);
    // The touch is cancelled (the window lost focus while it was down).
    void cancel(const Vec2& point, int id = 0);
    void tap(const Vec2& point, int id = 0);
    void drag(const Vec2& from, const Vec2& to, int steps = 5, int id = 0);

    Scene* scene() const;
    // Every node of the running tree, depth first in draw order.
    std::vector<Node*> allNodes() const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (Node* n : allNodes())
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }
    template <class T>
    T* find() const {
        auto all = findAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    // An indented text picture of the tree (type, position, size, visibility).
    std::string dumpTree() const;

    const std::string& settingsPath() const { return _settingsPath; }

private:
    std::string _settingsPath;
};

}  // namespace engine::testing
