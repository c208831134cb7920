#pragma once
#include <string>

// String `id` of the module file at `path`, read as UTF-16 straight from
// its string table, without running the module; empty when missing.
std::wstring moduleString(const char* path, unsigned id);

// `text` in code page `codePage`, as LoadStringA or a host would see it.
std::string inCodePage(const std::wstring& text, unsigned codePage);

// UTF-8 source text as UTF-16.
std::wstring fromUtf8(const char* text);
