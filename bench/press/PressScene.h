#pragma once

#include <QApplication>
#include <memory>

#include "FixedTickCounter.h"
#include "InputFilter.h"
#include "MainWindow.h"
#include "ProgramStarter.h"
#include "RandomSource.h"

namespace lingxi::bench {

// The main window as start-up wires it, shown on the offscreen platform, with a clock that the
// scene steps so that every press ends in a verdict: both digit boxes change and the verdict
// label is repainted twice, the dearest path of a press.
class PressScene {
  public:
    // Needs a QApplication.
    PressScene();
    ~PressScene();
    PressScene(const PressScene&) = delete;
    PressScene& operator=(const PressScene&) = delete;

    // Chooses the clock reading for the next press; not part of the press itself.
    void PrepareVerdictPress();
    // One press of the ask button, up to the last pixel of it in the window's backing store.
    void Press();
    // The whole window painted afresh, controls and all.
    void RepaintWhole();

    const MainWindow& Window() const { return window_; }

  private:
    // Presses start no program here.
    class NoProgramStarter final : public ProgramStarter {
      public:
        bool StartProgram(const Text&) override { return false; }
    };

    FixedTickCounter ticks_{1000};
    RandomSource random_{ticks_};
    NoProgramStarter starter_;
    MainWindow window_;
    InputFilter filter_;
};

// The application for a scene on the offscreen platform, whatever the environment says.
std::unique_ptr<QApplication> OffscreenApplication(int& argc, char** argv);

}  // namespace lingxi::bench
