// Reads the help source: a project file naming the title, window types and topic files, and
// topic files in a small markup (headings, paragraphs, bullets, **bold**, [jump](context)).
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "help/compiler/core/HelpDocument.h"

namespace orv {

// A fault in the source, with the file and line it was found at.
class HelpSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// origin names the text in error messages.
Topic ParseTopic(std::string_view text, std::string_view origin);

// Reads the project; loadFile returns the text of a topic file named relative to the project.
HelpDocument ParseProject(std::string_view text, std::string_view origin,
                          const std::function<std::string(const std::string&)>& loadFile);

// Whole-document checks: unique context names and numbers, jumps that land, a contents topic,
// window names and captions that fit the file's fields.
void ValidateDocument(const HelpDocument& document);

}  // namespace orv
