// The About box read from the live message box: a hook on this thread sees
// the box come up, reads its caption, text, icon, owner and buttons, and
// closes it with OK.  A box that never comes up fails the test.  Run in
// code page 1251, the strings' own.
//
// Arguments: MODULE.DLL NO-DESCRIPTION.DLL LONG-DESCRIPTION.DLL NO-CAPTION-OR-FORMAT.DLL
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module_strings.h"
#include "stdcall_probe.h"
#include "test_arguments.h"

namespace {

constexpr int kTextId = 0xFFFF;  // the message box's static text
constexpr int kIconId = 1088;    // the message box's icon static

struct SeenBox {
  int boxes = 0;
  std::wstring caption;
  std::wstring text;
  HICON icon = nullptr;
  HWND owner = nullptr;
  bool bystanderEnabled = true;
  std::vector<int> buttons;  // visible push buttons by id
};

SeenBox seen;
HWND bystander;  // another top-level window of this thread

std::wstring windowText(HWND window) {
  std::vector<wchar_t> buffer(8192);
  int length = GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
  return std::wstring(buffer.data(), length > 0 ? length : 0);
}

HWND boxToRead;

// Runs from the box's own message loop, once the box has filled in its
// text, icon and buttons: reads them and closes the box with OK.
void CALLBACK readAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  HWND box = boxToRead;
  seen.caption = windowText(box);
  seen.text = windowText(GetDlgItem(box, kTextId));
  seen.icon = reinterpret_cast<HICON>(SendDlgItemMessageA(box, kIconId, STM_GETICON, 0, 0));
  seen.owner = GetWindow(box, GW_OWNER);
  seen.bystanderEnabled = IsWindowEnabled(bystander) != FALSE;
  const int ids[] = {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDHELP};
  for (int id : ids) {
    HWND button = GetDlgItem(box, id);
    if (button && (GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE)) seen.buttons.push_back(id);
  }
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

// The box is activated before it has initialised its controls, so the
// reading waits for the box's message loop.
LRESULT CALLBACK watchForBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wParam);
    char className[32] = "";
    GetClassNameA(box, className, sizeof className);
    if (std::string(className) == "#32770" && ++seen.boxes == 1) {
      boxToRead = box;
      SetTimer(nullptr, 0, 0, readAndClose);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct Shown {
  int32_t result;
  int32_t stackShift;
};

// Calls the module's setup entry with `owner` while the hook watches.
Shown showAbout(HMODULE module, HWND owner) {
  seen = SeenBox{};
  HHOOK hook = SetWindowsHookExA(WH_CBT, watchForBox, nullptr, GetCurrentThreadId());
  const uint32_t arguments[] = {reinterpret_cast<uint32_t>(owner)};
  ProbedCall call =
      callAsHost(reinterpret_cast<const void*>(GetProcAddress(module, "BKC_OnPlugInSetup")), arguments, 1);
  UnhookWindowsHookEx(hook);
  return Shown{call.result, call.stackShift};
}

std::wstring credits() {
  return fromUtf8(
      u8"Vestrak - Pellamor\r\n\r\nВерсия: 1.00.0001\r\nАвтор:  Остромир Клён\r\n"
      u8"E-Mail: klen@pella.test\r\nПосвящается Зоряне");
}

std::vector<std::wstring> linesOf(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(L"\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::wstring::npos) return lines;
    start = end + 2;
  }
}

std::string shown(const std::wstring& text) { return inCodePage(text, CP_UTF8); }

class AboutBox : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(1251u, GetACP()) << "run with the Russian ANSI code page (PELLAMOR_LOCALE=ru_RU.UTF-8)";
    bystander = CreateWindowA("STATIC", "bystander", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, bystander);
  }
  void TearDown() override { DestroyWindow(bystander); }
};

