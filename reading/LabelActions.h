#pragma once

#include "Controls.h"
#include "ProgramStarter.h"

namespace lingxi {

// The explanation's action: the author's home page in the user's browser; failure is silent.
void OpenHomePage(ProgramStarter& starter);
// The verdict area's action: the hidden message in violet.
void ShowHiddenMessage(Label& verdict);

}  // namespace lingxi
