/*
 * Shows a plug-in's pictures in real Windows common controls and reports whether the requests were
 * met. runClientView asks the plug-in, through the request callback, for a resource identifier per
 * request code, and the add functions load that resource from the module and build controls from
 * it. They record blocks, controls and handles in one View, which the window procedures reach
 * through theView. Each group of blocks has to be added before layOut is called for it, and the
 * window gets its final size after the last group. The report is printed before the window is
 * shown, so it is made with or without show.
 */
#include "client_view.h"

#include <commctrl.h>

#include <cstdio>
#include <cwchar>

#include "client_requests.h"
#include "toolbar_layout.h"
#include "view_layout.h"
#include "view_report.h"

namespace {

// Room for every control and label the view makes.
constexpr int kMostControls = 64;
// Tree views and list views show this many rows before the next one.
constexpr int kTreeChunk = 10;
constexpr int kListChunk = 7;
// In an enabled toolbar the last three buttons, counted from the end,
// show the hot, the pressed and the checked state; the others are drawn
// plain, the formatting bar's letters among them.
constexpr int kHotFromEnd = 3;
// With 22 buttons the pictures are cells 0 to 21: cell 19 is hot, 20 pressed and 21 checked.
constexpr int kPressedFromEnd = 2;
constexpr int kCheckedFromEnd = 1;
constexpr UINT kFrameTimer = 1;
constexpr UINT kFrameMilliseconds = 120;
const wchar_t kViewClass[] = L"PellamorClientView";
const wchar_t kFramesClass[] = L"PellamorClientFrames";

// The state of one run, filled by the add functions and read by the report and the window
// procedures. The arrays are filled from the front and their counts say how much is in use. The
// request tables ask for 14 strips and 14 icon images at most, well within the room; the number of
// controls also depends on how many images the strips turn out to hold.
struct View : ViewLayout {
  ViewControl controls[kMostControls];
  int controlCount = 0;
  HIMAGELIST imageLists[kMostControls] = {};
  int imageListCount = 0;
  HICON icons[kMostControls] = {};
  int iconCount = 0;
  HWND frames = nullptr;
  // The same handle that loadStrip has put in imageLists, not a second list, so it needs no
  // release of its own.
  HIMAGELIST frameImages = nullptr;
  int frame = 0;
  bool complete = true;  // every request answered and read
};

// Set before the window is created and cleared at the end of runClientView; both procedures test
// it, because messages can arrive without a view to draw from.
View* theView = nullptr;  // for the two window procedures

// Paints the current cell of the animation strip. BeginPaint and EndPaint also mark the area as
// drawn; without them Windows would keep sending WM_PAINT.
LRESULT CALLBACK framesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT && theView != nullptr) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    ImageList_Draw(theView->frameImages, theView->frame, dc, 0, 0, ILD_NORMAL);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK viewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kFrameTimer && theView != nullptr && theView->frameImages != nullptr) {
        // Wraps round by the number of images really loaded, not the number asked for: with 13
        // images, frame 12 is followed by frame 0.
        theView->frame = (theView->frame + 1) % ImageList_GetImageCount(theView->frameImages);
        // FALSE leaves the old frame standing until the new one is drawn over it, which avoids
        // flicker. That works because the animation strip has no mask, so a frame covers its whole
        // cell.
        InvalidateRect(theView->frames, nullptr, FALSE);
      }
      return 0;
    case WM_DESTROY:
      // Ends the GetMessageW loop in runClientView; without it, closing the window would leave the
      // program waiting.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// Stores a copy of the record for the report. Once kMostControls are stored, further ones are
// dropped: the control stays in the window but is not reported.
void addControl(View& view, const ViewControl& control) {
  if (view.controlCount < kMostControls) view.controls[view.controlCount++] = control;
}

