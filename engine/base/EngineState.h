#pragma once
// The engine's state that outlives a scene, in one list: every cache and
// service that Director::reset() makes new again. Each lives in its own
// module, most of them above or beside the Director's reach, so each one
// enrolls here, when it is first made, how it is made new; the Director
// walks the list (after its own actions, updates, touch listeners and
// scenes). A service never made is new already.

namespace engine {

// The reset order, top module first: nothing is cleared while one above
// still holds onto it (sheet frames hold textures).
enum class EngineService {
    Http,          // net: transfers cut short, timeouts and body cap back to their defaults
    SpriteFrames,  // scene: the sheets' frames, and the sheets that failed
    BitmapFonts,   // scene: the parsed fonts, and the fonts that failed
    Textures,      // scene: the decoded pictures, and the pictures that failed
    Audio,         // audio: a fresh recorder at full volumes, no music wanted
    Settings,      // store: saved and closed; the chosen file opens again on next use
    Files,         // store: no search path but the data root, no subfolders
};
inline constexpr int kEngineServiceCount = static_cast<int>(EngineService::Files) + 1;

class EngineState {
public:
    using Reset = void (*)();
    // Called once by each service as it is made; true, so that it can
    // initialise a static beside the service.
    static bool enroll(EngineService service, Reset reset);
    static bool isEnrolled(EngineService service);
    // Every enrolled service, in the order above. Main thread only.
    static void resetAll();
};

}  // namespace engine
