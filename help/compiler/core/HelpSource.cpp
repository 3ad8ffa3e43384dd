// Reads the help source: a project file naming the title, window types and topic files, and
// topic files in a small markup (headings, paragraphs, bullets, **bold**, [jump](context)).
#include "help/compiler/core/HelpSource.h"

#include <charconv>
#include <set>
#include <vector>

#include "help/compiler/core/Ansi.h"
#include "help/compiler/core/ContextHash.h"

namespace orv {
namespace {

// The result is a view into the same text. Dropping "\r" lets files with CRLF line ends parse like
// the others, and a line of blanks alone comes back empty.
std::string_view Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) {
    return {};
  }
  size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// The lines are views, so the text must outlive them. Empty lines are kept, which makes index + 1
// the line number used in error messages.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      // After a final newline start equals the size, and no extra empty line is added.
      if (start < text.size()) {
        lines.push_back(text.substr(start));
      }
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

[[noreturn]] void Fail(std::string_view origin, size_t line, const std::string& message) {
  throw HelpSourceError(std::string(origin) + ":" + std::to_string(line) + ": " + message);
}

// Adds the file and line to a conversion error, so that callers see only HelpSourceError for bad
// text.
std::string Ansi(std::string_view text, std::string_view origin, size_t line) {
  try {
    return Utf8ToAnsi(text);
  } catch (const std::invalid_argument& error) {
    Fail(origin, line, error.what());
  }
}

// The whole text must be the number: "12x", an empty text, a leading blank or "+" and a value too
// large for long all give false.
bool ParseNumber(std::string_view text, long& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "key: value" -> key, value; false when the line has no colon.
bool SplitKeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  // Only the first colon splits, so a title may hold further colons.
  size_t colon = line.find(':');
  if (colon == std::string_view::npos) {
    return false;
  }
  key = Trim(line.substr(0, colon));
  value = Trim(line.substr(colon + 1));
  return true;
}

// Inline markup of one paragraph's text: **bold** and [text](context).
std::vector<TextRun> ParseRuns(std::string_view text, std::string_view origin, size_t line) {
  std::vector<TextRun> runs;
  bool bold = false;
  std::string pending;
  // The run takes its kind from bold at the moment of the flush, so flush must come before bold
  // changes. Converting a whole run at once also keeps the bytes of a UTF-8 character together,
  // though the loop below gathers them one by one.
  auto flush = [&] {
    if (!pending.empty()) {
      runs.push_back({bold ? TextRun::Kind::Bold : TextRun::Kind::Plain, Ansi(pending, origin, line), {}});
      pending.clear();
    }
  };
  for (size_t i = 0; i < text.size();) {
    // compare stops at the end of the text, so a single "*" in last place stays plain text.
    if (text.compare(i, 2, "**") == 0) {
      flush();
      bold = !bold;
      i += 2;
    } else if (text[i] == '[') {
      size_t close = text.find("](", i);
      // A missing "](" is passed on as npos, so that one test below covers both missing parts.
      size_t end = close == std::string_view::npos ? close : text.find(')', close);
      if (end == std::string_view::npos) {
        Fail(origin, line, "a jump needs the form [text](context)");
      }
      std::string_view label = text.substr(i + 1, close - i - 1);
      std::string_view target = text.substr(close + 2, end - close - 2);
      // Only the spelling of the target is checked here; whether the topic exists is known once
      // all topics are read, in ValidateDocument.
      if (label.empty() || !IsValidContextName(target)) {
        Fail(origin, line, "a jump needs a text and a context name of letters, digits, _ and .");
      }
      // A stray bracket before a jump would otherwise swallow the text up to it into the jump.
      if (label.find_first_of("[]") != std::string_view::npos) {
        Fail(origin, line, "a jump's text cannot hold [ or ]");
      }
      if (bold) {
        Fail(origin, line, "a jump cannot stand inside bold text");
      }
      flush();
      runs.push_back({TextRun::Kind::Jump, Ansi(label, origin, line), std::string(target)});
      i = end + 1;
    } else {
      pending.push_back(text[i]);
      ++i;
    }
  }
  if (bold) {
    Fail(origin, line, "bold text is not closed with **");
  }
  flush();
  return runs;
}

// The lines of a block are joined before the inline markup is read, so bold text or a jump may run
// over a line end. Errors in it name the block's first line.
struct Block {
  Paragraph::Style style;
  std::string text;
  size_t line;
};

void AppendLine(std::string& text, std::string_view line) {
  if (!text.empty()) {
    text.push_back(' ');
  }
  text.append(line);
}

}  // namespace

