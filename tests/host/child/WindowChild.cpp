// The window host with a small app that writes what it sees, one line
// each, to $PUDDLEMOOR_WINDOW_LOG: the program the window tests drive.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "platform/host/Host.h"

using namespace engine;

namespace {

const char* kTitle = "Window Check";

// Writes what the game sees, one line each, for the driving test to read.
class LoggingApp : public Application {
public:
    explicit LoggingApp(const std::string& path) : _out(path) {}
    bool applicationDidFinishLaunching() override {
        Director& director = Director::getInstance();
        if (!director.getOpenGLView()) director.setOpenGLView(GLView::create(kTitle));
        GLView* view = director.getOpenGLView();
        view->setDesignResolutionSize(426, 320, GLView::Policy::FIXED_HEIGHT);
        write("frame " + point(Vec2(view->getFrameSize().width, view->getFrameSize().height)));
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(200, 50, 50, 255)));
        TouchListener* listener = TouchListener::create();
        listener->onTouchBegan = [this](Touch* t) {
            write("began " + point(t->getLocation()));
            return true;
        };
        listener->onTouchEnded = [this](Touch* t) { write("ended " + point(t->getLocation())); };
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        write("background");
        Director::getInstance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        write("foreground");
        Director::getInstance().startAnimation();
    }
    void write(const std::string& line) { _out << line << std::endl; }

private:
    static std::string point(const Vec2& p) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f %.0f", p.x, p.y);
        return text;
    }
    std::ofstream _out;
};

}  // namespace

int main() {
    const char* log = std::getenv("PUDDLEMOOR_WINDOW_LOG");
    if (!log) return 2;
    LoggingApp app(log);
    std::vector<std::string> args = {"puddlemoor", "--size", "852x640", "--data-root", PUDDLEMOOR_BINARY_DIR};
    if (const char* dataDir = std::getenv("PUDDLEMOOR_WINDOW_DATA")) {
        args.push_back("--data-dir");
        args.push_back(dataDir);
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    int code = platform::runHost(int(argv.size()), argv.data(), app);
    app.write("exit " + std::to_string(code));
    // The system's GL and D-Bus libraries keep memory past exit, some in
    // libraries already unloaded, whose leaks no suppression can name.
    std::_Exit(code);
}
