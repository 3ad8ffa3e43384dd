#include <gtest/gtest.h>

#include <string>

#include "FakeScrivellePlatform.h"
#include "drawboard/core/FigureMachine.h"
#include "drawboard/core/ScrivelleMenu.h"

namespace orv {
namespace {

using testing::FakeScrivellePlatform;
using testing::Log;

constexpr int kNone = 0, kShift = kShiftMask;

struct FigureRig {
  FakeScrivellePlatform canvas;
  MenuModel menu;
  PenState pen{menu};
  int endings = 0;  // TrayIconClick calls
  FigureMachine s{canvas, pen, [this] { ++endings; }};

  FigureRig() {
    ScrivelleMenuHandlers none{[] {}, [](int) {}, [](int) {}, [] {}, [](int) {}};
    menu.Add(BuildScrivellePopup(none));
    pen.SetColor(9);
    pen.SetWidth(4);
    pen.SetSecondaryTool(SecondaryTool::Rectangle);
  }
  Log Take() { return canvas.Take(); }
  // The flags as one text: P(en down), L(ine), C(ircle), R(ect), and the pen mode.
  std::string Flags() const {
    std::string f;
    f += s.PenDown ? 'P' : '-';
    f += s.LineMode ? 'L' : '-';
    f += s.CircleMode ? 'C' : '-';
    f += s.RectMode ? 'R' : '-';
    return f + (s.Mode() == PenMode::Xor ? " xor" : " copy");
  }
};

TEST(FigureStates, FreehandDrawsSegmentsFromTheCurrentPositionAndLeavesNothingOnRelease) {
  FigureRig rig;
  rig.s.Form_MouseDown(kLeftButton, kNone, 10, 20);
  EXPECT_EQ(rig.Flags(), "P--- copy");
  EXPECT_TRUE(rig.Take().empty()) << "the stroke begins with the first move";
  rig.s.Form_MouseMove(kLeftButton, kNone, 15, 22);
  rig.s.Form_MouseMove(kLeftButton, kNone, 18, 30);
  rig.s.Form_MouseUp(kLeftButton, kNone, 18, 30);
  EXPECT_EQ(rig.Take(), (Log{"line (10,20)-(15,22) 0000FF copy", "line (15,22)-(18,30) 0000FF copy"}));
  EXPECT_EQ(rig.Flags(), "---- copy");
  rig.s.Form_MouseMove(0, kNone, 40, 40);
  EXPECT_TRUE(rig.Take().empty()) << "idle moves draw nothing";
}

TEST(FigureStates, AClickWithoutMovementLeavesNoMark) {
  FigureRig rig;
  rig.s.Form_MouseDown(kLeftButton, kNone, 10, 20);
  rig.s.Form_MouseUp(kLeftButton, kNone, 10, 20);
  EXPECT_TRUE(rig.Take().empty());
}

TEST(FigureStates, StraightLineRubberBandsInXorAndEndsWithHeadThenLine) {
  FigureRig rig;
  rig.s.Form_MouseDown(kLeftButton, kShift, 100, 100);
  EXPECT_EQ(rig.Flags(), "PL-- xor");
  rig.s.Form_MouseMove(kLeftButton, kShift, 150, 100);
  rig.s.Form_MouseMove(kLeftButton, kShift, 200, 100);
  rig.s.Form_MouseUp(kLeftButton, kShift, 200, 100);
  EXPECT_EQ(rig.Take(), (Log{
                            "line (100,100)-(100,100) FFFFFF xor",  // the rubber line of length zero
                            "line (100,100)-(100,100) FFFFFF xor",  // erased
                            "line (100,100)-(150,100) FFFFFF xor",
                            "line (100,100)-(150,100) FFFFFF xor",
                            "line (100,100)-(200,100) FFFFFF xor",
                            "head (183,90)(183,110)(208,100)(183,90) 0000FF",
                            "line (100,100)-(200,100) 0000FF copy",
                        }));
  EXPECT_EQ(rig.Flags(), "---- copy");
  EXPECT_EQ(rig.s.CurrentPosition(), (PointPx{200, 100}));
}

TEST(FigureStates, LineWithoutArrowHeadsAndAShiftClickHeadPointingDown) {
  FigureRig rig;
  rig.pen.ToggleArrowHeads();
  rig.s.Form_MouseDown(kLeftButton, kShift, 100, 100);
  rig.s.Form_MouseMove(kLeftButton, kShift, 200, 100);
  rig.s.Form_MouseUp(kLeftButton, kShift, 200, 100);
  EXPECT_EQ(rig.Take().back(), "line (100,100)-(200,100) 0000FF copy");
  rig.pen.ToggleArrowHeads();
  rig.s.Form_MouseDown(kLeftButton, kShift, 100, 100);
  rig.s.Form_MouseUp(kLeftButton, kShift, 100, 100);
  const Log log = rig.Take();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1], "head (110,83)(90,83)(100,108)(110,83) 0000FF");
}

