// Counts, under callgrind, the instructions of presses of the ask button or of full repaints
// of the window, on the offscreen platform. Run it as
//   valgrind --tool=callgrind --collect-atstart=no lingxi_press_count press|repaint [count]
// and divide the collected total by the count. Without valgrind it just does the work.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "PressScene.h"

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::atoi(argv[2]) : 20;
    if ((what != "press" && what != "repaint") || count <= 0) {
        std::fprintf(stderr, "usage: lingxi_press_count press|repaint [count]\n");
        return 2;
    }
    int toolkitArgc = 1;
    const auto application = lingxi::bench::OffscreenApplication(toolkitArgc, argv);
    lingxi::bench::PressScene scene;
    // One of each first, so that glyph caches and first-use set-up are not counted.
    scene.PrepareVerdictPress();
    scene.Press();
    scene.RepaintWhole();

    for (int i = 0; i < count; ++i) {
        if (what == "press") {
            scene.PrepareVerdictPress();
            CALLGRIND_TOGGLE_COLLECT;
            scene.Press();
            CALLGRIND_TOGGLE_COLLECT;
        } else {
            CALLGRIND_TOGGLE_COLLECT;
            scene.RepaintWhole();
            CALLGRIND_TOGGLE_COLLECT;
        }
    }
    // The picture is decoded once, however often the window is painted.
    std::printf("picture_decodes %d after %d %s\n", scene.Window().PictureDecodes(), count + 1,
                argv[1]);
    return 0;
}
