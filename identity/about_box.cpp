#include "about_box.h"

#include "module_instance.h"
#include "plugin_identity.h"

namespace {

// Load limits: what each piece may hold, terminator included.
constexpr int kDescriptionLimit = 1024;
constexpr int kCaptionLimit = 50;
constexpr int kFormatLimit = 101;
constexpr char kParagraphBreak[] = "\r\n\r\n";
// wsprintfA stops at 1024 bytes by itself; the buffer leaves it room to spare.
constexpr int kTextSize = 6150;

}  // namespace

void showAboutBox(HWND owner) {
  char description[kDescriptionLimit] = "";
  LoadStringA(moduleInstance, kDescriptionString, description, kDescriptionLimit);

  // The description stands as a paragraph of its own under the credits.
  char tail[sizeof kParagraphBreak - 1 + kDescriptionLimit] = "";
  lstrcpyA(tail, kParagraphBreak);
  lstrcatA(tail, description);

  char caption[kCaptionLimit] = "";
  LoadStringA(moduleInstance, kAboutCaptionString, caption, kCaptionLimit);
  char format[kFormatLimit] = "";
  LoadStringA(moduleInstance, kAboutFormatString, format, kFormatLimit);

  char text[kTextSize] = "";
  wsprintfA(text, format, kPluginName, kPluginVersion, tail);

  MSGBOXPARAMSA box = {};
  box.cbSize = sizeof box;
  box.hwndOwner = owner;
  box.hInstance = moduleInstance;
  box.lpszText = text;
  box.lpszCaption = caption;
  box.dwStyle = MB_TASKMODAL | MB_USERICON;
  box.lpszIcon = MAKEINTRESOURCEA(kAboutIcon);
  MessageBeep(MB_OK);
  MessageBoxIndirectA(&box);
}

extern "C" int32_t PELLAMOR_CALLBACK BKC_OnPlugInSetup(HWND owner) {
  showAboutBox(owner);
  return 1;
}
