// Reading the help source: topic markup into styled paragraphs, and the faults it refuses.
#include <gtest/gtest.h>

#include "help/compiler/core/HelpSource.h"

namespace orv {
namespace {

using Kind = TextRun::Kind;
using Style = Paragraph::Style;

// Blank lines end a block, while an indented line continues the block above it. A "- " line starts
// a new bullet without needing a blank line first, so this text gives five paragraphs: title,
// body, heading and two bullets.
TEST(TopicMarkup, HeaderBlocksAndInlineMarks) {
  Topic topic = ParseTopic(
      "context: glimmet_help\n"
      "map: 20\n"
      "title: Glimmet \xE2\x80\x93 magnifier\n"
      "\n"
      "# Glimmet\n"
      "\n"
      "First line\n"
      "  and its continuation with **bold** and a [jump](contents).\n"
      "\n"
      "## Keys\n"
      "- **A**: one\n"
      "  more of one\n"
      "- two\n",
      "glimmet.txt");
  EXPECT_EQ(topic.context, "glimmet_help");
  EXPECT_EQ(topic.mapNumber, 20u);
  // The dash is three UTF-8 bytes in the source and the single byte 0x96 in the topic, so text
  // lengths after parsing are not those of the source.
  EXPECT_EQ(topic.title, "Glimmet \x96 magnifier");  // in code page 1252
  // A fatal check, because the lines below index the paragraphs directly and would read past the
  // end of a shorter list.
  ASSERT_EQ(topic.paragraphs.size(), 5u);
  EXPECT_EQ(topic.paragraphs[0].style, Style::Title);
  EXPECT_EQ(topic.paragraphs[1].style, Style::Body);
  EXPECT_EQ(topic.paragraphs[2].style, Style::Heading);
  EXPECT_EQ(topic.paragraphs[3].style, Style::Bullet);
  EXPECT_EQ(topic.paragraphs[4].style, Style::Bullet);

  const std::vector<TextRun>& body = topic.paragraphs[1].runs;
  ASSERT_EQ(body.size(), 5u);
  EXPECT_EQ(body[0].kind, Kind::Plain);
  // The line break and the two blanks of indentation collapse into one blank, so a run can span
  // source lines.
  EXPECT_EQ(body[0].text, "First line and its continuation with ");
  EXPECT_EQ(body[1].kind, Kind::Bold);
  EXPECT_EQ(body[1].text, "bold");
  EXPECT_EQ(body[2].text, " and a ");
  EXPECT_EQ(body[3].kind, Kind::Jump);
  EXPECT_EQ(body[3].text, "jump");
  EXPECT_EQ(body[3].target, "contents");
  // Text after the closing parenthesis goes on as a run of its own, even when it is a single
  // character.
  EXPECT_EQ(body[4].text, ".");

  // The "- " marker shows only in the style and not in the text, so the bold mark directly after
  // it yields the first run, with no empty plain run before it.
  const std::vector<TextRun>& bullet = topic.paragraphs[3].runs;
  ASSERT_EQ(bullet.size(), 2u);
  EXPECT_EQ(bullet[0].text, "A");
  EXPECT_EQ(bullet[1].text, ": one more of one");
}

TEST(TopicMarkup, FaultsNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {
      {"map: 10\ntitle: T\n\nText\n", "t.txt:1:"},                               // no context
      {"context: a\ntitle: T\nmap: ten\n\nText\n", "t.txt:3:"},                  // map not a number
      {"context: a b\ntitle: T\n\nText\n", "t.txt:1:"},                          // blank in a context name
      {"context: a\ntitle: T\ncolour: red\n\nText\n", "t.txt:3:"},               // unknown key
      {"context: a\ntitle: T\n\nOne\n\nSome **bold\n", "t.txt:6:"},              // bold not closed
      {"context: a\ntitle: T\n\n[jump](no way)\n", "t.txt:4:"},                  // bad jump target
      {"context: a\ntitle: T\n\n[jump(contents)\n", "t.txt:4:"},                 // not a jump form
      {"context: a\ntitle: T\n\nsee [note [Contents](contents)\n", "t.txt:4:"},  // stray [ before a jump
      {"context: a\ntitle: T\n\n[a] or [Contents](contents)\n", "t.txt:4:"},     // brackets before a jump
      {"context: a\ntitle: T\n\nan arrow \xE2\x86\x92\n", "t.txt:4:"},           // not in code page 1252
      {"context: a\ntitle: T\n\n", "t.txt:"},                                    // no text
  };
  for (const Case& c : cases) {
    try {
      ParseTopic(c.text, "t.txt");
      // Reached only when nothing was thrown. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const HelpSourceError& error) {
      // Searching backwards from position 0 can match only at the start, so a result of 0 means
      // that the message begins with the expected place.
      EXPECT_EQ(std::string(error.what()).rfind(c.where, 0), 0u) << error.what();
    }
  }
}

// A small document that passes validation, with two topics that jump to each other. Each topic has
// one body paragraph of three runs, such as "See ", the jump and ".", and the cases below rely on
// this when they change runs[1].
HelpDocument TwoTopics() {
  HelpDocument document;
  document.title = "Help";
  document.contentsContext = "contents";
  // The name has eight characters and is accepted; the case below with nine is refused.
  document.windows.push_back({"HlpWnd02", "Welcome", 0, 0, 500, 500});
  document.topics.push_back(ParseTopic("context: contents\nmap: 64000\ntitle: C\n\nSee [one](scrivelle).\n", "c"));
  document.topics.push_back(ParseTopic("context: scrivelle\nmap: 10\ntitle: One\n\nBack to [c](contents).\n", "s"));
  return document;
}

TEST(DocumentChecks, AGoodDocumentPasses) { EXPECT_NO_THROW(ValidateDocument(TwoTopics())); }

// The test above shows that the unchanged document passes, so a throw here comes from what the
// case changed. The lambdas capture nothing, which lets them convert to the plain function pointer
// in Case.
TEST(DocumentChecks, RefusesWhatWouldBreakTheFile) {
  struct Case {
    const char* what;
    void (*spoil)(HelpDocument&);
  };
  const Case cases[] = {
      {"jump to an unknown topic", [](HelpDocument& d) { d.topics[1].paragraphs[0].runs[1].target = "nowhere"; }},
      {"map number twice", [](HelpDocument& d) { d.topics[1].mapNumber = 64000; }},
      {"context twice, in another case", [](HelpDocument& d) { d.topics[1].context = "CONTENTS"; }},
      {"missing contents topic", [](HelpDocument& d) { d.contentsContext = "index"; }},
      {"window name too long", [](HelpDocument& d) { d.windows[0].name = "HlpWnd002"; }},
      {"window defined twice", [](HelpDocument& d) { d.windows.push_back(d.windows[0]); }},
      {"no title", [](HelpDocument& d) { d.title.clear(); }},
      // "contents" hashes above 0 and "glimmet" below: a viewer's search order would matter.
      {"hashes of both signs",
       [](HelpDocument& d) {
         // The topic and the jump to it are renamed together. Otherwise the jump would lead
         // nowhere and the document would be refused for that reason instead of for its hashes.
         d.topics[1].context = "glimmet";
         d.topics[0].paragraphs[0].runs[1].target = "glimmet";
       }},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that one case's damage cannot make the next one throw.
    HelpDocument document = TwoTopics();
    c.spoil(document);
    EXPECT_THROW(ValidateDocument(document), HelpSourceError) << c.what;
  }
}

// ParseProject gets topic texts through a callback, so no files are needed here. The callback
// notes each name, which shows both the order of the requests and that the paths arrive as written
// in the project.
TEST(ProjectFile, TitleWindowsAndTopicsInOrder) {
  std::vector<std::string> asked;
  HelpDocument document = ParseProject(
      "; comment\n"
      "title: Orvanta Help\n"
      "contents: contents\n"
      "window: HlpWnd02 | Welcome to Scrivelle | 96 64 576 800\n"
      "topic: topics/a.txt\n"
      "topic: topics/b.txt\n",
      "p", [&](const std::string& name) {
        asked.push_back(name);
        // The two texts differ in their context, which lets the check of topics[1] prove that the
        // parsed topics keep the project's order. Neither has a map line, so that header may be
        // left out.
        return "context: " + std::string(name == "topics/a.txt" ? "contents" : "scrivelle") + "\ntitle: T\n\nText\n";
      });
  EXPECT_EQ(document.title, "Orvanta Help");
  EXPECT_EQ(document.contentsContext, "contents");
  ASSERT_EQ(document.windows.size(), 1u);
  EXPECT_EQ(document.windows[0].name, "HlpWnd02");
  EXPECT_EQ(document.windows[0].caption, "Welcome to Scrivelle");
  // The four numbers are x, y, width and height; checking the first and the last shows that they
  // are not shifted.
  EXPECT_EQ(document.windows[0].x, 96);
  EXPECT_EQ(document.windows[0].height, 800);
  EXPECT_EQ(asked, (std::vector<std::string>{"topics/a.txt", "topics/b.txt"}));
  ASSERT_EQ(document.topics.size(), 2u);
  EXPECT_EQ(document.topics[1].context, "scrivelle");

  // Too few numbers, too many, one out of range (800 passed above, 2000 does not), missing bars
  // and an unknown key. None of these texts names a topic, so the callback is there only to fill
  // the parameter.
  for (const char* bad : {"window: W | c | 1 2 3\n", "window: W | c | 1 2 3 4 5\n", "window: W | c | 1 2 3 2000\n",
                          "window: W c 1 2 3 4\n", "colour: red\n"}) {
    EXPECT_THROW(ParseProject(bad, "p", [](const std::string&) { return std::string(); }), HelpSourceError) << bad;
  }
}

}  // namespace
}  // namespace orv