// Cuts the bitmap resource into cells. Only the width is passed: Windows takes the cell height
// from the bitmap's height and the number of images from its width, so a strip 96 wide with cells
// of 16 gives 6. Pixels of the mask colour become transparent, and CLR_NONE means no mask. Gives
// null when the bitmap cannot be loaded.
HIMAGELIST loadStrip(View& view, HMODULE plugin, int32_t identifier, int cellWidth, COLORREF mask) {
  HIMAGELIST list =
      ImageList_LoadImageA(plugin, MAKEINTRESOURCEA(identifier), cellWidth, 0, mask, IMAGE_BITMAP, LR_CREATEDIBSECTION);
  if (list != nullptr && view.imageListCount < kMostControls) view.imageLists[view.imageListCount++] = list;
  return list;
}

// One toolbar of the layout's buttons and separators, at `y` in `block`:
// enabled with a hot, a pressed and a checked button, or every button
// greyed.  Returns its height.
int addToolbar(View& view, Block* block, const ToolbarRequest& request, int32_t answer, const ToolbarLayout& layout,
               HIMAGELIST images, bool greyed, int y) {
  // The CCS styles keep the toolbar from docking itself to the top of its parent at full width,
  // which would undo the placing done here. The 40 is a provisional height, replaced once the
  // buttons can be measured.
  HWND bar = makeChild(view, TOOLBARCLASSNAMEW, nullptr,
                       TBSTYLE_FLAT | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, kWidestRow, 40);
  if (bar == nullptr) return 0;
  // A toolbar made through plain window creation must be told the size of TBBUTTON before it is
  // given buttons, as it uses that to tell which version of the structure the caller has.
  SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(bar, TB_SETBITMAPSIZE, 0, MAKELONG(layout.buttonWidth, layout.buttonHeight));
  SendMessageW(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  // One entry per layout item, separators included, so itemCount must not exceed
  // kMostToolbarItems.
  TBBUTTON buttons[kMostToolbarItems] = {};
  // Counts pictures, not items, since a separator uses up no cell: in the items {id, 0, id} the
  // buttons are items 0 and 2 but show cells 0 and 1.
  int cell = 0;
  int hotItem = -1;
  for (int i = 0; i < layout.itemCount; ++i) {
    TBBUTTON& button = buttons[i];
    button.idCommand = layout.items[i];
    if (layout.items[i] == 0) {
      button.fsStyle = BTNS_SEP;
      continue;
    }
    button.iBitmap = cell;
    button.fsStyle = BTNS_BUTTON;
    // A state without TBSTATE_ENABLED is what greys a button; the toolbar derives the grey look
    // from the same image list.
    button.fsState = greyed ? 0 : TBSTATE_ENABLED;
    if (!greyed && cell == layout.buttonCount - kPressedFromEnd) button.fsState |= TBSTATE_PRESSED;
    if (!greyed && cell == layout.buttonCount - kCheckedFromEnd) {
      button.fsStyle = BTNS_CHECK;
      button.fsState |= TBSTATE_CHECKED;
    }
    // Keeps the item index rather than the cell, because TB_SETHOTITEM counts separators too. With
    // fewer than three buttons no cell matches and hotItem stays -1.
    if (!greyed && cell == layout.buttonCount - kHotFromEnd) hotItem = i;
    ++cell;
  }
  SendMessageW(bar, TB_ADDBUTTONS, layout.itemCount, reinterpret_cast<LPARAM>(buttons));
  if (hotItem >= 0) SendMessageW(bar, TB_SETHOTITEM, hotItem, 0);
  RECT last = {};
  // The buttons stand in one row, so the right and bottom edges of the last item give the size of
  // the whole bar; 2 pixels are added as a margin.
  SendMessageW(bar, TB_GETITEMRECT, layout.itemCount - 1, reinterpret_cast<LPARAM>(&last));
  int width = last.right + 2;
  int height = last.bottom + 2;
  SetWindowPos(bar, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  addPart(block, bar, 0, y, width, height);
  ViewControl control;
  control.kind = ViewControlKind::toolbar;
  control.window = bar;
  control.code = request.code;
  control.answer = answer;
  std::snprintf(control.part, sizeof control.part, "%s", greyed ? "greyed" : "enabled");
  control.imagesNeeded = layout.buttonCount;
  control.cellWidth = layout.buttonWidth;
  control.cellHeight = layout.buttonHeight;
  addControl(view, control);
  return height;
}

// Shows each answered toolbar twice in one block, enabled and greyed. A request that yields no
// images is reported and skipped, and the remaining ones are still tried.
void addToolbars(View& view, HMODULE plugin, RequestResource request) {
  for (const ToolbarRequest& asked : kToolbarRequests) {
    int32_t answer = request(asked.code, asked.count, nullptr);
    static ToolbarLayout layout;  // large; one at a time
    HIMAGELIST images = nullptr;
    // The layout has to be read before the strip, as it supplies the cell width for cutting it.
    if (answer != 0 && readToolbarLayout(plugin, answer, &layout)) {
      images = loadStrip(view, plugin, answer, layout.buttonWidth, kToolbarMask);
    }
    if (images == nullptr) {
      // The report stands left of && so that it is printed even when complete is already false;
      // the other order would silence later failures.
      view.complete = reportUnanswered("toolbar", asked.code, asked.count, answer) && view.complete;
      continue;
    }
    Block* block = beginBlock(view, L"Toolbar %d -> %d", asked.code, answer);
    int height = addToolbar(view, block, asked, answer, layout, images, false, 0);
    // Both toolbars draw from the same image list, which a toolbar does not destroy with itself.
    addToolbar(view, block, asked, answer, layout, images, true, height + 2);
  }
}

// Tree views of cells `first` to `last` of a strip: the first cell the
// root, the others its children, one of them selected.
void addTree(View& view, const StripRequest& request, int32_t answer, HIMAGELIST images, int first, int last) {
  Block* block = beginBlock(view, L"%d -> %d: %d\x2013%d", request.code, answer, first, last);
  HWND tree = makeChild(view, WC_TREEVIEWW, nullptr,
                        WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 104, 100);
  if (tree == nullptr) return;
  SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
  HTREEITEM root = nullptr;
  HTREEITEM selected = nullptr;
  for (int cell = first; cell <= last; ++cell) {
    wchar_t text[16];
    std::swprintf(text, 16, L"%d", cell);
    TVINSERTSTRUCTW insert = {};
    // Null for the first item, which makes it a top-level one; from then on it is the first item's
    // handle, so the rest become its children.
    insert.hParent = root;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = text;
    insert.item.iImage = cell;
    // The tree view swaps to this picture when an item is selected; giving the same cell keeps the
    // selected row showing its own image.
    insert.item.iSelectedImage = cell;
    HTREEITEM item =
        reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    if (root == nullptr) root = item;
    // Selects the third cell, or the last one if there are fewer: cells 10 to 19 select 12, cells
    // 0 to 1 select 1.
    if (cell == first + 2 || (selected == nullptr && cell == last)) selected = item;
  }
  // Comes after the inserts, because an item without children cannot be expanded, and the height
  // below counts all rows as open.
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
  SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected));
  int rowHeight = static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0));
  // Ten cells at a row height of 18 give 18 * 10 + 4 = 184; the 4 leaves room for the border.
  int height = rowHeight * (last - first + 1) + 4;
  SetWindowPos(tree, nullptr, 0, 0, 104, height, SWP_NOMOVE | SWP_NOZORDER);
  addPart(block, tree, 0, 0, 104, height);
  ViewControl control;
  std::snprintf(control.part, sizeof control.part, "cells %d-%d", first, last);
  control.itemsShown = last - first + 1;
  control.kind = ViewControlKind::tree;
  control.window = tree;
  control.code = request.code;
  control.answer = answer;
  // What the client needs of the whole strip, while itemsShown counts just the cells in this tree.
  control.imagesNeeded = request.count;
  control.cellWidth = request.cellWidth;
  control.cellHeight = request.cellHeight;
  addControl(view, control);
}