TEST(FigureStates, ShiftDuringFreehandTurnsTheStrokeIntoALineAnchoredThere) {
  FigureRig rig;
  rig.s.Form_MouseDown(kLeftButton, kNone, 10, 10);
  rig.s.Form_MouseMove(kLeftButton, kShift, 20, 10);
  EXPECT_EQ(rig.Take(), (Log{"line (10,10)-(20,10) 0000FF copy", "line (20,10)-(20,10) FFFFFF xor"}));
  EXPECT_EQ(rig.Flags(), "PL-- xor");
  EXPECT_EQ(rig.s.AnchorPoint, (PointPx{20, 10}));
}

TEST(FigureStates, LineMovesWithoutShiftDoNothing) {
  FigureRig rig;
  rig.s.Form_MouseDown(kLeftButton, kShift, 10, 10);
  rig.Take();
  rig.s.Form_MouseMove(kLeftButton, kNone, 50, 50);
  EXPECT_TRUE(rig.Take().empty());
  EXPECT_EQ(rig.s.RubberPoint, (PointPx{10, 10}));
}

TEST(FigureStates, ReleasingShiftCancelsTheLineAndTheStrokeStaysOver) {
  FigureRig rig;
  rig.s.Form_MouseDown(kLeftButton, kShift, 10, 10);
  rig.s.Form_MouseMove(kLeftButton, kShift, 60, 10);
  rig.Take();
  rig.s.Form_KeyUp(16, kCtrlMask);  // another modifier still held: nothing
  EXPECT_EQ(rig.Flags(), "PL-- xor");
  rig.s.Form_KeyUp(16, kNone);
  EXPECT_EQ(rig.Take(), (Log{"line (10,10)-(60,10) FFFFFF xor"}));
  EXPECT_EQ(rig.Flags(), "---- copy");
  rig.s.Form_MouseMove(kLeftButton, kNone, 80, 10);
  rig.s.Form_MouseUp(kLeftButton, kNone, 80, 10);
  EXPECT_TRUE(rig.Take().empty()) << "further movement with the button held draws nothing";
}

TEST(FigureStates, RectangleRubberBandsAndEndsAtTheReleasePoint) {
  FigureRig rig;
  rig.s.Form_MouseDown(kRightButton, kNone, 10, 10);
  EXPECT_EQ(rig.Flags(), "---R xor");
  rig.s.Form_MouseMove(kRightButton, kNone, 30, 40);
  rig.s.Form_MouseUp(kRightButton, kNone, 31, 41);
  EXPECT_EQ(rig.Take(), (Log{
                            "box (10,10)-(10,10) FFFFFF xor",
                            "box (10,10)-(10,10) FFFFFF xor",
                            "box (10,10)-(30,40) FFFFFF xor",
                            "box (10,10)-(31,41) 0000FF copy",
                        }));
  EXPECT_EQ(rig.Flags(), "---- copy");
}

TEST(FigureStates, CircleDrawsTheNewRubberBeforeErasingTheOldAndEndsThroughTheRubberPoint) {
  FigureRig rig;
  rig.pen.SetSecondaryTool(SecondaryTool::Circle);
  rig.s.Form_MouseDown(kRightButton, kNone, 100, 100);
  EXPECT_EQ(rig.Flags(), "--C- xor");
  rig.s.Form_MouseMove(kRightButton, kNone, 103, 104);
  rig.s.Form_MouseUp(kRightButton, kNone, 110, 110);
  EXPECT_EQ(rig.Take(), (Log{
                            "circle (100,100) r 0 FFFFFF xor",
                            "circle (100,100) r 5 FFFFFF xor",
                            "circle (100,100) r 0 FFFFFF xor",
                            "circle (100,100) r 5 0000FF copy",
                        }));
  EXPECT_EQ(rig.s.CurrentPosition(), (PointPx{100, 100})) << "a circle leaves the position at its centre";
}

