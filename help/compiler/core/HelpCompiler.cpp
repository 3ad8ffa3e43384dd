// Turns a checked help document into the bytes of a WinHelp 3.1 file.
#include "help/compiler/core/HelpCompiler.h"

#include <map>
#include <string>

#include "help/compiler/core/ContextHash.h"
#include "help/compiler/core/HelpSource.h"
#include "help/compiler/core/InternalFileSystem.h"
#include "help/compiler/core/SystemFiles.h"
#include "help/compiler/core/TopicFile.h"

namespace orv {

Bytes CompileHelp(const HelpDocument& document) {
  // This throws before anything is built; the code below relies on there being at least one topic
  // and on each context hash being unique.
  ValidateDocument(document);
  TopicFile topicFile = BuildTopicFile(document.topics);

  std::vector<std::pair<std::string, uint32_t>> contexts;
  std::vector<std::pair<uint32_t, uint32_t>> numbers;
  // The first topic in file order stands as the contents topic until a hash match in the loop
  // replaces it.
  uint32_t contentsOffset = topicFile.placements.front().offset;
  for (size_t t = 0; t < document.topics.size(); ++t) {
    const Topic& topic = document.topics[t];
    // Placements run parallel to the topics, so one index serves both.
    uint32_t offset = topicFile.placements[t].offset;
    contexts.emplace_back(topic.context, offset);
    if (topic.mapNumber) {
      numbers.emplace_back(*topic.mapNumber, offset);
    }
    // Comparing hashes rather than strings lets the contents name differ in case, just as
    // ValidateDocument accepts it.
    if (ContextHash(topic.context) == ContextHash(document.contentsContext)) {
      contentsOffset = offset;
    }
  }

  // The map sorts by name, so the order of these assignments does not affect the file.
  std::map<std::string, Bytes> files;
  files["|SYSTEM"] = BuildSystemFile(document, contentsOffset);
  files["|TOPIC"] = std::move(topicFile.bytes);
  files["|FONT"] = BuildFontFile();
  files["|CONTEXT"] = BuildContextFile(contexts);
  files["|CTXOMAP"] = BuildContextMapFile(numbers);
  return BuildInternalFileSystem(files);
}

}  // namespace orv