// Works in three passes: header lines up to the first blank line, then the grouping of lines into
// blocks, then ParseRuns on each finished block. A text that begins with a blank line has no
// header and is rejected.
Topic ParseTopic(std::string_view text, std::string_view origin) {
  Topic topic;
  std::vector<std::string_view> lines = SplitLines(text);
  size_t i = 0;

  // Header lines up to the first blank line.
  for (; i < lines.size() && !Trim(lines[i]).empty(); ++i) {
    std::string_view key, value;
    if (!SplitKeyValue(lines[i], key, value)) {
      Fail(origin, i + 1, "a header line needs the form key: value");
    }
    if (key == "context") {
      if (!IsValidContextName(value)) {
        Fail(origin, i + 1, "a context name is letters, digits, _ and .");
      }
      topic.context = value;
    } else if (key == "map") {
      long number = 0;
      // The upper limit keeps the number within 31 bits, so the cast to uint32_t below loses
      // nothing.
      if (!ParseNumber(value, number) || number < 0 || number > 0x7FFFFFFF) {
        Fail(origin, i + 1, "map takes a whole number from 0");
      }
      topic.mapNumber = static_cast<uint32_t>(number);
    } else if (key == "title") {
      topic.title = Ansi(value, origin, i + 1);
    } else {
      Fail(origin, i + 1, "unknown header key '" + std::string(key) + "'");
    }
  }
  if (topic.context.empty() || topic.title.empty()) {
    Fail(origin, 1, "a topic needs the header lines context: and title:");
  }

  // Blocks of lines between blank lines; a bullet line starts a new item.
  std::vector<Block> blocks;
  // Tells whether a paragraph, heading or bullet is still open. Heading marks count only when none
  // is; inside a block, a line such as "# 5" is joined on as ordinary text.
  bool inBlock = false;
  for (; i < lines.size(); ++i) {
    std::string_view raw = lines[i];
    std::string_view line = Trim(raw);
    if (line.empty()) {
      inBlock = false;
      continue;
    }
    // Allowed inside a block too, so a list needs no blank lines: "- a", "- b", "more" gives the
    // items "a" and "b more". The line is already trimmed, so a lone "-" does not match and an
    // item always has text.
    if (line.starts_with("- ")) {
      blocks.push_back({Paragraph::Style::Bullet, std::string(Trim(line.substr(2))), i + 1});
      inBlock = true;
    } else if (!inBlock && line.starts_with("## ")) {
      blocks.push_back({Paragraph::Style::Heading, std::string(Trim(line.substr(3))), i + 1});
      inBlock = true;
    } else if (!inBlock && line.starts_with("# ")) {
      blocks.push_back({Paragraph::Style::Title, std::string(Trim(line.substr(2))), i + 1});
      inBlock = true;
    } else if (inBlock) {
      AppendLine(blocks.back().text, line);
    } else {
      blocks.push_back({Paragraph::Style::Body, std::string(line), i + 1});
      inBlock = true;
    }
  }
  for (const Block& block : blocks) {
    topic.paragraphs.push_back({block.style, ParseRuns(block.text, origin, block.line)});
  }
  if (topic.paragraphs.empty()) {
    Fail(origin, lines.size(), "the topic has no text");
  }
  return topic;
}

