#pragma once
// The stand-in for the game service's achievements screen: a plain panel
// over the running scene listing each achievement with its steps, closed
// by a click anywhere.

#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"

namespace platform {

class AchievementsPanel : public engine::LayerColor {
public:
    struct Row {
        std::string title;
        int steps = 0;
        int total = 0;
    };
    // Over the running scene; null (with a log line) when there is none or
    // the font is missing.
    static AchievementsPanel* show(const std::vector<Row>& rows);
    bool initWithRows(const std::vector<Row>& rows);
    const std::string& getText() const { return _text; }

private:
    void close();
    std::string _text;
};

}  // namespace platform
