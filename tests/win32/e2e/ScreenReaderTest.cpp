// What a screen reader on Windows hears of the window: each control's name, role and value as a
// separate process reads them through the system's accessibility functions, and the verdicts
// and the hidden message announced as they appear.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HiddenMessage.h"
#include "ReadingOnScreen.h"
#include "TemporaryFolder.h"
#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

// The roles of the system's accessibility interface.
constexpr int RoleWindow = 9;
constexpr int RoleClient = 10;
constexpr int RoleStaticText = 41;
constexpr int RoleText = 42;
constexpr int RolePushButton = 43;

constexpr char Favourable[] =
    "小灵犀：经过我详细而又严谨的分析。确定、一定、以及肯定、你的幸运指数很高。呵呵.."
    "足足有三万英尺高。别再犹豫了，赶快去实现你的想法吧！祝你好运哦~。";
constexpr char Unfavourable[] =
    "小灵犀：你知不知道吵醒我了？哼！虽然我还没睡醒。但是，我迷迷糊糊分析了一下下。恩...那个..."
    "嘻嘻...总而言之...言而总之...这件事情还是别去做啦...zzz ZZZ。";
constexpr char HiddenBeforeNumber[] =
    "小灵犀：哇！你太有探索精神了！嘿嘿...我要告诉你的是这个非常可爱小软件的作者叫青豆，她的QQ号是";
constexpr char HiddenAfterNumber[] = "。  这是我们之间的秘密哦，千万不要告诉别人~~。";
constexpr char ExplanationText[] =
    "说 明：\r\n      绿框代表“应该指数”，红框代表“不应该指数”。建议选择数值大的为可行方案。\r\n"
    "                                         ———————— 分析结果 ————————";

// One line of the client's output: its fields by key, their values unescaped.
using Fields = std::map<std::string, std::string>;

std::string Unescaped(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char next = text[++i];
        plain += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return plain;
}

Fields ParseLine(const std::string& line) {
    Fields fields;
    std::istringstream parts(line);
    std::string part;
    while (std::getline(parts, part, '\t')) {
        const std::size_t equals = part.find('=');
        if (equals == std::string::npos)
            fields[part] = "";
        else
            fields[part.substr(0, equals)] = Unescaped(part.substr(equals + 1));
    }
    return fields;
}

std::string WholeFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<Fields> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<Fields> lines;
    std::string line;
    // Only whole lines: the client may be writing the next one.
    while (std::getline(in, line) && !in.eof()) {
        // Windows ends a program's lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(ParseLine(line));
    }
    return lines;
}

std::string PlaceOf(const Rect& control) {
    return std::to_string(control.x) + "," + std::to_string(control.y);
}

bool IsHiddenMessage(const std::string& text) {
    const std::string before = HiddenBeforeNumber;
    const std::string after = HiddenAfterNumber;
    if (text.size() != before.size() + 9 + after.size()) return false;
    if (text.compare(0, before.size(), before) != 0) return false;
    if (text.compare(before.size() + 9, after.size(), after) != 0) return false;
    const std::string number = text.substr(before.size(), 9);
    return number.find_first_not_of("0123456789") == std::string::npos;
}

// The screen-reader client running under Wine on the program's desktop, its output in `folder`.
std::unique_ptr<ChildProcess> StartClient(WineLingxi& lingxi, const TemporaryFolder& folder,
                                          const std::string& mode) {
    const std::filesystem::path client =
        std::filesystem::path(LINGXI_WINDOWS_STANDINS) / "ScreenReaderClient.exe";
    return lingxi.Prefix().Start(client, &lingxi.Desktop(), folder.Path() / (mode + ".out"),
                                 folder.Path() / (mode + ".err"), {mode});
}

// Everything the client reads of the window at once, by where each object lies; `said` gets
// the client's whole output, for the messages of a failed check.
std::map<std::string, Fields> ReadWindow(WineLingxi& lingxi, std::string& said) {
    TemporaryFolder folder;
    std::unique_ptr<ChildProcess> client = StartClient(lingxi, folder, "read");
    const std::optional<Ending> ending = client->AwaitEnd(StartLimit);
    EXPECT_TRUE(ending.has_value() && ending->exited && ending->code == 0)
        << "the client did not read the window";
    said = WholeFile(folder.Path() / "read.out") + WholeFile(folder.Path() / "read.err");
    std::map<std::string, Fields> objects;
    for (Fields& line : ReadLines(folder.Path() / "read.out")) objects[line["at"]] = line;
    return objects;
}

struct Expected {
    std::string at;
    std::string what;
    std::string name;
    int role;
};