// Reads topics in the order the project lists them, which becomes their order in the file. Missing
// or conflicting entries pass here; ValidateDocument must run on the result to find them.
HelpDocument ParseProject(std::string_view text, std::string_view origin,
                          const std::function<std::string(const std::string&)>& loadFile) {
  HelpDocument document;
  std::vector<std::string_view> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = Trim(lines[i]);
    if (line.empty() || line.starts_with(";")) {
      continue;
    }
    std::string_view key, value;
    if (!SplitKeyValue(line, key, value)) {
      Fail(origin, i + 1, "a project line needs the form key: value");
    }
    if (key == "title") {
      document.title = Ansi(value, origin, i + 1);
    } else if (key == "contents") {
      document.contentsContext = value;
    } else if (key == "topic") {
      std::string path(value);
      // The path also serves as the origin, so an error inside a topic names the topic file and
      // not the project.
      document.topics.push_back(ParseTopic(loadFile(path), path));
    } else if (key == "window") {
      // window: NAME | caption | x y width height
      size_t bar1 = value.find('|');
      // Without a first bar the search is skipped and npos carried over, so the test below catches
      // one missing bar or two.
      size_t bar2 = bar1 == std::string_view::npos ? bar1 : value.find('|', bar1 + 1);
      if (bar2 == std::string_view::npos) {
        Fail(origin, i + 1, "window takes: name | caption | x y width height");
      }
      WindowType window;
      window.name = Trim(value.substr(0, bar1));
      window.caption = Ansi(Trim(value.substr(bar1 + 1, bar2 - bar1 - 1)), origin, i + 1);
      std::string_view numbers = Trim(value.substr(bar2 + 1));
      // The order here is the order in which the numbers stand in the source line.
      int16_t* fields[] = {&window.x, &window.y, &window.width, &window.height};
      for (int16_t* field : fields) {
        // Each turn takes the text up to the next blank and trims the rest: "10 20 300 400" gives
        // 10 and leaves "20 300 400". With too few numbers the rest is empty and ParseNumber
        // fails; with too many, something is left over for the test after the loop.
        size_t blank = numbers.find(' ');
        long number = 0;
        if (!ParseNumber(numbers.substr(0, blank), number) || number < 0 || number > 1023) {
          Fail(origin, i + 1, "window position and size are four numbers from 0 to 1023");
        }
        *field = static_cast<int16_t>(number);
        numbers = blank == std::string_view::npos ? std::string_view{} : Trim(numbers.substr(blank));
      }
      if (!numbers.empty()) {
        Fail(origin, i + 1, "window position and size are four numbers from 0 to 1023");
      }
      document.windows.push_back(window);
    } else {
      Fail(origin, i + 1, "unknown project key '" + std::string(key) + "'");
    }
  }
  return document;
}

// Stops at the first fault. The first pass over the topics collects every hash before the second
// looks at jumps, so a jump may point to a later topic.
void ValidateDocument(const HelpDocument& document) {
  auto fail = [](const std::string& message) { throw HelpSourceError(message); };
  if (document.title.empty()) {
    fail("the project needs a title");
  }
  if (document.topics.empty()) {
    fail("the project has no topics");
  }
  // The set sorts the hashes as signed values, so its first and last tell whether signs mix: -5
  // and 7 do, 3 and 7 do not.
  std::set<int32_t> hashes;
  std::set<uint32_t> numbers;
  for (const Topic& topic : document.topics) {
    // The viewer finds topics by hash alone, so two names with one hash would be one topic.
    if (!hashes.insert(ContextHash(topic.context)).second) {
      fail("context '" + topic.context + "' is used twice or shares its hash with another");
    }
    // Topics without a map number are left out, so any number of them may go without.
    if (topic.mapNumber && !numbers.insert(*topic.mapNumber).second) {
      fail("map number " + std::to_string(*topic.mapNumber) + " is used twice");
    }
  }
  // Viewers search the context table in an order of the hash that may be signed or unsigned;
  // names whose hashes share a sign make the two orders one.
  if (!hashes.empty() && (*hashes.begin() < 0) != (*hashes.rbegin() < 0)) {
    fail("the context hashes mix signs; rename a context (see ContextHash) so that all are alike");
  }
  for (const Topic& topic : document.topics) {
    for (const Paragraph& paragraph : topic.paragraphs) {
      for (const TextRun& run : paragraph.runs) {
        // The lookup goes by hash, so a jump may write the context name in another case.
        if (run.kind == TextRun::Kind::Jump && !hashes.contains(ContextHash(run.target))) {
          fail("topic '" + topic.context + "' jumps to the unknown context '" + run.target + "'");
        }
      }
    }
  }
  // An empty contents name is allowed, as CompileHelp starts out from the first topic.
  if (!document.contentsContext.empty() && !hashes.contains(ContextHash(document.contentsContext))) {
    fail("the contents topic '" + document.contentsContext + "' does not exist");
  }
  std::set<std::string> windowNames;
  for (const WindowType& window : document.windows) {
    // BuildSystemFile writes these into fields of 9 and 51 bytes, one of them for the closing NUL.
    // FixedString would cut a longer text without an error, so it has to be refused here. The
    // caption is already in ANSI, where one byte is one character.
    if (window.name.empty() || window.name.size() > 8 || window.caption.size() > 50) {
      fail("window '" + window.name + "': a name of 1 to 8 characters and a caption of up to 50");
    }
    if (!windowNames.insert(window.name).second) {
      fail("window '" + window.name + "' is defined twice");
    }
  }
}

}  // namespace orv
