// The script driver's contract: commands, targets and how bad scripts are reported.
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/script_driver.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "support/content_folder.h"

namespace {

// Each test gets a fresh content folder holding one small scene and a session already started on
// it. Scripts go in as strings and come back as printed text or as an error message, so a case
// needs no files of its own beyond the scene.
class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        // Btn has no Text itself, only its child Label has, which the "has no text" case relies
        // on. The space in "Scroll View" serves the test of targets with spaces.
        folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
          {"name": "Btn", "rect": {"sizeDelta": [100, 50]}, "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Log", "method": "Ping"}]}],
           "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "你好"}]}]},
          {"name": "Scroll View", "rect": {}, "components": [{"type": "Text", "text": "spaced"}]}]},
          {"name": "Log", "components": [{"type": "Recorder"}]}]})");
        session = folder.Open();
        session->Start();
    }
    // The driver is new for each call but the session is shared, so a second Run in one test goes
    // on from the frame where the first stopped. When the script throws, whatever it had printed
    // is lost with the local stream.
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        app::ScriptDriver(*session, out).Run(in, "t.txt");
        return out.str();
    }
    // An empty result means the script ran to its end; only ScriptError is turned into text, and
    // another exception fails the test.
    std::string ErrorOf(const std::string& script) {
        try {
            Run(script);
        } catch (const app::ScriptError& e) {
            return e.what();
        }
        return "";
    }
    // Declared before the session, so it is destroyed after it.
    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> session;
};

TEST_F(Driver, CommandsRunTheirFramesAndPrintJsonLines) {
    std::string out = Run("# a comment\n\nframes 3\nwait 1\ntext /Canvas/Btn/Label\ntap-object /Canvas/Btn\nstate\n");
    std::istringstream lines(out);
    std::string text, state;
    // The first line read must be the answer to text: the comment, the blank line, frames and wait
    // before it may print nothing.
    std::getline(lines, text);
    std::getline(lines, state);
    EXPECT_EQ(text, R"({"text":"你好"})");
    // Only the start of the line is compared. At 60 frames a second, 66 frames give the time 1.1.
    EXPECT_EQ(state.rfind(R"({"frame":66,"time":1.1,)", 0), 0u) << state << "\n3 frames, 60 for a second, 3 for the tap";
}

TEST_F(Driver, BadLinesNameTheLineAndStopTheRun) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\nfly 3\n", "t.txt:2: unknown command \"fly\""},
        {"frames x\n", "t.txt:1: not a number: \"x\""},
        {"tap 1\n", "t.txt:1: usage: tap X Y"},
        {"\n\ntap-object /Canvas/Nope\n", "t.txt:3: unknown target \"/Canvas/Nope\""},
        {"text /Canvas/Btn\n", "t.txt:1: target \"/Canvas/Btn\" has no text"},
        {"frames -2\n", "t.txt:1: not a frame count"},
        {"down 1.5 10 10\n", "t.txt:1: not a finger id: \"1.5\""},
        {"wait 1e39\n", "t.txt:1: a number out of range: \"1e39\""},
        {"\xef\xbb\xbf" "fly\n", "t.txt:1: unknown command \"fly\""},  // the mark is no part of the command
        {"frames 1\n\xef\xbb\xbf" "fly\n", "t.txt:2: unknown command \"\xef\xbb\xbf" "fly\""},
    };
    // An expected error is matched as a prefix, so a message may go on after it. A script that
    // runs through gives "", which matches none of them.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.script).rfind(c.error, 0), 0u) << ErrorOf(c.script);
}

// The limit of a script holds while it is read, for a stream whose size nobody knows before; and
// output that cannot be written stops the run at the line that printed it.
TEST_F(Driver, AnEndlessScriptAndLostOutputStopTheRun) {
    std::istringstream endless("frames 1\n" + std::string(16 * 1024 * 1024, 'x'));
    std::ostringstream out;
    try {
        app::ScriptDriver(*session, out).Run(endless, "stdin");
        FAIL() << "a script past its limit ran to its end";
    } catch (const app::ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "stdin:2: the script goes on past the 16777216 bytes a driver script may have");
    }

    std::istringstream script("frames 1\nstate\nframes 1\n");
    struct Full : std::streambuf {
        int overflow(int) override { return traits_type::eof(); }  // every write fails, as on a full disk
    } full;
    std::ostream lost(&full);
    try {
        app::ScriptDriver(*session, lost).Run(script, "t.txt");
        FAIL() << "lost output counted as a run to the end";
    } catch (const app::ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "t.txt:2: cannot write the output");
    }
}

// Below the smallest float, yet a number: a wait far shorter than a frame runs none.
TEST_F(Driver, ATinyWaitIsANumber) {
    const long before = session->engine().frameCount();
    EXPECT_EQ(ErrorOf("wait 1e-40\n"), "");
    EXPECT_EQ(session->engine().frameCount(), before);
}

TEST_F(Driver, TargetsMayHoldSpaces) {
    // Spaces inside the path belong to the name, while those at the line's end are dropped.
    EXPECT_EQ(Run("text /Canvas/Scroll View  \n"), "{\"text\":\"spaced\"}\n");
}

TEST_F(Driver, TextThatIsNotUtf8IsPrintedWithReplacements) {
    // The byte is set on the component directly, past the scene file. 0xff can't occur in UTF-8,
    // and it comes out as the three bytes of U+FFFD.
    session->engine().scene().FindByPath("/Canvas/Scroll View")->GetComponent<engine::Text>()->SetText("ab\xff");
    EXPECT_EQ(Run("text /Canvas/Scroll View\n"), "{\"text\":\"ab\xef\xbf\xbd\"}\n");
}

TEST_F(Driver, QuitEndsTheRun) {
    // If quit did not stop the run, state would leave a line in the output.
    std::string out = Run("quit\nstate\n");
    EXPECT_TRUE(out.empty());
}

}  // namespace
