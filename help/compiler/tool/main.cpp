// orv_helpc: compiles the help project named on the command line into a WinHelp file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "help/compiler/core/HelpCompiler.h"
#include "help/compiler/core/HelpSource.h"

namespace {

// Binary mode hands the parser the file's bytes unchanged, line ends included.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw orv::HelpSourceError("cannot read " + path.string());
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orv_helpc PROJECT OUTPUT.HLP\n";
    return 2;
  }
  try {
    std::filesystem::path project = argv[1];
    std::filesystem::path folder = project.parent_path();
    // Files the project names are looked up from the project's folder, not the current directory:
    // for "docs/app.prj", the name "intro.txt" reads "docs/intro.txt". An absolute name replaces
    // the folder.
    orv::HelpDocument document = orv::ParseProject(ReadText(project), project.string(),
                                                   [&](const std::string& name) { return ReadText(folder / name); });
    orv::Bytes bytes = orv::CompileHelp(document);

    std::filesystem::path output = argv[2];
    // A bare name such as "APP.HLP" has an empty parent path, so there is no folder to create.
    if (output.has_parent_path()) {
      std::filesystem::create_directories(output.parent_path());
    }
    // Written beside and renamed, so a failed build never leaves half a file.
    std::filesystem::path partial = output;
    // Appended to the whole name, "out/app.hlp" gives "out/app.hlp.part"; staying in the same
    // folder keeps the rename on one volume.
    partial += ".part";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out) {
        throw orv::HelpSourceError("cannot write " + partial.string());
      }
    }
    // The stream's scope has ended, so the file is closed; Windows can refuse to rename an open
    // one.
    std::filesystem::rename(partial, output);
  } catch (const std::exception& error) {
    std::cerr << "orv_helpc: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
