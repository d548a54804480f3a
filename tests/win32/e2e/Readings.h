#pragma once

// The readings as the Windows program's end-to-end tests ask for them (see AskingAndReading.h).
#include "AskingAndReading.h"
#include "WineLingxi.h"
