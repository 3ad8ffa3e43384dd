// Reading the program's own VERSIONINFO with GetFileVersionInfoA and VerQueryValueA.
#include "frame/win/AboutVersionInfo.h"

#include <windows.h>

#include <string>
#include <vector>

#include "frame/win/Program.h"
#include "frame/win/SystemLibrary.h"

namespace orv {
namespace {

// VERSION.DLL's three calls, loaded when the About box reads them rather than at every start.
struct VersionCalls {
  SystemLibrary library{"version.dll"};
  decltype(GetFileVersionInfoSizeA)* infoSize =
      library.Function<decltype(GetFileVersionInfoSizeA)>("GetFileVersionInfoSizeA");
  decltype(GetFileVersionInfoA)* info = library.Function<decltype(GetFileVersionInfoA)>("GetFileVersionInfoA");
  decltype(VerQueryValueA)* queryValue = library.Function<decltype(VerQueryValueA)>("VerQueryValueA");
  bool Loaded() const { return infoSize && info && queryValue; }
};

std::string QueryString(const VersionCalls& calls, std::vector<char>& block, const std::string& subBlock,
                        const char* name) {
  const std::string query = subBlock + name;
  char* value = nullptr;
  UINT length = 0;
  if (!calls.queryValue(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return "";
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

  facts.title = facts.exeName;  // until the version information names it
  const VersionCalls calls;
  if (!calls.Loaded()) return facts;  // as a file without version information
  DWORD ignored = 0;
  const DWORD size = calls.infoSize(path.c_str(), &ignored);
  if (size == 0) return facts;
  std::vector<char> block(size);
  if (!calls.info(path.c_str(), 0, size, block.data())) return facts;

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedLength = 0;
  if (calls.queryValue(block.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedLength) && fixed &&
      fixedLength >= sizeof(VS_FIXEDFILEINFO)) {
    facts.major = HIWORD(fixed->dwFileVersionMS);
    facts.minor = LOWORD(fixed->dwFileVersionMS);
    facts.revision = LOWORD(fixed->dwFileVersionLS);
  }

  // The first translation names the string table; English / Windows Latin 1 when there is none.
  WORD* translation = nullptr;
  UINT translationLength = 0;
  char subBlock[40] = "\\StringFileInfo\\040904E4\\";
  if (calls.queryValue(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                       &translationLength) &&
      translation && translationLength >= 4) {
    // USER32's formatter: the C library's would bring its own printf engine into every program.
    wsprintfA(subBlock, "\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
  }
  facts.title = QueryString(calls, block, subBlock, "FileDescription");
  facts.legalCopyright = QueryString(calls, block, subBlock, "LegalCopyright");
  facts.comments = QueryString(calls, block, subBlock, "Comments");
  if (facts.title.empty()) facts.title = facts.exeName;
  return facts;
}

}  // namespace orv
