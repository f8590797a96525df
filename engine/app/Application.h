#pragma once
// The application base whose callbacks the host calls.

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(float seconds);
};

}  // namespace engine
