#pragma once

// Recognising a program's final frame on the screen, shared by the start-up benchmarks. A stage
// is the desktop the programs are started on: it has `ClientOf(program, window, scale)`, the
// client area of the program's window once it has its final size at that scale, and `X()`, the
// connection that reads the screen.
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "Picture.h"
#include "XConnection.h"

namespace lingxi::bench {

using Clock = std::chrono::steady_clock;

// The client area of the program's window, and of the floors beside it, at scale one.
constexpr int ClientWidth = 268;
constexpr int ClientHeight = 239;

// The program's final frame at the given scale: the empty digit boxes show green and red; the
// picture and the texts bring many colours.
inline bool LingxiLooksRightAt(const e2e::Picture& frame, int scale) {
    return e2e::IsNear(frame.At(4 * scale, 40 * scale), e2e::Rgb{0, 255, 0}, 8) &&
           e2e::IsNear(frame.At(92 * scale, 40 * scale), e2e::Rgb{255, 0, 0}, 8) &&
           e2e::CountColours(frame) > 16;
}
inline bool LingxiLooksRight(const e2e::Picture& frame) {
    return LingxiLooksRightAt(frame, 1);
}
inline bool LingxiAtTwiceLooksRight(const e2e::Picture& frame) {
    return LingxiLooksRightAt(frame, 2);
}

// What one program is, the scale it is drawn at (the screen's resolution over 96 DPI, or the
// toolkit's scale factor) and how its final frame is recognised.
struct Contender {
    std::string name;
    std::string path;
    bool (*looksRight)(const e2e::Picture&);
    std::optional<e2e::Picture> finalFrame;
    int scale = 1;
};

inline void Require(bool condition, const std::string& failure) {
    if (!condition) throw std::runtime_error(failure);
}

// Runs `step` until it says done; fails when the program ends or takes too long.
template <typename Step>
void PollUntil(e2e::ChildProcess& program, const std::string& what, Step step) {
    constexpr auto StartLimit = std::chrono::seconds(60);
    constexpr auto PollPause = std::chrono::milliseconds(1);
    const auto deadline = Clock::now() + StartLimit;
    while (!step()) {
        Require(program.IsRunning(), what + ": the program ended");
        Require(Clock::now() < deadline, what + ": no final frame in time");
        std::this_thread::sleep_for(PollPause);
    }
}

// Starts the program once and keeps the frame it settles on: one that stays the same this long.
template <typename Stage>
void LearnFinalFrame(Stage& stage, Contender& contender) {
    constexpr auto SettledAfter = std::chrono::milliseconds(700);
    const auto program = stage.Start(contender);
    e2e::WindowId window = 0;
    std::optional<e2e::Picture> previous;
    auto unchangedSince = Clock::now();
    PollUntil(*program, contender.name, [&] {
        const std::optional<e2e::Rect> client = stage.ClientOf(*program, window, contender.scale);
        if (!client) return false;
        e2e::Picture now = stage.X().Grab(*client);
        const auto moment = Clock::now();
        if (!previous || !(*previous == now)) unchangedSince = moment;
        previous = std::move(now);
        return moment - unchangedSince >= SettledAfter;
    });
    Require(contender.looksRight(*previous), contender.name + ": the final frame looks wrong");
    contender.finalFrame = std::move(previous);
}

// Waits until the program shows its final frame; its client area on the screen.
template <typename Stage>
e2e::Rect AwaitFinalFrame(Stage& stage, e2e::ChildProcess& program, const Contender& contender) {
    e2e::WindowId window = 0;
    e2e::Rect client;
    PollUntil(program, contender.name, [&] {
        const std::optional<e2e::Rect> found = stage.ClientOf(program, window, contender.scale);
        if (!found) return false;
        client = *found;
        return stage.X().Grab(client) == *contender.finalFrame;
    });
    return client;
}

}  // namespace lingxi::bench
