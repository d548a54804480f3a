#pragma once

#include <optional>

#include "Ask.h"
#include "LabelActions.h"

namespace lingxi {

class ProgramStarter;
class RandomSource;

// Binds the program's handlers to the window's controls: the ask button runs the reading,
// the explanation opens the home page, the verdict area shows the hidden message. Each window
// layer's main window serves: its ask button has onClicked, its labels leftPressed, and its
// boxes and verdict are the reading's DigitBox and Label.
template <class Window>
void BindReading(Window& window, RandomSource& random, ProgramStarter& starter) {
    window.AskButton().onClicked = [&window, &random] {
        Ask(random, window.InFavourBox(), window.AgainstBox(), window.Verdict());
    };
    window.Explanation().leftPressed = [&starter](int, int, int) -> std::optional<bool> {
        OpenHomePage(starter);
        return std::nullopt;
    };
    window.Verdict().leftPressed = [&window](int, int, int) -> std::optional<bool> {
        ShowHiddenMessage(window.Verdict());
        return std::nullopt;
    };
}

}  // namespace lingxi
