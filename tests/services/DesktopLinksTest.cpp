// The desktop's outbound links (xdg-open, a file, a log line when headless)
// and the device language from the locale.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/net/Links.h"
#include "platform/links/DesktopLinks.h"
#include "tests/support/ReadFile.h"

using namespace engine;
using platform::DesktopLinks;
namespace fs = std::filesystem;

namespace {

using testfiles::readFile;

// Polls for up to five seconds.
bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last check after the final sleep, so a condition that came true during it still counts.
    return condition();
}

// Gives each test a directory of its own, named after the process id and the test so that parallel
// runs do not share files, and captures the log. The opener, the launcher, the environment
// variable and the capture are process-wide, so TearDown undoes each of them.
struct OutboundLinks : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("links-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        Log::setSilent(true);
        Log::startCapture();
    }
    void TearDown() override {
        Links::clearOpener();
        DesktopLinks::setLauncher("");
        unsetenv("PUDDLEMOOR_OPEN_URL_LOG");
        Log::stopCapture();
        Log::clearCaptured();
        fs::remove_all(dir);
    }
};

TEST_F(OutboundLinks, TheLauncherGetsTheUrlAsItsOneArgumentWithoutAShell) {
    fs::path script = dir / "opener.sh";
    fs::path out = dir / "args.txt";
    {
        // The inner scope closes the stream before the script is started: the text must be
        // flushed, and Linux refuses to execute a file that is still open for writing.
        std::ofstream s(script);
        // The script writes the argument count and then each argument on its own line. It writes
        // to a .tmp file and renames it, so the poll for args.txt cannot see half the text. The
        // sleep keeps it running for a second, so a call that waited for it would miss the 500 ms
        // limit below.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " << out.string() << ".tmp\nmv " << out.string()
          << ".tmp " << out.string() << "\nsleep 1\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    DesktopLinks::setLauncher(script.string());
    // If a shell parsed this address, the command substitution would create the file "pwned";
    // ${IFS} gives that shell a blank without putting a space in the address. The rest adds a
    // separator, backquotes, a pipe and both kinds of quote.
    std::string url = "https://example.com/p?a=1&b=$(touch${IFS}" + (dir / "pwned").string() + ");c=`id`|x'\"";

    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(DesktopLinks::openInBrowser(url));
    // The frame does not wait for the browser.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

    ASSERT_TRUE(eventually([&] { return fs::exists(out); }));
    EXPECT_EQ(readFile(out), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));

    // The finished launcher is reaped: no zombie stays behind.
    fs::path children = "/proc/self/task/" + std::to_string(gettid()) + "/children";
    // The kernel lists this thread's child process ids in that file; where the file does not exist
    // the check is skipped. It becomes empty only after the script has ended and been waited for,
    // hence the polling.
    if (fs::exists(children)) {
        EXPECT_TRUE(eventually([&] { return readFile(children).empty(); }));
    }
}

TEST_F(OutboundLinks, AMissingLauncherFailsWithALogLine) {
    DesktopLinks::setLauncher((dir / "no-such-opener").string());
    EXPECT_FALSE(DesktopLinks::openInBrowser("https://example.com/"));
    EXPECT_TRUE(Log::captured("Links: cannot start " + (dir / "no-such-opener").string()));
}

TEST_F(OutboundLinks, TheEnvironmentCanRouteLinksToAFile) {
    fs::path log = dir / "opened.txt";
    setenv("PUDDLEMOOR_OPEN_URL_LOG", log.c_str(), 1);
    // This launcher does not exist, so a true result from openURL can only come from the route to
    // the file.
    DesktopLinks::setLauncher((dir / "must-not-run").string());
    DesktopLinks::install(false);
    EXPECT_TRUE(Links::openURL("https://example.com/one"));
    EXPECT_TRUE(Links::openURL("http://example.com/two"));
    // A file: address is refused and also leaves no line in the log, as the comparison with
    // exactly two lines shows.
    EXPECT_FALSE(Links::openURL("file:///three"));
    EXPECT_EQ(readFile(log), "https://example.com/one\nhttp://example.com/two\n");
}

TEST_F(OutboundLinks, AHeadlessRunLogsTheLinkAndStartsNothing) {
    fs::path script = dir / "opener.sh";
    {
        std::ofstream s(script);
        s << "#!/bin/sh\ntouch " << (dir / "started").string() << "\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    DesktopLinks::setLauncher(script.string());
    DesktopLinks::install(true);
    EXPECT_TRUE(Links::openURL("https://example.com/page"));
    EXPECT_TRUE(Log::captured("Links: headless, not opened: https://example.com/page"));
    // Something that must not happen needs time to show: a script started by mistake gets 200 ms
    // to leave its marker.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(dir / "started"));
}

// Saves the three locale variables before a test and puts them back afterwards. An empty optional
// marks a variable that was unset, so it is unset again and not set to an empty text.
struct DeviceLanguage : ::testing::Test {
    std::optional<std::string> saved[3];
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            if (const char* v = std::getenv(kNames[i])) saved[i] = v;
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            if (saved[i])
                setenv(kNames[i], saved[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
};

TEST_F(DeviceLanguage, TheFirstSetLocaleVariableDecides) {
    struct Case { const char* all; const char* messages; const char* lang; LanguageType expected; };
    // A null leaves the variable unset, and an empty value is passed over in the same way: {"",
    // "en_US", "de_DE"} is decided by LC_MESSAGES and gives ENGLISH. A set LC_ALL wins even as
    // POSIX, which counts as English. Letter case and whatever follows the language code do not
    // matter, so RU_ru@cyrillic is Russian.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, LanguageType::ENGLISH},
        {"", "", "", LanguageType::ENGLISH},
        {nullptr, nullptr, "C", LanguageType::ENGLISH},
        {nullptr, nullptr, "C.UTF-8", LanguageType::ENGLISH},
        {"POSIX", nullptr, "ru_RU.UTF-8", LanguageType::ENGLISH},
        {nullptr, nullptr, "en_GB.UTF-8", LanguageType::ENGLISH},
        {nullptr, nullptr, "ru_RU.UTF-8", LanguageType::RUSSIAN},
        {nullptr, nullptr, "ru", LanguageType::RUSSIAN},
        {nullptr, nullptr, "RU_ru@cyrillic", LanguageType::RUSSIAN},
        {nullptr, "ru_UA", "en_US.UTF-8", LanguageType::RUSSIAN},
        {"de_DE.UTF-8", "ru_RU", "ru_RU", LanguageType::OTHER},
        {"", "", "fr_FR", LanguageType::OTHER},
        {"", "en_US", "de_DE", LanguageType::ENGLISH},
    };
    for (const Case& c : cases) {
        const char* values[3] = {c.all, c.messages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                setenv(kNames[i], values[i], 1);
            else
                unsetenv(kNames[i]);
        }
        EXPECT_EQ(DesktopLinks::language(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
    // Installed, it is the engine's device language.
    DesktopLinks::install(false);
    // The variable changes after install, so the installed source has to read the environment at
    // the call and not once at installation.
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(getCurrentLanguage(), LanguageType::RUSSIAN);
    // TearDown here restores only the environment, so the language source and the opener set by
    // install are removed by hand.
    setLanguageSource(nullptr);
    Links::clearOpener();
}

}  // namespace