TEST(FigureStates, EscapeRemovesTheRubberFigureOrEndsDrawing) {
  struct Case {
    const char* what;
    int button, shift;
    SecondaryTool tool;
    std::string erased;
    std::string flagsAfter;
  };
  const Case cases[] = {
      {"rectangle", kRightButton, kNone, SecondaryTool::Rectangle, "box (5,5)-(25,25) FFFFFF xor", "---- copy"},
      {"circle", kRightButton, kNone, SecondaryTool::Circle, "circle (5,5) r 28.2843 FFFFFF xor", "---- copy"},
      {"line: the pen stays down", kLeftButton, kShift, SecondaryTool::Rectangle, "line (5,5)-(25,25) FFFFFF xor",
       "P--- copy"},
  };
  for (const Case& c : cases) {
    FigureRig rig;
    rig.pen.SetSecondaryTool(c.tool);
    rig.s.Form_MouseDown(c.button, c.shift, 5, 5);
    rig.s.Form_MouseMove(c.button, c.shift, 25, 25);
    rig.Take();
    rig.s.Form_KeyDown(kKeyEscape, kNone);
    EXPECT_EQ(rig.Take(), Log{c.erased}) << c.what;
    EXPECT_EQ(rig.Flags(), c.flagsAfter) << c.what;
    EXPECT_EQ(rig.endings, 0) << c.what;
  }
  FigureRig idle;
  idle.s.Form_KeyDown(kKeyEscape, kNone);
  EXPECT_EQ(idle.endings, 1) << "no figure up: drawing ends";
}

TEST(FigureStates, AfterEscapeOnALineTheHeldButtonGoesOnFreehandFromTheRubberPoint) {
  FigureRig rig;
  rig.s.Form_MouseDown(kLeftButton, kShift, 5, 5);
  rig.s.Form_MouseMove(kLeftButton, kShift, 25, 25);
  rig.s.Form_KeyDown(kKeyEscape, kShift);
  rig.Take();
  rig.s.Form_MouseMove(kLeftButton, kNone, 30, 30);
  EXPECT_EQ(rig.Take(), Log{"line (25,25)-(30,30) 0000FF copy"});
  rig.s.Form_MouseMove(kLeftButton, kShift, 35, 30);  // Shift still held: a new line at once
  EXPECT_EQ(rig.Flags(), "PL-- xor");
}

TEST(FigureStates, ResetVarsEndsAnyFigureWithoutErasing) {
  FigureRig rig;
  rig.s.Form_MouseDown(kLeftButton, kShift, 5, 5);
  rig.Take();
  rig.s.ResetVars();
  EXPECT_TRUE(rig.Take().empty());
  EXPECT_EQ(rig.Flags(), "---- copy");
  // The next stroke is drawn in copy mode in the pen colour.
  rig.s.Form_MouseDown(kLeftButton, kNone, 0, 0);
  rig.s.Form_MouseMove(kLeftButton, kNone, 1, 1);
  EXPECT_EQ(rig.Take(), Log{"line (0,0)-(1,1) 0000FF copy"});
}

TEST(FigureStates, MiddleButtonIsIgnored) {
  FigureRig rig;
  rig.s.Form_MouseDown(kMiddleButton, kNone, 5, 5);
  rig.s.Form_MouseMove(kMiddleButton, kNone, 25, 25);
  EXPECT_EQ(rig.Flags(), "---- copy");
  EXPECT_TRUE(rig.Take().empty());
  // Nor does its release end a left stroke in progress.
  rig.s.Form_MouseDown(kLeftButton, kNone, 5, 5);
  rig.s.Form_MouseUp(kMiddleButton, kNone, 5, 5);
  EXPECT_TRUE(rig.s.PenDown);
}

TEST(FigureStates, APressOfTheOtherButtonWhileAFigureIsUpIsIgnored) {
  // The figures share one anchor: a Shift line begun during a rubber rectangle would move it, and the
  // rectangle's rubber band would then be erased at the wrong place.
  FigureRig rig;
  rig.s.Form_MouseDown(kRightButton, kNone, 5, 5);
  rig.s.Form_MouseDown(kLeftButton, kShift, 50, 50);
  rig.s.Form_MouseUp(kLeftButton, kNone, 50, 50);
  EXPECT_EQ(rig.Flags(), "---R xor");
  rig.s.Form_MouseMove(kRightButton, kNone, 20, 20);
  rig.s.Form_MouseUp(kRightButton, kNone, 20, 20);
  EXPECT_EQ(rig.Take(), (Log{"box (5,5)-(5,5) FFFFFF xor", "box (5,5)-(5,5) FFFFFF xor", "box (5,5)-(20,20) FFFFFF xor",
                             "box (5,5)-(20,20) 0000FF copy"}));
  // And the right button during a freehand stroke: the stroke goes on in copy mode.
  rig.s.Form_MouseDown(kLeftButton, kNone, 0, 0);
  rig.s.Form_MouseDown(kRightButton, kNone, 0, 0);
  rig.s.Form_MouseMove(kLeftButton | kRightButton, kNone, 3, 3);
  rig.s.Form_MouseUp(kRightButton, kNone, 3, 3);
  EXPECT_EQ(rig.Take(), Log{"line (0,0)-(3,3) 0000FF copy"});
  EXPECT_EQ(rig.Flags(), "P--- copy");
}

