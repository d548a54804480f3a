// The start of the test programs that draw real widgets on the offscreen platform, which needs
// no display, also when the test runner lists the tests. The toolkit and the fonts get a home
// of the test's own and nothing of the runner's environment: no style, scale or platform theme
// of the runner's desktop, and no user's font settings (antialiasing, embedded bitmaps) change
// the pixels the tests read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <cstdio>

#include "PrivateHome.h"
#include "TemporaryFolder.h"

namespace {

#ifdef LINGXI_TESTS_DRAW_SONG_FACE
// The face the program's texts are drawn in; a stand-in face that fontconfig picks in its place
// would fail the tests in ways that do not say why.
bool HasSongFace() {
    if (QFontDatabase::families().contains(QStringLiteral("AR PL UMing CN"))) return true;
    std::fprintf(stderr,
                 "These tests draw text in the font AR PL UMing CN, which is not installed; "
                 "install it (Debian: fonts-arphic-uming) and run them again.\n");
    return false;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    const lingxi::e2e::TemporaryFolder folder;
    const lingxi::e2e::PrivateHome home(folder.Path());
    lingxi::e2e::ReplaceOwnEnvironment(
        home.Environment(lingxi::e2e::SystemSearchPath, {"QT_QPA_PLATFORM=offscreen"}));
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
#ifdef LINGXI_TESTS_DRAW_SONG_FACE
    if (!testing::GTEST_FLAG(list_tests) && !HasSongFace()) return 1;
#endif
    return RUN_ALL_TESTS();
}
