/*
 * Drives the Director without a window, so that a test can run scenes frame by frame and send
 * touches. The constructor brings process-wide state (director, log, random generator, settings
 * path) to a known start, and the destructor resets the director and stops the log capture. Touch
 * methods queue an event and then draw one frame to have it handled. The tree queries start at the
 * running scene and come back empty when there is none.
 */
#include "engine/testing/Harness.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/store/FileSystem.h"
#include "engine/store/Settings.h"

namespace engine::testing {
namespace {

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "harness-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path().string();
    return pattern;
}

void findData() {
    FileSystem& fs = FileSystem::getInstance();
    if (fs.findDataRoot("/proc/self/exe")) return;
    if (const char* source = std::getenv("PUDDLEMOOR_SOURCE_DIR")) fs.setDataRoot(source);
}

// Places a node after its children of negative z and before the rest. The first loop stops at the
// first child with z 0 or more, so it relies on getChildren() being sorted by z: children at -1, 0
// and 2 give child -1, the node, child 0, child 2.
void collect(Node* node, std::vector<Node*>& out) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) collect(children[i], out);
}

std::string typeName(const Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle returns a malloc'ed buffer, so it goes back through free; after a failure the
    // pointer is null, which free accepts.
    std::free(demangled);
    return name;
}

void dump(const Node* node, int depth, std::ostringstream& out) {
    const Vec2& p = node->getPosition();
    const Size& s = node->getContentSize();
    out << std::string(size_t(depth) * 2, ' ') << typeName(node);
    if (!node->getName().empty()) out << " \"" << node->getName() << '"';
    out << " pos=(" << p.x << "," << p.y << ") size=(" << s.width << "x" << s.height << ") z="
        << node->getLocalZOrder() << (node->isVisible() ? "" : " hidden") << '\n';
    for (const Node* child : node->getChildren()) dump(child, depth + 1, out);
}

}  // namespace

Harness::Harness(Size frameSize, float contentScaleFactor) {
    Director& director = Director::getInstance();
    director.reset();
    AutoreleasePool::current().drain();
    Log::setSilent(true);
    Log::clearCaptured();
    Log::startCapture();
    Random::clearSources();
    Random::seed(1);
    const Size design = GLView::getDefaultDesignSize();
    GLView* view = GLView::createWithFrameSize("harness", frameSize.width > 0 ? frameSize : design);
    if (view) view->setDesignResolutionSize(design.width, design.height, GLView::Policy::FIXED_HEIGHT);
    director.setOpenGLView(view);
    director.setContentScaleFactor(contentScaleFactor);
    findData();
    _settingsPath = makeTempDir() + "/settings.sqlite";
    Settings::setStorePath(_settingsPath);
}

Harness::~Harness() {
    // Saves and closes the settings store too.
    Director::getInstance().reset();
    AutoreleasePool::current().drain();
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(_settingsPath).parent_path(), ec);
    Random::clearSources();
    Log::stopCapture();
}

void Harness::runScene(Scene* scene) { Director::getInstance().runWithScene(scene); }

void Harness::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Director::getInstance().drawFrame(dt);
}

void Harness::advance(float seconds, float dt) {
    // A dt of zero or less could never bring elapsed up to seconds, and the loop would not end.
    if (dt <= 0.f) return;
    double elapsed = 0;
    // The margin absorbs rounding in the sum: with dt 0.7f, ten frames add up to about 6.9999999,
    // and advance(7) would otherwise draw an eleventh.
    while (elapsed + 1e-6 < seconds) {
        Director::getInstance().drawFrame(dt);
        elapsed += dt;
    }
}

void Harness::press(const Vec2& point, int id) {
    Director::getInstance().queueTouchBegan(id, point);
    step();
}

void Harness::moveTo(const Vec2& point, int id) {
    Director::getInstance().queueTouchMoved(id, point);
    step();
}

void Harness::release(const Vec2& point, int id) {
    Director::getInstance().queueTouchEnded(id, point);
    step();
}

void Harness::cancel(const Vec2& point, int id) {
    Director::getInstance().queueTouchCancelled(id, point);
    step();
}

void Harness::tap(const Vec2& point, int id) {
    press(point, id);
    release(point, id);
}

void Harness::drag(const Vec2& from, const Vec2& to, int steps, int id) {
    press(from, id);
    steps = steps < 1 ? 1 : steps;
    // Each point is worked out from the start, so rounding does not pile up. Five steps from x 0
    // to 100 visit 20, 40, 60, 80 and 100; with press and release that makes seven frames.
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / float(steps)), id);
    release(to, id);
}

Scene* Harness::scene() const { return Director::getInstance().getRunningScene(); }

std::vector<Node*> Harness::allNodes() const {
    std::vector<Node*> out;
    if (Scene* s = scene()) collect(s, out);
    return out;
}

std::string Harness::dumpTree() const {
    std::ostringstream out;
    if (Scene* s = scene()) dump(s, 0, out);
    return out.str();
}

}  // namespace engine::testing
