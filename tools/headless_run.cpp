// Runs the engine without a window for a few seconds of frames: what ./play
// does until the desktop host is built.
#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/app/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/store/FileSystem.h"

using namespace engine;

int main(int, char** argv) {
    Director& director = Director::getInstance();
    director.setOpenGLView(GLView::createWithFrameSize("puddlemoor", Size(960, 640)));
    director.getOpenGLView()->setDesignResolutionSize(426, 320, GLView::Policy::FIXED_HEIGHT);
    // /proc/self/exe is Linux's link to the running program; argv[0] is tried only when the search
    // from there fails.
    if (!FileSystem::getInstance().findDataRoot("/proc/self/exe")) FileSystem::getInstance().findDataRoot(argv[0]);

    Scene* scene = Scene::create();
    LayerColor* layer = LayerColor::create(Color4B(40, 120, 200, 255));
    if (!scene || !layer) return 1;
    scene->addChild(layer);
    // The two moves cancel out, so the layer is back where it began after each one-second round
    // and does not drift.
    layer->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.5f, Vec2(0, 4)), MoveBy::create(0.5f, Vec2(0, -4))})));
    director.runWithScene(scene);

    NullRenderer renderer;
    director.setRenderer(&renderer);
    const int frames = 180;
    // Every frame is given the nominal interval instead of measured time, so the run does not
    // depend on the machine's speed.
    for (int i = 0; i < frames; ++i) director.drawFrame(director.getAnimationInterval());
    // The renderer lives on this stack frame, so the director must let go of it before main
    // returns.
    director.setRenderer(nullptr);
    const Size visible = director.getVisibleSize();
    std::printf("puddlemoor: no desktop host yet; ran the engine headless for %d frames (%.0f x %.0f points, %u quads)\n",
                frames, visible.width, visible.height, renderer.quads);
    // Comes last, after the visible size has been read for the report.
    director.reset();
    return 0;
}
