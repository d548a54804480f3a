#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AimedTicks.h"
#include "Ask.h"
#include "FixedTickCounter.h"
#include "LabelActions.h"
#include "Messages.h"
#include "RecordingStarter.h"

namespace lingxi {
namespace {

// Every call the reading makes on the controls, in order, as readable lines.
using CallLog = std::vector<std::string>;

std::string Quote(const Text& text) {
    if (text.IsMissing()) return "<missing>";
    // Appended rather than concatenated: g++ 12's optimiser warns of an overlap in
    // "literal" + std::string that cannot happen (GCC bug 105329).
    std::string quoted = "\"";
    quoted += text.Bytes();
    quoted += '"';
    return quoted;
}

// A box that remembers its text and logs each call. A box given a fixed reading answers
// GetText with it, whatever was written: a box that the user typed into, say.
class RecordingBox final : public DigitBox {
  public:
    RecordingBox(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}
    void SetText(const Text& text) override {
        text_ = text;
        log_.push_back(name_ + ".SetText " + Quote(text));
    }
    Text GetText() const override {
        log_.push_back(name_ + ".GetText");
        if (reading_) return *reading_;
        return text_.Bytes().empty() ? Text::Missing() : text_;
    }
    void AlwaysRead(Text text) { reading_ = std::move(text); }
    const Text& Shown() const { return text_; }

  private:
    std::string name_;
    CallLog& log_;
    Text text_ = Text::FromBytes("");
    std::optional<Text> reading_;
};

class RecordingLabel final : public Label {
  public:
    explicit RecordingLabel(CallLog& log) : log_(log) {}
    void SetTextColour(Colour colour) override {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%06X", colour);
        log_.push_back(std::string("label.SetTextColour ") + hex);
    }
    void SetText(const Text& text) override {
        log_.push_back("label.SetText " +
                       std::string(text.Bytes() == FavourableMessageBytes     ? "favourable"
                                   : text.Bytes() == UnfavourableMessageBytes ? "unfavourable"
                                   : text.Bytes() == HiddenMessageBytes       ? "hidden"
                                                                              : "other"));
    }

  private:
    CallLog& log_;
};

class AskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SeedCounter = 0;
        GeneratorState = 1;
    }
    // Sets the tick at which the next press draws the given digits.
    void AimAt(int first, int second) {
        AimTicks(ticks, random, [=](int a, int b) { return a == first && b == second; });
    }
    void Press() { Ask(random, box1, box2, label); }

    CallLog log;
    FixedTickCounter ticks;
    RandomSource random{ticks};
    RecordingBox box1{"box1", log};
    RecordingBox box2{"box2", log};
    RecordingLabel label{log};
};

TEST_F(AskTest, FirstPressAtTick1000GivesFourOneAndTheFavourableVerdict) {
    ticks.value = 1000;
    Press();
    const CallLog expected = {
        "box1.SetText \"4\"", "box2.SetText \"1\"",         "box1.GetText",
        "box2.GetText",       "label.SetTextColour FF0000", "label.SetText favourable",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(AskTest, EachOutcomeWritesColourBeforeTextOrNothing) {
    struct Case {
        int first, second;
        CallLog verdict;
    };
    const CallLog secondReads = {"box2.GetText", "box1.GetText"};
    const Case cases[] = {
        {7, 3, {"label.SetTextColour FF0000", "label.SetText favourable"}},
        {3,
         7,
         {"box2.GetText", "box1.GetText", "label.SetTextColour 0000FF",
          "label.SetText unfavourable"}},
        // A tie reads both boxes again and leaves the label alone.
        {5, 5, {"box2.GetText", "box1.GetText"}},
    };
    for (const Case& c : cases) {
        AimAt(c.first, c.second);
        log.clear();
        Press();
        CallLog expected = {
            "box1.SetText \"" + std::to_string(c.first) + "\"",
            "box2.SetText \"" + std::to_string(c.second) + "\"",
            "box1.GetText",
            "box2.GetText",
        };
        expected.insert(expected.end(), c.verdict.begin(), c.verdict.end());
        EXPECT_EQ(log, expected) << c.first << " against " << c.second;
    }
}

TEST_F(AskTest, TheVerdictRestsOnTheTextsReadBack) {
    // The drawn digits say 7 over 3, but the first box reads back "10": "3" > "10" bytewise.
    AimAt(7, 3);
    box1.AlwaysRead(Text::FromBytes("10"));
    Press();
    EXPECT_EQ(box1.Shown().Bytes(), "7");
    EXPECT_EQ(box2.Shown().Bytes(), "3");
    EXPECT_EQ(log.back(), "label.SetText unfavourable");

    // A box that reads back nothing counts as empty: equal to an empty one, a tie.
    log.clear();
    box1.AlwaysRead(Text::Missing());
    box2.AlwaysRead(Text::FromBytes(""));
    Press();
    EXPECT_EQ(log.back(), "box1.GetText");
    EXPECT_EQ(log.size(), 6u);
}

TEST(LabelActions, HiddenMessageIsVioletColourFirst) {
    CallLog log;
    RecordingLabel label{log};
    ShowHiddenMessage(label);
    ShowHiddenMessage(label);
    const CallLog expected = {"label.SetTextColour FF0090", "label.SetText hidden",
                              "label.SetTextColour FF0090", "label.SetText hidden"};
    EXPECT_EQ(log, expected);
}

TEST(LabelActions, HomePageStartsOneProgramAPressAndIgnoresFailure) {
    RecordingStarter starter;
    OpenHomePage(starter);
    starter.succeed = false;
    OpenHomePage(starter);
    ASSERT_EQ(starter.lines.size(), 2u);
    EXPECT_EQ(starter.lines[0], starter.lines[1]);
    // The program that hands an address to the browser: explorer on Windows, xdg-open on Linux.
#ifdef _WIN32
    const std::string_view prefix = "explorer http://";
#else
    const std::string_view prefix = "xdg-open http://";
#endif
    ASSERT_EQ(starter.lines[0].rfind(prefix, 0), 0u) << starter.lines[0];
    // The address ends at its path "/": a host, then one slash, nothing after it.
    const std::string_view address = std::string_view(starter.lines[0]).substr(prefix.size());
    EXPECT_EQ(address.find('/'), address.size() - 1);
    EXPECT_GT(address.size(), 1u);
    EXPECT_EQ(address.find_first_of(" ?#"), std::string_view::npos);
}

}  // namespace
}  // namespace lingxi