TEST(FigureStates, TheThousandthFigureAsksForWhatTheFirstDid) {
  // Nothing drawn is kept: every stroke, line with its head and rubber rectangle costs the same
  // requests however many came before.
  FigureRig rig;
  auto figures = [&] {
    rig.s.Form_MouseDown(kLeftButton, kNone, 10, 10);
    for (int i = 1; i <= 5; ++i) rig.s.Form_MouseMove(kLeftButton, kNone, 10 + i, 10);
    rig.s.Form_MouseUp(kLeftButton, kNone, 15, 10);
    rig.s.Form_MouseDown(kLeftButton, kShift, 20, 20);
    rig.s.Form_MouseMove(kLeftButton, kShift, 60, 20);
    rig.s.Form_MouseUp(kLeftButton, kShift, 60, 20);
    rig.s.Form_MouseDown(kRightButton, kNone, 30, 30);
    rig.s.Form_MouseMove(kRightButton, kNone, 50, 50);
    rig.s.Form_MouseUp(kRightButton, kNone, 50, 50);
    return rig.Take();
  };
  const Log first = figures();
  for (int i = 2; i < 1000; ++i) figures();
  EXPECT_EQ(figures(), first);
  EXPECT_EQ(rig.Flags(), "---- copy");
}

TEST(FigureKeys, EachKeyOfTheTable) {
  FigureRig rig;
  rig.s.Form_KeyDown(kKeyA, kNone);
  EXPECT_FALSE(rig.pen.ArrowHeads());
  rig.s.Form_KeyDown(kKeyA, kCtrlMask | kAltMask);  // whatever the modifiers
  EXPECT_TRUE(rig.pen.ArrowHeads());
  rig.s.Form_KeyDown(kKeyC, kNone);
  EXPECT_EQ(rig.pen.Tool(), SecondaryTool::Circle);
  rig.s.Form_KeyDown(kKeyR, kShift);
  EXPECT_EQ(rig.pen.Tool(), SecondaryTool::Rectangle);
  const std::pair<int, int> colors[] = {{'B', 2}, {'N', 3}, {'S', 4}, {'G', 5}, {'Y', 6}, {'W', 7}, {'M', 8}, {'L', 9}};
  for (auto [key, index] : colors) {
    rig.s.Form_KeyDown(key, kNone);
    EXPECT_EQ(rig.pen.ColorIndex(), index);
    EXPECT_EQ(rig.pen.PenColor, ColorRowOf(index)->color);
  }
  rig.Take();
  for (int n = 1; n <= 7; ++n) {
    rig.s.Form_KeyDown('0' + n, kNone);
    EXPECT_EQ(rig.pen.Width(), n);
    EXPECT_EQ(rig.canvas.penWidth, n);
  }
  for (int other : {kKeyF1, 96 + 5, 0x35 + 3, int('Q'), int('Z'), 0x20})
    rig.s.Form_KeyDown(other, kNone);  // keypad 5, 8
  EXPECT_EQ(rig.pen.Width(), 7);
  EXPECT_EQ(rig.endings, 0);
  rig.s.Form_KeyDown(kKeyReturn, kNone);
  rig.s.Form_KeyDown(kKeyE, kNone);
  EXPECT_EQ(rig.endings, 2);
}

TEST(FigureKeys, DigitIsIgnoredWhileARubberBandIsUpButNotDuringFreehand) {
  FigureRig rig;
  rig.s.Form_MouseDown(kRightButton, kNone, 5, 5);
  rig.s.Form_KeyDown('5', kNone);
  EXPECT_EQ(rig.pen.Width(), 4);
  rig.s.Form_MouseUp(kRightButton, kNone, 9, 9);
  rig.s.Form_MouseDown(kLeftButton, kNone, 5, 5);
  rig.Take();
  rig.s.Form_KeyDown('5', kNone);
  EXPECT_EQ(rig.pen.Width(), 5);
  EXPECT_TRUE(rig.menu.Find("mnuWIdth", 5)->checked);
  EXPECT_EQ(rig.Take(), Log{"pen width 5"});
}

TEST(FigureKeys, EnterWhileARubberBandIsUpEndsDrawing) {
  FigureRig rig;
  rig.s.Form_MouseDown(kRightButton, kNone, 5, 5);
  rig.s.Form_KeyDown(kKeyReturn, kNone);
  EXPECT_EQ(rig.endings, 1);
}

}  // namespace
}  // namespace orv
