// The help file's content as the compiler sees it: title, window types and topics of styled paragraphs.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// A piece of a paragraph: plain or bold text, or the text of a jump to another topic.
struct TextRun {
  enum class Kind { Plain, Bold, Jump };
  Kind kind = Kind::Plain;
  std::string text;    // in the viewer's ANSI code page
  std::string target;  // context name of the jump's topic
};

struct Paragraph {
  enum class Style { Title, Heading, Body, Bullet };
  Style style = Style::Body;
  std::vector<TextRun> runs;
};

struct Topic {
  std::string context;                // context name, unique in the file
  std::optional<uint32_t> mapNumber;  // number a program asks for, if any
  std::string title;                  // the title the viewer lists (history, search)
  std::vector<Paragraph> paragraphs;
};

// A secondary window type that programs name after the file, as in "file>HlpWnd02".
struct WindowType {
  std::string name;     // up to 8 characters
  std::string caption;  // up to 50 characters
  // Position and size in the viewer's units, 1024 across and down the screen.
  int16_t x = 0, y = 0, width = 0, height = 0;
};

struct HelpDocument {
  std::string title;            // caption of the main help window
  std::string contentsContext;  // the topic shown when no topic is asked for
  std::vector<WindowType> windows;
  std::vector<Topic> topics;  // in file order
};

}  // namespace orv
