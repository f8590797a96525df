// One reset of the Director leaves every engine cache and service as a fresh
// process finds it, whichever module holds it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Delay.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/base/EngineState.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/net/Http.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileSystem.h"
#include "engine/store/Settings.h"
#include "engine/testing/Harness.h"
#include "tests/render/RenderSupport.h"

using namespace engine;

namespace {

// What one piece of state is made to hold, and what it holds when new.
struct Row {
    // Names the row in the trace of any failure within its two functions.
    const char* what;
    // An empty value equals no service, so the Director's own rows never count as covering one in
    // the check further down.
    std::optional<EngineService> service;  // none: the Director's own
    // Runs before the reset, in table order; later rows may use what earlier ones made.
    std::function<void()> fill;
    // Runs once everything has been filled and the Director reset, and fetches each service again
    // instead of keeping a reference from fill.
    std::function<void()> expectNew;
};

// A pixel function for the texture and image helpers, for rows where only the entry's presence
// matters and not its look.
Color4B white(int, int) { return Color4B::WHITE; }

}  // namespace

// Fills every row first, resets once and only then checks, so state that one module keeps alive
// for another would show up too.
TEST(EngineReset, LeavesEveryCacheAndServiceAsNew) {
    engine::testing::Harness harness;
    rendertest::TempDir dir;
    Director& director = Director::getInstance();
    // Counted before anything is added, because the engine may have listeners of its own. The
    // reset has to come back to this number, which need not be zero.
    const size_t engineListeners = director.getEventDispatcher().getListenerCount();
    // Holds the node beyond the end of its scene, so that the scheduler and the action manager can
    // still be asked about it after the reset.
    RefPtr<Node> node;
    bool taskRan = false;
    // The file exists but cannot be parsed, so loading it fails in a way that the font cache
    // remembers.
    const std::string brokenFont = dir.write("broken.fnt", "not a font");
    const std::string settingsKey = "EngineReset_Coins";

    // The order matters: the first row creates the node that the action and update rows then use.
    // The lambdas capture the locals above by reference, so those have to be declared before the
    // table.
    const std::vector<Row> rows = {
        {"the running scene", std::nullopt,
         [&] {
             Scene* scene = Scene::create();
             node.reset(Node::create());
             scene->addChild(node.get());
             harness.runScene(scene);
         },
         [&] { EXPECT_EQ(director.getRunningScene(), nullptr); }},
        {"actions", std::nullopt, [&] { node->runAction(DelayTime::create(10.f)); },
         [&] { EXPECT_EQ(director.getActionManager().getNumberOfRunningActionsInTarget(node.get()), 0u); }},
        {"per-frame updates", std::nullopt, [&] { node->scheduleUpdate(); },
         [&] { EXPECT_FALSE(director.getScheduler().isScheduled(node.get())); }},
        {"touch listeners", std::nullopt,
         [&] {
             TouchListener* listener = TouchListener::create();
             listener->onTouchBegan = [](Touch*) { return true; };
             // Registered by priority and not for a node, so the listener does not hang on the
             // running scene; the dispatcher itself has to drop it.
             director.getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
         },
         [&] { EXPECT_EQ(director.getEventDispatcher().getListenerCount(), engineListeners); }},
        {"posted tasks", std::nullopt, [&] { director.postToMainThread([&taskRan] { taskRan = true; }); },
         [&] {
             // A step gives a task that survived the reset its chance to run. Without it the flag
             // would be false in any case and prove nothing.
             harness.step();
             EXPECT_FALSE(taskRan);
         }},
        {"HTTP", EngineService::Http,
         [] {
             // The three values all differ from the defaults of 10, 30 and 8 MiB checked below, so
             // a setting that was kept cannot pass for a new one.
             HttpClient& client = HttpClient::getInstance();
             client.setTimeoutForConnect(1);
             client.setTimeoutForRead(2);
             client.setMaxBodyBytes(5);
         },
         [] {
             HttpClient& client = HttpClient::getInstance();
             EXPECT_EQ(client.getTimeoutForConnect(), 10);
             EXPECT_EQ(client.getTimeoutForRead(), 30);
             EXPECT_EQ(client.getMaxBodyBytes(), size_t(8 * 1024 * 1024));
         }},
        {"sheet frames", EngineService::SpriteFrames,
         [] {
             SpriteFrame* frame = SpriteFrame::create(rendertest::makeTexture(2, 2, white), Rect(0, 0, 2, 2));
             SpriteFrameCache::getInstance().addSpriteFrame(frame, "reset.png");
         },
         [] {
             EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("reset.png"), nullptr);
             // Checks that the whole cache is empty, not just that the one name is gone.
             EXPECT_EQ(SpriteFrameCache::getInstance().size(), 0u);
         }},
        {"bitmap fonts", EngineService::BitmapFonts,
         [&] {
             // A font that failed is remembered as failed: not read again.
             EXPECT_EQ(BitmapFont::getOrLoad(brokenFont), nullptr);
         },
         [&] {
             // A remembered failure and a fresh one both return null, so only the log can tell
             // them apart. Clearing it first removes the line logged by fill; a new line then
             // means that the file was really read again.
             Log::clearCaptured();
             EXPECT_EQ(BitmapFont::getOrLoad(brokenFont), nullptr);
             EXPECT_TRUE(Log::captured("BitmapFont: cannot load " + brokenFont));
         }},
        {"textures", EngineService::Textures,
         [] { TextureCache::getInstance().addImage(rendertest::makeImage(2, 2, white), "reset-key"); },
         [] { EXPECT_EQ(TextureCache::getInstance().getTextureForKey("reset-key"), nullptr); }},
        {"audio", EngineService::Audio,
         [] {
             AudioEngine& audio = AudioEngine::getInstance();
             // Both volumes are moved away from 1, the value expected after the reset.
             audio.setBackgroundMusicVolume(0.25f);
             audio.setEffectsVolume(0.5f);
             audio.stopAllEffects();
             // The file does not exist, so this uses up the one report per session that the last
             // check below needs to see again.
             audio.playEffect("reset-missing.wav");
         },
         [] {
             AudioEngine& audio = AudioEngine::getInstance();
             EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.f);
             EXPECT_EQ(audio.getEffectsVolume(), 1.f);
             // A failed ASSERT here leaves only this lambda, so the rows after it are still
             // checked.
             ASSERT_NE(audio.getRecorder(), nullptr);
             // A fresh recorder, told only the volumes.
             std::vector<std::string> calls;
             for (const AudioRecorder::Call& call : audio.getRecorder()->calls()) calls.push_back(call.what);
             // Were the old recorder still in use, the stop and play calls made by fill would be
             // in the list as well.
             EXPECT_EQ(calls, (std::vector<std::string>{"setMusicVolume", "setEffectsVolume"}));
             // A missing file is reported once a session: the new one again.
             Log::clearCaptured();
             audio.playEffect("reset-missing.wav");
             EXPECT_TRUE(Log::captured("Audio: file not found: reset-missing.wav"));
         }},
        {"settings", EngineService::Settings, [&] { Settings::getInstance().setIntegerForKey(settingsKey, 7); },
         [&] {
             // Closed, so the next use opens the file afresh: with the file
             // gone, the key is gone too.
             for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(harness.settingsPath() + suffix);
             // Had the store stayed open across the reset, it could still answer with the 7
             // written by fill.
             EXPECT_FALSE(Settings::getInstance().hasKey(settingsKey));
         }},
        {"files", EngineService::Files,
         [] {
             FileSystem& files = FileSystem::getInstance();
             files.setSearchPaths({"/nowhere"});
             files.setSearchResolutionsOrder({"Scale2"});
         },
         [] {
             FileSystem& files = FileSystem::getInstance();
             const std::string& root = files.getDataRoot();
             // A new file system searches its data root and nothing else, or has no paths at all
             // when there is no root.
             EXPECT_EQ(files.getSearchPaths(), root.empty() ? std::vector<std::string>{} : std::vector{root});
             EXPECT_TRUE(files.getSearchResolutionsOrder().empty());
         }},
    };

    // Goes through the service numbers and looks for a row for each. A service added to the enum
    // without a row here makes the test fail until one is written.
    for (int i = 0; i < kEngineServiceCount; ++i) {
        bool covered = false;
        for (const Row& row : rows) covered = covered || row.service == EngineService(i);
        EXPECT_TRUE(covered) << "no row for engine service " << i;
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.fill();
        if (row.service) {
            // A service that was used but is not enrolled would be unknown to the reset, so this
            // points at the cause before the later checks show the effect.
            EXPECT_TRUE(EngineState::isEnrolled(*row.service));
        }
    }
    // A single call between the two loops: each check in the second loop sees the state after the
    // same reset.
    director.reset();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.expectNew();
    }
}

