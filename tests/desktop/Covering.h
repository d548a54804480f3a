#pragma once

// Another window laid over the running program's window and taken away again, as both programs'
// end-to-end tests do it: afterwards the window must show what it showed before.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoveringWindow.h"
#include "Picture.h"
#include "ProgramWindow.h"
#include "Waiting.h"
#include "XConnection.h"

namespace lingxi::e2e {

// No pixel of the window is this colour for long: the covering window shows wherever it is.
inline constexpr Rgb CoverColour{0xFF, 0x00, 0xFF};

struct Cover {
    const char* name;
    Rect inClient;  // may reach beyond the client area
};

inline constexpr Cover Covers[] = {
    // The whole window, frame and all.
    {"whole window", {-40, -60, 268 + 80, 239 + 100}},
    // Parts of both labels and nothing else, so that only part of the window repaints.
    {"labels only", {Explanation.x + 40, Explanation.y + 30, 120, 70}},
};

struct Uncovered {
    bool coverShown = false;  // the cover did show over its whole place
    bool asBefore = false;    // and once it was gone, the client area was as before
    int differing = 0;        // pixels that differed at the last look
};

// Lays a window over `cover` of the running program's client area, waits until it shows, takes
// it away and waits until the client area shows `before` again.
template <typename RunningProgram>
Uncovered CoverAndUncover(RunningProgram& program, const Cover& cover, const Picture& before) {
    const Rect onScreen{program.Client().x + cover.inClient.x,
                        program.Client().y + cover.inClient.y, cover.inClient.width,
                        cover.inClient.height};
    Uncovered result;
    {
        const CoveringWindow covering(program.X().DisplayName(), onScreen, CoverColour);
        result.coverShown = WaitUntil([&] {
            const Picture shown = program.X().Grab(onScreen);
            for (int y = 0; y < shown.Height(); ++y)
                for (int x = 0; x < shown.Width(); ++x)
                    if (!(shown.At(x, y) == CoverColour)) return false;
            return true;
        });
    }
    if (!result.coverShown) return result;
    result.asBefore = WaitUntil([&] {
        const Picture now = program.GrabClient();
        result.differing = 0;
        for (int y = 0; y < now.Height(); ++y)
            for (int x = 0; x < now.Width(); ++x)
                if (!(now.At(x, y) == before.At(x, y))) ++result.differing;
        return result.differing == 0;
    });
    return result;
}

// Covers the running program's window in each way of Covers and uncovers it: each time the
// client area shows again what it showed before.
template <typename RunningProgram>
void ExpectAsBeforeAfterEachCover(RunningProgram& program) {
    const Picture before = program.GrabClient();
    for (const Cover& cover : Covers) {
        SCOPED_TRACE(cover.name);
        const Uncovered uncovered = CoverAndUncover(program, cover, before);
        ASSERT_TRUE(uncovered.coverShown);
        EXPECT_TRUE(uncovered.asBefore) << uncovered.differing << " pixels differ";
    }
}

}  // namespace lingxi::e2e