// A list view (report view, one column) of cells `first` to `last` of a
// strip, one row selected.
void addList(View& view, const StripRequest& request, int32_t answer, HIMAGELIST images, int first, int last) {
  // The first list of a strip gets a heading without a range, even when more lists follow; later
  // ones name their cells.
  Block* block = first == 0 ? beginBlock(view, L"%d -> %d", request.code, answer)
                            : beginBlock(view, L"%d -> %d: %d\x2013%d", request.code, answer, first, last);
  int count = last - first + 1;
  // Room for the picture, a two-digit number and 12 pixels of padding.
  int columnWidth = request.cellWidth + textWidth(view, L"00") + 12;
  HWND list =
      makeChild(view, WC_LISTVIEWW, nullptr,
                WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_SINGLESEL, columnWidth + 4, 4000);
  if (list == nullptr) return;
  SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
  LVCOLUMNW column = {};
  column.mask = LVCF_WIDTH;
  column.cx = columnWidth;
  SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  for (int cell = first; cell <= last; ++cell) {
    wchar_t text[16];
    std::swprintf(text, 16, L"%d", cell);
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = cell - first;
    item.pszText = text;
    item.iImage = cell;
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  LVITEMW state = {};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  // The message takes a row, not a cell: row 2 of cells 7 to 13 is cell 9. A list of one or two
  // rows selects its last.
  SendMessageW(list, LVM_SETITEMSTATE, count > 2 ? 2 : count - 1, reinterpret_cast<LPARAM>(&state));
  RECT row = {};
  // LVM_GETITEMRECT reads from left which rectangle is wanted before it overwrites the structure.
  // The bottom of the last row then replaces the provisional height of 4000.
  row.left = LVIR_BOUNDS;
  SendMessageW(list, LVM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&row));
  int width = columnWidth + 4;
  int height = row.bottom + 4;
  SetWindowPos(list, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  addPart(block, list, 0, 0, width, height);
  ViewControl control;
  control.kind = ViewControlKind::list;
  control.window = list;
  control.code = request.code;
  control.answer = answer;
  std::snprintf(control.part, sizeof control.part, "cells %d-%d", first, last);
  control.imagesNeeded = request.count;
  control.itemsShown = count;
  control.cellWidth = request.cellWidth;
  control.cellHeight = request.cellHeight;
  addControl(view, control);
}

// The view has room for one animation, which matches the single animation entry in kStripRequests;
// a second would take over frames and frameImages.
void addFrames(View& view, const StripRequest& request, int32_t answer, HIMAGELIST images) {
  Block* block = beginBlock(view, L"%d -> %d, playing", request.code, answer);
  view.frames = makeChild(view, kFramesClass, nullptr, 0, request.cellWidth, request.cellHeight);
  view.frameImages = images;
  addPart(block, view.frames, 0, 0, request.cellWidth, request.cellHeight);
  ViewControl control;
  control.kind = ViewControlKind::frames;
  control.window = view.frames;
  control.code = request.code;
  control.answer = answer;
  control.imagesNeeded = request.count;
  control.cellWidth = request.cellWidth;
  control.cellHeight = request.cellHeight;
  control.frames = images;
  addControl(view, control);
}

// Called once per use, so that the caller can lay out trees, animation and lists in its own order;
// entries with another use are passed over before the plug-in is asked.
void addStrips(View& view, HMODULE plugin, RequestResource request, StripUse use) {
  for (const StripRequest& asked : kStripRequests) {
    if (asked.use != use) continue;
    int32_t answer = request(asked.code, asked.count, nullptr);
    HIMAGELIST images =
        answer == 0 ? nullptr : loadStrip(view, plugin, answer, asked.cellWidth, asked.masked ? kStripMask : CLR_NONE);
    if (images == nullptr) {
      view.complete = reportUnanswered("strip", asked.code, asked.count, answer) && view.complete;
      continue;
    }
    if (use == StripUse::tree) {
      // The number of images loaded decides how many trees there are, not the number asked for: 40
      // images give 0 to 9, 10 to 19, 20 to 29 and 30 to 39.
      int count = ImageList_GetImageCount(images);
      for (int first = 0; first < count; first += kTreeChunk) {
        int last = first + kTreeChunk - 1 < count - 1 ? first + kTreeChunk - 1 : count - 1;
        addTree(view, asked, answer, images, first, last);
      }
    } else if (use == StripUse::list) {
      int count = ImageList_GetImageCount(images);
      for (int first = 0; first < count; first += kListChunk) {
        // The last list is cut to what is left: 21 images give 0 to 6, 7 to 13 and 14 to 20, while
        // 6 images give one list, 0 to 5.
        int last = first + kListChunk - 1 < count - 1 ? first + kListChunk - 1 : count - 1;
        addList(view, asked, answer, images, first, last);
      }
    } else {
      addFrames(view, asked, answer, images);
    }
  }
}

void addIcons(View& view, HMODULE plugin, RequestResource request) {
  for (int32_t code : kIconRequests) {
    int32_t answer = request(code, 1, nullptr);
    // Begun before the icon is loaded, so the heading with the code and answer is there even when
    // no icon follows.
    Block* block = beginBlock(view, L"%d -> %d", code, answer);
    int x = 0;
    for (int size : kIconSizes) {
      HICON icon = answer == 0 ? nullptr
                               : static_cast<HICON>(LoadImageA(plugin, MAKEINTRESOURCEA(answer), IMAGE_ICON, size, size,
                                                               LR_DEFAULTCOLOR));
      if (icon == nullptr) {
        view.complete = reportUnanswered("icon", code, 1, answer) && view.complete;
        // Leaves out the remaining size, so a missing icon is reported once rather than once per
        // size.
        break;
      }
      if (view.iconCount < kMostControls) view.icons[view.iconCount++] = icon;
      HWND holder = makeChild(view, L"STATIC", nullptr, SS_ICON | SS_CENTERIMAGE, size, size);
      SendMessageW(holder, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
      // Sets the size again after the image, because an SS_ICON control sizes itself to its icon.
      SetWindowPos(holder, nullptr, 0, 0, size, size, SWP_NOMOVE | SWP_NOZORDER);
      // Lines the icons up at the bottom: the 16 pixel one lands at x 0, y 16, the 32 pixel one at
      // x 24, y 0.
      addPart(block, holder, x, 32 - size, size, size);
      ViewControl control;
      control.kind = ViewControlKind::icon;
      control.window = holder;
      control.code = code;
      control.answer = answer;
      control.cellWidth = size;
      control.cellHeight = size;
      addControl(view, control);
      x += size + 8;
    }
  }
}

// The colours this view is drawn in, so that a photograph says its scheme.
void addSchemeLine(View& view) {
  // Writes a system colour as decimal red, green and blue. The longest text, "255,255,255", takes
  // 12 characters with its terminator, within the 16 of each buffer.
  auto rgb = [](int index, wchar_t* out) {
    COLORREF colour = GetSysColor(index);
    std::swprintf(out, 16, L"%d,%d,%d", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  };
  wchar_t face[16], text[16], shadow[16], light[16], window[16], selection[16];
  rgb(COLOR_BTNFACE, face);
  rgb(COLOR_BTNTEXT, text);
  rgb(COLOR_3DSHADOW, shadow);
  rgb(COLOR_3DHILIGHT, light);
  rgb(COLOR_WINDOW, window);
  rgb(COLOR_HIGHLIGHT, selection);
  beginBlock(view, L"Button face %ls, text %ls, shadow %ls, highlight %ls; window %ls; selection %ls.", face, text,
             shadow, light, window, selection);
  beginBlock(view,
             L"Each toolbar enabled, its last three buttons hot, pressed and checked; under it every button "
             L"greyed.  Request -> the plug-in's answer.");
  beginBlock(view,
             L"One item of each tree and list is selected: the lists and the first tree draw it as the "
             L"control with the focus does, the other trees as unfocused ones.");
}

bool registerClasses() {
  WNDCLASSW viewClass = {};
  viewClass.lpfnWndProc = viewProc;
  viewClass.hInstance = GetModuleHandleW(nullptr);
  viewClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // Windows takes a system colour as a class brush in the form of its index plus one.
  viewClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  viewClass.lpszClassName = kViewClass;
  // Has no background brush, so nothing is erased between two frames of the animation.
  WNDCLASSW framesClass = {};
  framesClass.lpfnWndProc = framesProc;
  framesClass.hInstance = GetModuleHandleW(nullptr);
  framesClass.lpszClassName = kFramesClass;
  return RegisterClassW(&viewClass) != 0 && RegisterClassW(&framesClass) != 0;
}

}  // namespace

// Returns 0 when all requests were answered and all controls passed their report, otherwise 1.
// With show false the same controls are built and reported, but the window is destroyed without
// being shown. Good for one call per process: a second would fail in registerClasses, where the
// class names are already taken.
int runClientView(HMODULE plugin, RequestResource request, bool show) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  if (!registerClasses()) {
    std::printf("client view: cannot register its window classes (error %lu)\n", GetLastError());
    return 1;
  }
  static View view;
  theView = &view;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  view.window = CreateWindowExW(0, kViewClass, L"Pellamor as the mail client shows it", style, 0, 0, 400, 300, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  if (view.window == nullptr) {
    std::printf("client view: cannot create its window (error %lu)\n", GetLastError());
    return 1;
  }
  view.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

  addSchemeLine(view);
  SIZE size = layOut(view, 0, kViewMargin, {0, 0});
  // Remembers where the new blocks start, so that layOut is given just this group; the size it
  // returns carries the height reached so far into the next group.
  int toolbarsFrom = view.blockCount;
  addToolbars(view, plugin, request);
  size = layOut(view, toolbarsFrom, size.cy, size);
  int treesFrom = view.blockCount;
  addStrips(view, plugin, request, StripUse::tree);
  addStrips(view, plugin, request, StripUse::animation);
  size = layOut(view, treesFrom, size.cy + kViewGap, size);
  int listsFrom = view.blockCount;
  addStrips(view, plugin, request, StripUse::list);
  addIcons(view, plugin, request);
  size = layOut(view, listsFrom, size.cy + kViewGap, size);

  RECT frame = {0, 0, size.cx, size.cy};
  // Turns the size of the content into that of the whole window, adding caption and borders;
  // without it the content would be cut off at the right and bottom.
  AdjustWindowRect(&frame, style, FALSE);
  SetWindowPos(view.window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER);

  bool good = view.complete;
  // As with complete, the report call stands first so that a bad control does not keep later ones
  // from being reported.
  for (int i = 0; i < view.controlCount; ++i) good = reportControl(view.controls[i]) && good;
  std::printf("client view: %d controls, %s\n", view.controlCount,
              good ? "every one with its images from the plug-in" : "NOT every request shown");
  std::fflush(stdout);

  if (show) {
    ShowWindow(view.window, SW_SHOWNORMAL);
    UpdateWindow(view.window);
    // A client's selected item is drawn blended with the selection colour
    // only in the control that has the focus.  Each tree and list is told
    // it has it, so that every strip shows that look; the real focus stays
    // with the first tree.
    HWND focus = nullptr;
    for (int i = 0; i < view.controlCount; ++i) {
      const ViewControl& control = view.controls[i];
      if (control.kind != ViewControlKind::tree && control.kind != ViewControlKind::list) continue;
      if (focus == nullptr && control.kind == ViewControlKind::tree) focus = control.window;
      SendMessageW(control.window, WM_SETFOCUS, 0, 0);
    }
    if (focus != nullptr) SetFocus(focus);
    // Started only when an animation strip was loaded; the ticks reach viewProc through the loop
    // below.
    if (view.frameImages != nullptr) SetTimer(view.window, kFrameTimer, kFrameMilliseconds, nullptr);
    // Where it stands on the screen, title bar and frame included, for
    // whoever photographs it.
    RECT placed = {};
    GetWindowRect(view.window, &placed);
    std::printf("client view: window %ldx%ld+%ld+%ld\n", placed.right - placed.left, placed.bottom - placed.top,
                placed.left, placed.top);
    // Flushed before the loop starts to wait, so that a program reading the output gets the
    // position while the window is still open.
    std::fflush(stdout);
    MSG message;
    // The result is 0 for WM_QUIT and -1 for an error, so comparing with > 0 ends the loop on
    // both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  } else {
    DestroyWindow(view.window);
  }
  for (int i = 0; i < view.imageListCount; ++i) ImageList_Destroy(view.imageLists[i]);
  // A static control does not destroy an icon set by STM_SETIMAGE, and these were loaded without
  // LR_SHARED, so they are released here, once the window is gone.
  for (int i = 0; i < view.iconCount; ++i) DestroyIcon(view.icons[i]);
  theView = nullptr;
  return good ? 0 : 1;
}