// A transfer still running is cut short rather than waited for, and its
// answer never reaches the next scene.
TEST(EngineReset, CutsARunningTransferShortAndDropsItsAnswer) {
    // Starts a request that cannot finish, resets in the middle of it, and then gives a late
    // answer every chance to arrive.
    engine::testing::Harness harness;
    // A server that takes the connection and never answers.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Zeroed, so the port is 0 and the system picks a free one at bind. That keeps the test from
    // clashing with a port already in use.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The system completes connections for a listening socket even though accept is never called,
    // so the client connects and then waits for an answer.
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    // Reads back the port that was picked, which the URL below needs.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    HttpClient& client = HttpClient::getInstance();
    // Left to run, it would fail in 3 s and be answered.
    client.setTimeoutForRead(3);
    bool answered = false;
    HttpRequest* request = HttpRequest::create();
    request->setUrl("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    // The callback writes to a local by reference, so the flag has to outlive any answer; waiting
    // for the transfers before the test ends sees to that.
    request->setResponseCallback([&answered](HttpClient*, HttpResponse*) { answered = true; });
    client.send(request);
    harness.step();

    const auto start = std::chrono::steady_clock::now();
    Director::getInstance().reset();
    // The limit lies below the 3 s read timeout, so a reset that waited for the transfer to fail
    // by itself would exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    // First the transfers end, then a step hands out any answers still queued. Only after both
    // does an unset flag mean that the answer was dropped.
    client.waitForAll();
    harness.step();
    EXPECT_FALSE(answered);
    // Closed only now: closing it earlier could have ended the connection and with it the
    // transfer, hiding whether the reset did so.
    close(listener);
}
