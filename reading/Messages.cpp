// Compiled with the execution character set GBK: every literal below is stored as GBK bytes.
#include "Messages.h"

#include "HomePage.h"

namespace lingxi {

namespace {

template <std::size_t N>
constexpr std::string_view Bytes(const char (&literal)[N]) {
    return std::string_view(literal, N - 1);
}

constexpr char Favourable[] =
    "小灵犀：经过我详细而又严谨的分析。确定、一定、以及肯定、你的幸运指数很高。呵呵.."
    "足足有三万英尺高。"
    "别再犹豫了，赶快去实现你的想法吧！祝你好运哦~。";
constexpr char Unfavourable[] =
    "小灵犀：你知不知道吵醒我了？哼！虽然我还没睡醒。但是，我迷迷糊糊分析了一下下。恩...那个..."
    "嘻嘻..."
    "总而言之...言而总之...这件事情还是别去做啦...zzz ZZZ。";
// The author's QQ number sits between the two halves.
constexpr char Hidden[] =
    "小灵犀：哇！你太有探索精神了！嘿嘿...我要告诉你的是这个非常可爱小软件的作者叫青豆，她的QQ号是"
    "274264239"
    "。  这是我们之间的秘密哦，千万不要告诉别人~~。";
constexpr char Title[] = "问问灵犀V2.0";
constexpr char Caption[] = "问问灵犀";
constexpr char Explanation[] =
    "说 明：\r\n"
    "      绿框代表“应该指数”，红框代表“不应该指数”。建议选择数值大的为可行方案。\r\n"
    "                                         ———————— 分析结果 ————————";
constexpr char StartFailure[] = "载入启动窗口失败";
constexpr char SongFace[] = "宋体";
// What a screen reader calls the two digit boxes: the explanation's own words for them.
constexpr char InFavourName[] = "应该指数";
constexpr char AgainstName[] = "不应该指数";

static_assert(sizeof Favourable - 1 == 145);
static_assert(sizeof Unfavourable - 1 == 151);
static_assert(sizeof Hidden - 1 == 148);
static_assert(sizeof Title - 1 == 12);
static_assert(sizeof Explanation - 1 == 174);

}  // namespace

const std::string_view FavourableMessageBytes = Bytes(Favourable);
const std::string_view UnfavourableMessageBytes = Bytes(Unfavourable);
const std::string_view HiddenMessageBytes = Bytes(Hidden);
const std::string_view HomePageCommandBytes = Bytes(HomePage);
const std::string_view WindowTitleBytes = Bytes(Title);
const std::string_view AskCaptionBytes = Bytes(Caption);
const std::string_view ExplanationBytes = Bytes(Explanation);
const std::string_view StartFailureBytes = Bytes(StartFailure);
const std::string_view SongFaceBytes = Bytes(SongFace);
const std::string_view InFavourNameBytes = Bytes(InFavourName);
const std::string_view AgainstNameBytes = Bytes(AgainstName);

}  // namespace lingxi
