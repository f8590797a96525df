/*
 * Drives a whole game in-process, one fixed step at a time. A touch is queued with the Director
 * and a frame is drawn at once; the state after it is read, checked against the look kept from the
 * frame before, and then becomes the look for the next check. Rebuilding the game scene instead
 * compares the store's file, the open store and the game's state. The random player acts on the
 * game only through the session's calls and draws its choices from one generator, so an extra draw
 * shifts the later choices of a seed.
 */
#include "tests/session/PlaySession.h"

#include <sqlite3.h>

#include <sstream>

#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/Settings.h"
#include "framework/buttons/ButtonBase.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQLevelManager.h"
#include "scene/SceneGame.h"
#include "tests/start/StartFixture.h"

using namespace engine;

namespace session {
namespace {

const float kDt = 1.f / 60.f;

// Every key and value in the store's file, read on a connection of its own.
bool readStoreFile(const std::string& path, std::vector<std::pair<std::string, int64_t>>& rows) {
    // Read only, so the comparison cannot alter the store it examines. SQLite can hand back a
    // handle even when opening fails, hence the close on that path too.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* select = nullptr;
    bool ok = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &select, nullptr) == SQLITE_OK;
    while (ok && sqlite3_step(select) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                          sqlite3_column_int64(select, 1));
    sqlite3_finalize(select);
    sqlite3_close(db);
    return ok;
}

std::string describe(const GameLook& a) {
    std::ostringstream out;
    out << "coins " << a.coins << ", points " << a.points << ", " << a.pieces.size() << " pieces, "
        << a.stations.size() << " stations";
    return out.str();
}

// Collects world rectangles, parents before children. A hidden node ends the walk for its whole
// subtree, while a node that is no sprite or has no size still has its children visited.
void visibleSprites(Node* node, std::vector<Rect>& out) {
    if (!node->isVisible()) return;
    if (dynamic_cast<Sprite*>(node)) {
        const Size s = node->getContentSize();
        if (s.width > 0 && s.height > 0) {
            const Vec2 a = node->convertToWorldSpace(Vec2(0, 0));
            const Vec2 b = node->convertToWorldSpace(Vec2(s.width, s.height));
            // A mirrored node swaps its corners, so the lower one becomes the origin: x corners
            // 120 and 80 give origin 80 and width 40.
            out.push_back(Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)));
        }
    }
    for (Node* child : node->getChildren()) visibleSprites(child, out);
}

}  // namespace

PlaySession::PlaySession(uint32_t seed, Size frameSize) {
    harnessPtr = std::make_unique<engine::testing::Harness>(frameSize);
    starttest::resetProcessState();
    starttest::useGameData();
    Random::seed(seed);
    app.applicationDidFinishLaunching();
    // The baseline for the first frame's rules, taken after launch but before this session draws
    // anything.
    last = look(false);
    ledger.pointsAtStart = last.points;
}

PlaySession::~PlaySession() {
    harnessPtr.reset();
    delete VQCoinManager::existingInstance();
    delete VQLevelManager::existingInstance();
}

void PlaySession::frame() {
    Director::getInstance().drawFrame(kDt);
    ++frameNumber;
    GameLook now = look(fingersDown > 0);
    // The report line is built before the rule is moved into brokenRules, because the move leaves
    // the strings in b unspecified. Lines are kept for the first 20 only, so a rule that fails on
    // frame after frame does not flood the report; brokenRules still holds them all.
    for (Broken& b : check(last, now, ledger)) {
        if (brokenRules.size() < 20)
            brokenAt.push_back("frame " + std::to_string(frameNumber) + " (" + screenName(now.screen) + "): " +
                               b.rule + ": " + b.why);
        brokenRules.push_back(std::move(b));
    }
    last = std::move(now);
}

void PlaySession::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

// The finger is counted before the frame is drawn, so the look taken after that frame already
// reports a touch; release and cancel likewise lower the count first. Each press needs one release
// or cancel, or later looks keep reporting a finger down.
void PlaySession::press(const Vec2& at, int id) {
    Director::getInstance().queueTouchBegan(id, at);
    ++fingersDown;
    frame();
}

void PlaySession::move(const Vec2& at, int id) {
    Director::getInstance().queueTouchMoved(id, at);
    frame();
}

void PlaySession::release(const Vec2& at, int id) {
    Director::getInstance().queueTouchEnded(id, at);
    --fingersDown;
    frame();
}