TEST_F(AboutBox, ShowsTheCreditsAndTheDescriptionUnderTheModulesIcon) {
  std::wstring description = moduleString(testArgument(0), 1);
  ASSERT_EQ(179u, description.size());
  HMODULE module = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, module);
  Shown call = showAbout(module, nullptr);
  ASSERT_EQ(1, seen.boxes) << "the About box did not come up (or came up more than once)";
  EXPECT_EQ(1, call.result);
  EXPECT_EQ(0, call.stackShift) << "BKC_OnPlugInSetup moved the stack";
  EXPECT_EQ(u8"О плагине", shown(seen.caption)) << "caption";

  std::vector<std::wstring> expected = linesOf(credits());
  expected.push_back(L"");
  expected.push_back(description);
  std::vector<std::wstring> got = linesOf(seen.text);
  ASSERT_EQ(8u, expected.size());
  EXPECT_EQ(expected.size(), got.size()) << "lines in the text:\n" << shown(seen.text);
  for (size_t i = 0; i < expected.size() && i < got.size(); ++i) {
    EXPECT_EQ(shown(expected[i]), shown(got[i])) << "line " << i + 1;
  }

  HICON icon101 = LoadIconA(module, MAKEINTRESOURCEA(101));
  ASSERT_NE(nullptr, icon101) << "the module has no icon group 101";
  EXPECT_EQ(icon101, seen.icon) << "the box does not show icon group 101 of the module";
  EXPECT_EQ(std::vector<int>{IDOK}, seen.buttons) << "the box should have a single OK button";
  EXPECT_EQ(nullptr, seen.owner);
  EXPECT_FALSE(seen.bystanderEnabled) << "task-modal: the thread's other windows are disabled";
  EXPECT_TRUE(IsWindowEnabled(bystander)) << "and enabled again once the box is closed";
  FreeLibrary(module);
}

TEST_F(AboutBox, BelongsToTheOwnerItIsGiven) {
  HMODULE module = LoadLibraryA(testArgument(0));
  ASSERT_NE(nullptr, module);
  HWND owner = CreateWindowA("STATIC", "owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, owner);
  Shown call = showAbout(module, owner);
  ASSERT_EQ(1, seen.boxes) << "the About box did not come up";
  EXPECT_EQ(1, call.result);
  EXPECT_EQ(0, call.stackShift);
  EXPECT_EQ(owner, seen.owner);
  DestroyWindow(owner);
  FreeLibrary(module);
}

struct VariantCase {
  const char* what;
  int argument;
  std::wstring caption;
  std::wstring text;
};

TEST_F(AboutBox, MissingOrLongStringsShapeTheBoxButNeverStopIt) {
  std::wstring longDescription = moduleString(testArgument(2), 1);
  ASSERT_GT(longDescription.size(), 1023u) << "the long test module's string 1 is not long";
  // The format cuts the whole text at 1023 characters; the description
  // alone was cut at 1023 when it was loaded.
  std::wstring longText = (credits() + L"\r\n\r\n" + longDescription.substr(0, 1023)).substr(0, 1023);
  const VariantCase cases[] = {
      {"module without string 1", 1, fromUtf8(u8"О плагине"), credits() + L"\r\n\r\n"},
      {"module with a long string 1", 2, fromUtf8(u8"О плагине"), longText},
      {"module without caption and format", 3, L"", L""},
  };
  for (const VariantCase& c : cases) {
    HMODULE module = LoadLibraryA(testArgument(c.argument));
    ASSERT_NE(nullptr, module) << c.what << ": " << testArgument(c.argument);
    Shown call = showAbout(module, nullptr);
    EXPECT_EQ(1, seen.boxes) << c.what << ": the About box did not come up";
    EXPECT_EQ(1, call.result) << c.what;
    EXPECT_EQ(0, call.stackShift) << c.what;
    EXPECT_EQ(shown(c.caption), shown(seen.caption)) << c.what << ": caption";
    EXPECT_EQ(c.text.size(), seen.text.size()) << c.what << ": characters in the text";
    EXPECT_EQ(shown(c.text), shown(seen.text)) << c.what << ": text";
    FreeLibrary(module);
  }
}

}  // namespace
