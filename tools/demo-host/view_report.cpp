/*
 * Checks the controls of a client view by reading back what they hold and printing the figures
 * found. reportControl picks a reporter by the record's kind; the reporter gathers counts and
 * sizes, mostly by window messages, and compares them with what the record expects. One comparison
 * decides both the remark at the end of the line and the returned bool, so the two agree.
 * reportUnanswered handles requests that yielded no usable resource.
 */
#include "view_report.h"

#include <cstdio>

namespace {

// The image list's count and size, or 0 and 0x0 when there is none.
struct ImageListFacts {
  int count = 0;
  int width = 0;
  int height = 0;
};

// A null list gives zeros, so a control without images fails the comparison in fits whenever its
// record asks for a cell size above 0.
ImageListFacts factsOf(HIMAGELIST list) {
  ImageListFacts facts;
  if (list == nullptr) return facts;
  facts.count = ImageList_GetImageCount(list);
  ImageList_GetIconSize(list, &facts.width, &facts.height);
  return facts;
}

// Surplus images are accepted, but the cell size must match exactly, because an image list has one
// size for all its images.
bool fits(const ViewControl& control, const ImageListFacts& images) {
  return images.count >= control.imagesNeeded && images.width == control.cellWidth &&
         images.height == control.cellHeight;
}

const char* verdict(bool good) { return good ? "" : "  <- not what the request needs"; }

bool reportToolbar(const ViewControl& control) {
  int items = static_cast<int>(SendMessageA(control.window, TB_BUTTONCOUNT, 0, 0));
  int separators = 0;
  int enabled = 0;
  // Starting at -1 lets a toolbar without buttons pass the index test later, since -1 is below a
  // count of 0.
  int highestImage = -1;
  for (int i = 0; i < items; ++i) {
    TBBUTTON button = {};
    SendMessageA(control.window, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
    // A separator's iBitmap holds its width rather than an image index, so it must be skipped
    // before the highest index is taken.
    if (button.fsStyle & BTNS_SEP) {
      ++separators;
      continue;
    }
    if (button.fsState & TBSTATE_ENABLED) ++enabled;
    if (button.iBitmap > highestImage) highestImage = button.iBitmap;
  }
  ImageListFacts images = factsOf(reinterpret_cast<HIMAGELIST>(SendMessageA(control.window, TB_GETIMAGELIST, 0, 0)));
  int buttons = items - separators;
  // With 38 items and 1 separator, 37 buttons are compared with imagesNeeded. The last test
  // catches a button pointing past the image list: with 37 images the highest valid index is 36.
  bool good = buttons == control.imagesNeeded && fits(control, images) && highestImage < images.count;
  std::printf("toolbar %d -> %d %s: items %d, separators %d, buttons %d (enabled %d), images %d of %dx%d%s\n",
              static_cast<int>(control.code), static_cast<int>(control.answer), control.part, items, separators,
              buttons, enabled, images.count, images.width, images.height, verdict(good));
  return good;
}

bool reportTree(const ViewControl& control) {
  int items = static_cast<int>(SendMessageA(control.window, TVM_GETCOUNT, 0, 0));
  ImageListFacts images =
      factsOf(reinterpret_cast<HIMAGELIST>(SendMessageA(control.window, TVM_GETIMAGELIST, TVSIL_NORMAL, 0)));
  // Rows and images are checked separately because their numbers can differ, as with 10 rows
  // drawing on a list of 40 images.
  bool good = items == control.itemsShown && fits(control, images);
  std::printf("tree %d -> %d %s: items %d, images %d of %dx%d%s\n", static_cast<int>(control.code),
              static_cast<int>(control.answer), control.part, items, images.count, images.width, images.height,
              verdict(good));
  return good;
}

bool reportList(const ViewControl& control) {
  int items = static_cast<int>(SendMessageA(control.window, LVM_GETITEMCOUNT, 0, 0));
  ImageListFacts images =
      factsOf(reinterpret_cast<HIMAGELIST>(SendMessageA(control.window, LVM_GETIMAGELIST, LVSIL_SMALL, 0)));
  bool good = items == control.itemsShown && fits(control, images);
  std::printf("list %d -> %d %s: items %d, images %d of %dx%d%s\n", static_cast<int>(control.code),
              static_cast<int>(control.answer), control.part, items, images.count, images.width, images.height,
              verdict(good));
  return good;
}

bool reportFrames(const ViewControl& control) {
  ImageListFacts images = factsOf(control.frames);
  // The image list comes from the record and not from the window, so IsWindow is what shows that
  // the control itself still exists.
  bool good = IsWindow(control.window) && fits(control, images);
  std::printf("animation %d -> %d: frames %d of %dx%d%s\n", static_cast<int>(control.code),
              static_cast<int>(control.answer), images.count, images.width, images.height, verdict(good));
  return good;
}

bool reportIcon(const ViewControl& control) {
  HICON icon = reinterpret_cast<HICON>(SendMessageA(control.window, STM_GETIMAGE, IMAGE_ICON, 0));
  int width = 0;
  int height = 0;
  ICONINFO info = {};
  // GetIconInfo creates new bitmaps that belong to the caller, which is why both are deleted below
  // once measured. If there is no icon or the call fails, the size stays 0x0.
  if (icon != nullptr && GetIconInfo(icon, &info)) {
    BITMAP bitmap = {};
    if (info.hbmColor != nullptr) {
      GetObjectA(info.hbmColor, sizeof bitmap, &bitmap);
      width = bitmap.bmWidth;
      height = bitmap.bmHeight;
    } else if (info.hbmMask != nullptr) {
      // A monochrome icon keeps both halves in its mask.
      GetObjectA(info.hbmMask, sizeof bitmap, &bitmap);
      width = bitmap.bmWidth;
      // The two halves are stacked, so a mask of 32x64 means an icon of 32x32.
      height = bitmap.bmHeight / 2;
    }
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  }
  bool good = width == control.cellWidth && height == control.cellHeight;
  std::printf("icon %d -> %d: %dx%d%s\n", static_cast<int>(control.code), static_cast<int>(control.answer), width,
              height, verdict(good));
  return good;
}

}  // namespace

bool reportControl(const ViewControl& control) {
  switch (control.kind) {
    case ViewControlKind::toolbar:
      return reportToolbar(control);
    case ViewControlKind::tree:
      return reportTree(control);
    case ViewControlKind::list:
      return reportList(control);
    case ViewControlKind::frames:
      return reportFrames(control);
    case ViewControlKind::icon:
      return reportIcon(control);
  }
  // Reached only when kind holds a value outside the enumeration, since each case above returns.
  return false;
}

bool reportUnanswered(const char* kind, int32_t code, int32_t count, int32_t answer) {
  // Zero is the plug-in's refusal; any other number, negative ones included, is printed as the
  // resource that could not be read.
  if (answer == 0) {
    std::printf("%s %d (%d images) -> 0: the plug-in offers nothing, not shown\n", kind, static_cast<int>(code),
                static_cast<int>(count));
  } else {
    std::printf("%s %d (%d images) -> %d: that resource cannot be read from the plug-in\n", kind,
                static_cast<int>(code), static_cast<int>(count), static_cast<int>(answer));
  }
  return false;
}