void PlaySession::cancel(const Vec2& at, int id) {
    Director::getInstance().queueTouchCancelled(id, at);
    --fingersDown;
    frame();
}

std::string PlaySession::relaunchGameScene() {
    // A copy, because the frame drawn below overwrites last with a look at the empty scene.
    const GameLook before = last;
    std::string differences;
    std::vector<std::pair<std::string, int64_t>> rows;
    if (!readStoreFile(harness().settingsPath(), rows)) differences += "the store's file cannot be read; ";
    Settings& store = Settings::getInstance();
    // The default passed in is the file's value with its lowest bit flipped, so a key the open
    // store lacks cannot pass as equal: for 5 in the file the default is 4, and the key is
    // reported.
    for (const auto& [key, value] : rows)
        if (store.getIntegerForKey(key, int32_t(value) ^ 1) != value)
            differences += "file and store differ on " + key + "; ";

    // The old scene ends before the new one is built, as after a real exit;
    // the managers and the store start again from the file.
    Director::getInstance().replaceScene(Scene::create());
    // Drawn while the managers and the store still exist, so the old scene can finish with them
    // before they are deleted.
    frame();
    delete VQCoinManager::existingInstance();
    delete VQLevelManager::existingInstance();
    Settings::close();
    Settings::setStorePath(harness().settingsPath());
    Scene* game = SceneGame::createScene();
    if (!game) return differences + "the game scene cannot be built";
    Director::getInstance().replaceScene(game);
    // Drawn directly rather than through frame(), so the rules never compare the empty scene with
    // the reloaded one.
    Director::getInstance().drawFrame(kDt);
    ++frameNumber;
    const GameLook after = look(false);
    if (after.coins != before.coins || after.points != before.points || after.pieces != before.pieces ||
        after.stations != before.stations)
        differences += "held " + describe(before) + ", relaunched with " + describe(after);
    for (size_t k = 0; k < before.pieces.size() && k < after.pieces.size(); ++k)
        if (!(before.pieces[k] == after.pieces[k]))
            differences += "; piece " + std::to_string(k) + " held " + std::to_string(before.pieces[k].amount) +
                           " of " + std::to_string(before.pieces[k].type) + ", now " +
                           std::to_string(after.pieces[k].amount) + " of " + std::to_string(after.pieces[k].type);
    last = after;
    // Earnings restart from the points just loaded; the old sum belongs to the old starting points
    // and would not fit the new ones.
    ledger.pointsAtStart = after.points;
    ledger.earned = 0;
    return differences;
}

std::string PlaySession::report() const {
    std::string out;
    for (const std::string& line : brokenAt) out += line + "\n";
    if (brokenRules.size() > brokenAt.size())
        out += "... " + std::to_string(brokenRules.size() - brokenAt.size()) + " more\n";
    return out;
}

// ---- the random player ----

Vec2 RandomPlayer::near(const Vec2& p, float spread) {
    return Vec2(p.x + uniform(-spread, spread), p.y + uniform(-spread, spread));
}

// A roll of 0 to 9 lands outside the frame, 10 to 59 on a visible sprite, and the rest anywhere
// inside. With no sprite to aim at, the middle band falls through to the last case.
Vec2 RandomPlayer::pickPoint() {
    const Size visible = Director::getInstance().getVisibleSize();
    const Vec2 origin = Director::getInstance().getVisibleOrigin();
    const int roll = between(0, 99);
    if (roll < 10) {
        // Outside the frame, on any side.
        const float margin = 80.f;
        Vec2 p(uniform(origin.x - margin, origin.x + visible.width + margin),
               uniform(origin.y - margin, origin.y + visible.height + margin));
        // Forcing one axis past an edge is enough; the other keeps its draw from the widened area.
        // With an origin of 0 and a width of 480, x ends between -80 and -1 or between 481 and
        // 560.
        if (between(0, 1) == 0)
            p.x = between(0, 1) ? origin.x - uniform(1, margin) : origin.x + visible.width + uniform(1, margin);
        else
            p.y = between(0, 1) ? origin.y - uniform(1, margin) : origin.y + visible.height + uniform(1, margin);
        return p;
    }
    if (roll < 60) {
        std::vector<Rect> sprites;
        if (Scene* scene = Director::getInstance().getRunningScene()) visibleSprites(scene, sprites);
        if (!sprites.empty()) {
            const Rect& r = sprites[size_t(between(0, int(sprites.size()) - 1))];
            return Vec2(r.origin.x + uniform(0, r.size.width), r.origin.y + uniform(0, r.size.height));
        }
    }
    return Vec2(origin.x + uniform(0, visible.width), origin.y + uniform(0, visible.height));
}

