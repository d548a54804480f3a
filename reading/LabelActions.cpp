/*
 * Two label actions: start the home page command, its result ignored, or show the hidden message
 * in violet.
 */
#include "LabelActions.h"

#include "Messages.h"

namespace lingxi {

void OpenHomePage(ProgramStarter& starter) {
    static_cast<void>(starter.StartProgram(Text::FromBytes(HomePageCommandBytes)));
}

void ShowHiddenMessage(Label& verdict) {
    verdict.SetTextColour(Violet);
    verdict.SetText(Text::FromBytes(HiddenMessageBytes));
}

}  // namespace lingxi