TEST(ScreenReader, ReadsEachControlsNameRoleAndValue) {
    WineLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    lingxi.ClickCentreOf(AskButton);
    // The program takes input in order: once the hidden message shows, the reading was made.
    ASSERT_TRUE(ShowHiddenMessage(lingxi, clean));
    std::string said;
    std::map<std::string, Fields> objects = ReadWindow(lingxi, said);
    SCOPED_TRACE(said);

    const std::vector<Expected> table = {
        {"window", "the window", WindowTitle, RoleWindow},
        {"client", "the window's client area", WindowTitle, RoleClient},
        {PlaceOf(FirstBox), "the green box", "应该指数", RoleText},
        {PlaceOf(SecondBox), "the red box", "不应该指数", RoleText},
        {PlaceOf(AskButton), "the ask button", "问问灵犀", RolePushButton},
        {PlaceOf(Explanation), "the explanation", ExplanationText, RoleStaticText},
    };
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.what);
        ASSERT_TRUE(objects.contains(expected.at)) << "nothing found at " << expected.at;
        Fields& object = objects[expected.at];
        EXPECT_EQ(object["name"], expected.name);
        EXPECT_EQ(object["role"], std::to_string(expected.role));
    }
    Fields& verdict = objects[PlaceOf(Verdict)];
    EXPECT_TRUE(IsHiddenMessage(verdict["name"])) << verdict["name"];
    EXPECT_EQ(verdict["role"], std::to_string(RoleStaticText));

    // Each box's value is the digit it shows, as the clipboard copies it.
    for (const Rect& box : {FirstBox, SecondBox}) {
        SCOPED_TRACE(PlaceOf(box));
        const std::optional<std::string> shown = lingxi.CopyTextOf(box);
        ASSERT_TRUE(IsOneDigit(shown));
        Fields& object = objects[PlaceOf(box)];
        ASSERT_TRUE(object.contains("value")) << "no value";
        EXPECT_EQ(object["value"], *shown);
    }
}

// After each press, the verdict the digits call for is announced by the verdict label, and
// nothing on equal digits; a press on the verdict area announces the hidden message. Presses go
// on until both verdicts were heard. A screen reader reads the name when the announcement
// reaches it, so each announcement is awaited before the label changes again.
TEST(ScreenReader, HearsEachNewVerdictAndTheHiddenMessage) {
    WineLingxi lingxi;
    TemporaryFolder folder;
    std::unique_ptr<ChildProcess> client = StartClient(lingxi, folder, "watch");
    const std::filesystem::path heard = folder.Path() / "watch.out";
    ASSERT_TRUE(WaitUntil([&] { return !ReadLines(heard).empty(); }, StartLimit))
        << "the client did not start listening";

    // What the verdict label's client area announced since the `from`th line.
    const auto verdictAnnouncements = [&](std::size_t from) {
        std::vector<std::string> names;
        std::vector<Fields> lines = ReadLines(heard);
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i]["at"] == PlaceOf(Verdict) && lines[i]["object"] == "client")
                names.push_back(lines[i]["name"]);
        return names;
    };
    const auto allHeard = [&] {
        return "heard:\n" + WholeFile(heard) + WholeFile(folder.Path() / "watch.err");
    };
    // Presses the verdict area and waits for the hidden message's announcement; what the label
    // announced since the `from`th line, the hidden message last.
    const auto showHiddenMessage = [&](std::size_t from) {
        lingxi.ClickCentreOf(Verdict);
        std::vector<std::string> names;
        const bool announced = WaitUntil([&] {
            names = verdictAnnouncements(from);
            return !names.empty() && IsHiddenMessage(names.back());
        });
        EXPECT_TRUE(announced) << "the hidden message was not announced; " << allHeard();
        return names;
    };

    bool favourableHeard = false;
    bool unfavourableHeard = false;
    for (int press = 1; press <= 20 && !(favourableHeard && unfavourableHeard); ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        const std::size_t from = ReadLines(heard).size();
        lingxi.ClickCentreOf(AskButton);
        // The program takes input in order: the boxes are read back after the press was taken.
        const std::optional<std::string> first = lingxi.CopyTextOf(FirstBox);
        const std::optional<std::string> second = lingxi.CopyTextOf(SecondBox);
        ASSERT_TRUE(IsOneDigit(first) && IsOneDigit(second));
        if (*first == *second) {
            // Announcements arrive in order: none before the hidden message's means none.
            const std::vector<std::string> names = showHiddenMessage(from);
            EXPECT_EQ(names.size(), 1u) << "equal digits announced something; " << allHeard();
            continue;
        }
        const bool favourable = *first > *second;
        std::vector<std::string> names;
        ASSERT_TRUE(WaitUntil([&] {
            names = verdictAnnouncements(from);
            return !names.empty();
        })) << "no verdict announced for "
            << *first << " to " << *second << "; " << allHeard();
        EXPECT_EQ(names, std::vector<std::string>{favourable ? Favourable : Unfavourable})
            << *first << " to " << *second;
        (favourable ? favourableHeard : unfavourableHeard) = true;
    }
    EXPECT_TRUE(favourableHeard) << "no favourable verdict heard";
    EXPECT_TRUE(unfavourableHeard) << "no unfavourable verdict heard";

    // The hidden message over a verdict, heard alone.
    const std::vector<std::string> names = showHiddenMessage(ReadLines(heard).size());
    EXPECT_EQ(names.size(), 1u) << allHeard();
}

}  // namespace
}  // namespace lingxi::e2e
