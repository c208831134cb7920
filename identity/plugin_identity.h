#pragma once
// The texts the module introduces itself with.  They are constants of the
// module; only the description lives in the string table, so that it can be
// translated with the other strings.
extern const char kPluginName[];     // plain ASCII
extern const char kPluginVersion[];  // plain ASCII
extern const char kVendorLine[];     // code page 1251 bytes, whatever the system's

// String table ids: the description, the About box caption and its format.
enum : unsigned {
  kDescriptionString = 1,
  kAboutCaptionString = 2,
  kAboutFormatString = 3,
};

// The About box icon: group icon 101 of the module.
enum : unsigned { kAboutIcon = 101 };