void RandomPlayer::note(std::string gesture) {
    recent.push_back(std::move(gesture));
    if (recent.size() > 24) recent.pop_front();
}

std::string RandomPlayer::trail() const {
    std::string out;
    for (const std::string& g : recent) out += "  " + g + "\n";
    return out;
}

// The game scene's own home button, where it is drawn; null off the game.
ButtonBase* homeButton() {
    Scene* scene = Director::getInstance().getRunningScene();
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren())
        if (auto* game = dynamic_cast<SceneGame*>(child)) return game->getButtonHome();
    return nullptr;
}

void RandomPlayer::goHomeWhenDue(PlaySession& play) {
    if (play.screen() != lastScreen) {
        lastScreen = play.screen();
        gesturesOnScreen = 0;
    }
    // The count rises only on the game screen, since the first test short-circuits elsewhere; the
    // 400th check of a visit is the first to reach for the button.
    if (play.screen() != Screen::Game || ++gesturesOnScreen < 400) return;
    ButtonBase* home = homeButton();
    if (!home) return;
    // A tap on the button, then the press's delayed switch. A dialog or a
    // held product can keep it from answering: then the next gesture tries again.
    const Vec2 at = home->getParent() ? home->getParent()->convertToWorldSpace(home->getPosition()) : home->getPosition();
    note("home " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    play.press(at);
    play.frame();
    play.release(at);
    play.frames(20);
    // Cleared here as well as above: the next gesture may lead back into the game before the
    // following check, which would then see no change of screen and keep the old count.
    if (play.screen() != Screen::Game) gesturesOnScreen = 0;
}

int RandomPlayer::playOne(PlaySession& play) {
    goHomeWhenDue(play);
    auto at = [](const Vec2& p) {
        std::ostringstream s;
        s << int(p.x) << "," << int(p.y);
        return s.str();
    };
    // Carries the number of the gesture's first frame, to line up with the session's report: after
    // 41 frames the label is f42.
    std::string gesture = "f" + std::to_string(play.frameCount() + 1) + " ";
    int events = 0;
    const int kind = between(0, 99);
    // Of 100 rolls, 45 tap, 27 drag, 5 use two fingers, 13 pause and 10 cancel a drag. Each branch
    // lifts or cancels the fingers it put down, so a gesture ends with none down, as
    // relaunchGameScene needs.
    if (kind < 45) {
        const Vec2 p = pickPoint();
        play.press(p);
        play.frames(between(0, 3));
        play.release(near(p, 2));
        gesture += "tap " + at(p);
        events = 2;
    } else if (kind < 72 || kind >= 90) {
        // A drag; from 90 on it is cancelled instead of ended, as when the
        // window loses focus with the finger down.
        const bool cancelled = kind >= 90;
        const Vec2 from = pickPoint();
        const Vec2 to = between(0, 3) ? pickPoint() : near(from, 30);
        const int steps = between(1, 10);
        play.press(from);
        // Even steps that end on the target: over 40 units in 4 steps the moves land at 10, 20, 30
        // and 40.
        for (int i = 1; i <= steps; ++i) play.move(from + (to - from) * (float(i) / float(steps)));
        play.frames(between(0, 2));
        if (cancelled)
            play.cancel(to);
        else
            play.release(to);
        gesture += std::string(cancelled ? "cancelled drag " : "drag ") + at(from) + " -> " + at(to) + " in " +
                   std::to_string(steps);
        events = steps + 2;
    } else if (kind < 77) {
        // A second finger comes and goes while the first is down.
        const Vec2 a = pickPoint(), b = pickPoint();
        play.press(a, 0);
        play.press(b, 1);
        play.move(near(b, 20), 1);
        play.move(near(a, 20), 0);
        play.release(b, 1);
        play.release(a, 0);
        gesture += "two fingers " + at(a) + " & " + at(b);
        events = 6;
    } else {
        const int pause = between(1, 150);
        play.frames(pause);
        gesture += "pause " + std::to_string(pause);
    }
    play.frames(between(0, 2));
    note(gesture);
    return events;
}

}  // namespace session
