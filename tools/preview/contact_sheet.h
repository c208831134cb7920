#pragma once
#include <vector>

#include "image.h"
#include "pe_resources.h"

// contactSheet: every bitmap strip and icon group of a module, at 1x and at
// 8x with a pixel grid, cell numbers and, under toolbar buttons, the command
// identifier of the button.  Resources that cannot be decoded are listed as
// such so that the sheet itself shows what is wrong.
Image contactSheet(const std::vector<PeResource>& resources);
