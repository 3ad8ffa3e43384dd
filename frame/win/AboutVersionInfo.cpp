// Reading the program's own VERSIONINFO with GetFileVersionInfoA and VerQueryValueA.
#include "frame/win/AboutVersionInfo.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/win/Program.h"

namespace orv {
namespace {

std::string QueryString(std::vector<char>& block, const std::string& subBlock, const char* name) {
  const std::string query = subBlock + name;
  char* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return "";
  // The length counts the terminating NUL on Windows but not always on Wine: cut at the first NUL.
  std::string text(value, length);
  const size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

}  // namespace

ProgramFacts ReadOwnProgramFacts() {
  const std::string path = ProgramPath();
  const ProgramLocation location = SplitModulePath(path);
  ProgramFacts facts;
  facts.folder = location.folder;
  facts.exeName = location.exeName;

  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  facts.title = facts.exeName;  // until the version information names it
  if (size == 0) return facts;
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return facts;

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedLength = 0;
  if (VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedLength) && fixed &&
      fixedLength >= sizeof(VS_FIXEDFILEINFO)) {
    facts.major = HIWORD(fixed->dwFileVersionMS);
    facts.minor = LOWORD(fixed->dwFileVersionMS);
    facts.revision = LOWORD(fixed->dwFileVersionLS);
  }

  // The first translation names the string table; English / Windows Latin 1 when there is none.
  WORD* translation = nullptr;
  UINT translationLength = 0;
  char subBlock[40] = "\\StringFileInfo\\040904E4\\";
  if (VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                     &translationLength) &&
      translation && translationLength >= 4) {
    std::snprintf(subBlock, sizeof(subBlock), "\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
  }
  facts.title = QueryString(block, subBlock, "FileDescription");
  facts.legalCopyright = QueryString(block, subBlock, "LegalCopyright");
  facts.comments = QueryString(block, subBlock, "Comments");
  if (facts.title.empty()) facts.title = facts.exeName;
  return facts;
}

}  // namespace orv
