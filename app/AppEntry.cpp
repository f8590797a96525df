// Placeholder application until the game's own one replaces this file.
#include "app/AppEntry.h"

#include <new>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/store/FileSystem.h"

namespace {

class PlaceholderApplication : public engine::Application {
public:
    void initGLContextAttrs() override {
        engine::GLView::setContextAttributes(engine::GLView::ContextAttributes{});
    }
    bool applicationDidFinishLaunching() override {
        engine::Director& director = engine::Director::getInstance();
        if (!director.getOpenGLView()) director.setOpenGLView(engine::GLView::create("Puddlemoor"));
        director.getOpenGLView()->setDesignResolutionSize(426, 320, engine::GLView::Policy::FIXED_HEIGHT);
        engine::FileSystem::getInstance().setSearchPaths({"Resources"});
        engine::Scene* scene = engine::Scene::create();
        if (!scene) return false;
        engine::Size visible = director.getVisibleSize();
        if (auto* layer = engine::LayerColor::create(engine::Color4B(64, 150, 200, 255), visible.width, visible.height))
            scene->addChild(layer);
        if (auto* label = engine::Label::createWithBMFont("default_comic.fnt", "Puddlemoor")) {
            label->setPosition(visible.width / 2, visible.height / 2);
            scene->addChild(label);
        }
        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::getInstance().stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance().startAnimation(); }
};

}  // namespace

engine::Application* createGameApplication() { return new (std::nothrow) PlaceholderApplication(); }
