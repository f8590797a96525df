/*
 * Checks which language file VQLanguageManager reads, what text a key gives, and how a text with
 * parameters is formatted. The fixture writes small JSON files into the temporary data root and
 * steers the language through environment variables. A manager keeps the language it chose first,
 * so tests with several cases drop the services, then set files and locale, and only then ask for
 * a string.
 */
#include <stdlib.h>

#include "ServicesFixture.h"
#include "engine/base/Log.h"
#include "framework/managers/VQLanguageManager.h"

namespace {

const char* const kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

class LanguageTest : public ServicesTest {
protected:
    // The base SetUp comes first because it creates the root that writeFile needs. A later setenv
    // may invalidate the pointer from getenv, so values are copied; nullopt keeps an unset
    // variable apart from an empty one.
    void SetUp() override {
        ServicesTest::SetUp();
        for (const char* name : kLocaleVariables) {
            const char* value = getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        writeFile("language/en.json",
                  R"({"PopUpBox-ProductFill": "Fill it up for 100% fun?", "PopUpBox-CageUnlock": "Unlock the cage?",)"
                  R"( "Count": 5, "Money": "%d coins and %s", "Plain": "100%% sure"})");
        writeFile("language/ru.json", R"({"PopUpBox-ProductFill": "Наполнить?"})");
        useDataRoot();
    }
    // The environment belongs to the whole process and outlives the test, so a variable that had
    // no value is unset again, not set to empty.
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        ServicesTest::TearDown();
    }
    // Under POSIX, LC_ALL outranks the other two; they are unset so that it alone decides. Only
    // the environment changes, so a manager that already exists keeps its language.
    static void setLocale(const char* locale) {
        unsetenv("LC_MESSAGES");
        unsetenv("LANG");
        setenv("LC_ALL", locale, 1);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(LanguageTest, DeviceLanguageChoosesTheFile) {
    const struct {
        const char* locale;
        const char* line;
        const char* fill;
    } cases[] = {
        {"ru_RU.UTF-8", "RUSSIAN", "Наполнить?"},
        {"en_GB.UTF-8", "ENGLISH", "Fill it up for 100% fun?"},
        {"C", "ENGLISH", "Fill it up for 100% fun?"},
        {"de_DE.UTF-8", "Unknown language. Use english", "Fill it up for 100% fun?"},
        {"fr_FR", "Unknown language. Use english", "Fill it up for 100% fun?"},
    };
    // Without the drop, the cases after the first would still get Russian. Without clearing the
    // log, an ENGLISH line from one case could satisfy the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        dropServices();
        engine::Log::clearCaptured();
        setLocale(c.locale);
        EXPECT_EQ(VQLanguageManager::getStringForKey("PopUpBox-ProductFill"), c.fill);
        EXPECT_TRUE(engine::Log::captured(c.line));
    }
}

TEST_F(LanguageTest, TheLanguageChosenFirstHoldsForTheRun) {
    setLocale("ru_RU.UTF-8");
    EXPECT_EQ(VQLanguageManager::getStringForKey("PopUpBox-ProductFill"), "Наполнить?");
    // No dropServices stands between the two requests, so the same manager answers and the new
    // locale has no effect.
    setLocale("en_US.UTF-8");
    EXPECT_EQ(VQLanguageManager::getStringForKey("PopUpBox-ProductFill"), "Наполнить?");
}

TEST_F(LanguageTest, MissingKeysAndNonStringValuesGiveEmptyText) {
    setLocale("en_US.UTF-8");
    VQLanguageManager* manager = VQLanguageManager::getInstance();
    EXPECT_EQ(manager->getSfK("PopUpBox-CageUnlock"), "Unlock the cage?");
    EXPECT_EQ(manager->getSfK("PopUpBox-CandyTrayUnlock"), "");
    EXPECT_EQ(manager->getSfK("Count"), "");
    EXPECT_EQ(manager->getSfK(""), "");
}

TEST_F(LanguageTest, BrokenOrMissingFilesGiveEmptyTextAndALogLine) {
    const struct {
        const char* content;  // null: no file at all
        const char* line;
    } cases[] = {
        {R"({"PopUpBox-ProductFill": "unterminated)", "Language file parsing errors"},
        {R"(["PopUpBox-ProductFill", "a list"])", "Language file parsing errors"},
        {"", "Language file parsing errors"},
        {"{\"PopUpBox-ProductFill\": \"bad \xff\xfe bytes\"}", "Language file parsing errors"},
        {nullptr, "Language file missing: en.json"},
    };
    setLocale("en_US.UTF-8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        dropServices();
        engine::Log::clearCaptured();
        // SetUp has already written a good en.json and the null case needs it gone. remove does
        // not throw if the file is absent.
        std::filesystem::remove(root() / "language/en.json");
        if (c.content) writeFile("language/en.json", c.content);
        EXPECT_EQ(VQLanguageManager::getStringForKey("PopUpBox-ProductFill"), "");
        EXPECT_TRUE(engine::Log::captured(c.line));
    }
}

TEST_F(LanguageTest, FormattedStringsGrowTheirBufferUntilTheTextFits) {
    std::string longText(150, 'x');
    writeFile("language/en.json", "{\"Long\": \"" + longText + " %d\", \"Exact\": \"" + std::string(99, 'y') + "\"}");
    setLocale("en_US.UTF-8");
    // The result has 150 + 2 = 152 characters. "Exact" has 99, which fill 100 bytes with the
    // terminating zero, a length that shows up an off-by-one in a buffer check.
    EXPECT_EQ(VQLanguageManager::getStringForKeyWithParams("Long", 7), longText + " 7");
    EXPECT_EQ(VQLanguageManager::getStringForKeyWithParams("Exact"), std::string(99, 'y'));
}

TEST_F(LanguageTest, FormatsFromTheFileAreCheckedAgainstTheArguments) {
    const struct {
        const char* format;
        std::string expected;
    } cases[] = {
        {"%d coins", "5 coins"},          // one int: fine
        {"%d coins and %s", "5 coins and x"},
        {"100%% sure", "100% sure"},
        {"%5.1f%%", "  2.5%"},
        {"%n", ""},                        // writes through a pointer
        {"%s", ""},                        // an int is not a text
        {"%d %d", ""},                     // one argument too few
        {"none", ""},                      // one argument too many
        {"%1$d", ""},                      // positional
        {"%*d", ""},                       // width from the arguments
        {"%p", ""},
        {"%ld", ""},                       // wrong size
        {"%", ""},
        {"%70000d", ""},                   // past the cap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        dropServices();
        // The format goes into the JSON unescaped, which works as long as no case holds a quote or
        // a backslash.
        std::string json = std::string("{\"K\": \"") + c.format + "\"}";
        writeFile("language/en.json", json);
        setLocale("en_US.UTF-8");
        // A std::string makes the comparisons below go by content; two const char* would compare
        // addresses. Argument types are fixed at compile time, so a branch picks them, not the
        // table. The remaining formats get the single int 5, which is what makes "%s", "%d %d" and
        // "none" mismatches.
        std::string format = c.format;
        std::string result;
        if (format == "%d coins and %s")
            result = VQLanguageManager::getStringForKeyWithParams("K", 5, std::string("x"));
        else if (format == "%5.1f%%")
            result = VQLanguageManager::getStringForKeyWithParams("K", 2.5);
        else if (format == "100%% sure")
            result = VQLanguageManager::getStringForKeyWithParams("K");
        else
            result = VQLanguageManager::getStringForKeyWithParams("K", 5);
        EXPECT_EQ(result, c.expected);
    }
}

TEST_F(LanguageTest, FormatCheckerMatchesSizesAndKinds) {
    using Kind = VQLanguageManager::ArgKind;
    // %zu pairs with Long, and %c with Int because a char is promoted to int when passed as a
    // variable argument.
    EXPECT_TRUE(VQLanguageManager::formatMatches("%ld %lld %zu %c %-08.3e %s",
                                                 {Kind::Long, Kind::LongLong, Kind::Long, Kind::Int, Kind::Double,
                                                  Kind::CString}));
    EXPECT_FALSE(VQLanguageManager::formatMatches("%lld", {Kind::Long}));
    EXPECT_FALSE(VQLanguageManager::formatMatches("%Lf", {Kind::Double}));
    EXPECT_FALSE(VQLanguageManager::formatMatches("%hn", {Kind::Int}));
    EXPECT_FALSE(VQLanguageManager::formatMatches("%ls", {Kind::CString}));
    EXPECT_TRUE(VQLanguageManager::formatMatches("", {}));
}

}  // namespace
