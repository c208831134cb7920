#pragma once
// The controls of the client view as records, and what each one holds,
// read back from the control itself rather than from what was put in.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>

enum class ViewControlKind { toolbar, tree, list, frames, icon };

struct ViewControl {
  ViewControlKind kind = ViewControlKind::toolbar;
  HWND window = nullptr;
  int32_t code = 0;      // the client's request
  int32_t answer = 0;    // the plug-in's answer
  char part[24] = "";    // "enabled", "greyed", "cells 0-9"
  int imagesNeeded = 0;  // images the request needs (toolbar: its buttons)
  int itemsShown = 0;    // tree and list: the rows put in
  int cellWidth = 0;     // the size those images must have
  int cellHeight = 0;
  HIMAGELIST frames = nullptr;  // frames: the image list the window draws from
};

// Prints one line saying what `control` holds, and whether that is what
// the request needs.  Returns true when it is.
bool reportControl(const ViewControl& control);

// Prints the line for a request the plug-in answered with 0 or with a
// resource that could not be read; always false.
bool reportUnanswered(const char* kind, int32_t code, int32_t count, int32_t answer);
