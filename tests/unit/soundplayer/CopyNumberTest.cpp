// Copy numbering across simulated running copies: starts and closes in any order, and the fallback.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "soundplayer/FakeTonaloPlatform.h"
#include "soundplayer/core/Tonalo.h"

namespace orv::testing {
namespace {

// Copies of Tonalo that share one settings store and one set of held numbers.
class Copies {
 public:
  // The platform is declared first so that it outlives the program object, which keeps using it.
  struct Copy {
    FakeTonaloPlatform platform;
    std::unique_ptr<Tonalo> tonalo;
  };

  // Starts a copy under `label`; returns its number.
  int32_t Start(const std::string& label) {
    auto copy = std::make_unique<Copy>();
    // All copies share this one set, so a number claimed by one is seen as taken by the others.
    copy->platform.held = m_held;
    copy->platform.claimFails = claimFails;
    // Has to be set before the form loads, and before this copy is entered in the map, or the
    // first copy would count itself as another.
    copy->platform.copyState = m_running.empty() ? CopyState::NoOtherCopy : CopyState::OtherCopy;
    copy->tonalo = std::make_unique<Tonalo>(copy->platform, settings, copy->platform);
    Tonalo& tonalo = *copy->tonalo;
    // Lets the Close item lead to the form's unloading, where the counter is written. The captured
    // reference stays valid when the copy moves into the map, since the object lives on the heap.
    copy->platform.onUnloadAll = [&tonalo] { tonalo.Form_Unload(); };
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(tonalo.Form_Load());
    const int32_t n = tonalo.Instance();
    m_running[label] = std::move(copy);
    return n;
  }
  // Closes the copy by its Close item; its process ends and lets go of its number.
  void Close(const std::string& label) {
    Copy& copy = *m_running.at(label);
    copy.tonalo->mnuExit_Click();
    copy.platform.EndCopy();
    m_running.erase(label);
  }
  Copy& Get(const std::string& label) { return *m_running.at(label); }
  std::string Instances() { return settings.ReadSetting("Tonalo", "Instances", "missing"); }

  MemorySettings settings;
  bool claimFails = false;

 private:
  HeldNumbers m_held = std::make_shared<std::set<int32_t>>();
  // Declared after the settings, so copies still running at the end of a test are destroyed before
  // the store they refer to.
  std::map<std::string, std::unique_ptr<Copy>> m_running;
};

// A start takes the stored counter plus one and stores it. Closing in reverse order brings the
// counter back step by step, so the next start gets the number just freed.
TEST(CopyNumber, CopiesClosedInTheOppositeOrderOfTheirStartGetTheCounterNumbers) {
  Copies copies;
  EXPECT_EQ(copies.Start("a"), 1);
  EXPECT_EQ(copies.Start("b"), 2);
  EXPECT_EQ(copies.Instances(), "2");
  copies.Close("b");
  EXPECT_EQ(copies.Instances(), "1");
  EXPECT_EQ(copies.Start("c"), 2);
  copies.Close("c");
  copies.Close("a");
  EXPECT_EQ(copies.Instances(), "0");
  EXPECT_EQ(copies.Start("d"), 1);
  EXPECT_EQ(copies.Instances(), "1");
}

// Closing stores the copy's own number less one, whatever the counter was: "a" bears 1 and leaves
// 0 although "b" still runs. A start counts up from there and skips held numbers, so "d" passes
// over 2 and gets 3. When "b" closes it stores 1, and "e" can take 2.
TEST(CopyNumber, CopiesClosedOutOfOrderNeverShareANumber) {
  Copies copies;
  copies.Start("a");
  copies.Start("b");
  copies.Close("a");
  EXPECT_EQ(copies.Instances(), "0");
  // The counter alone would give 1 and then 2, which "b" still bears.
  EXPECT_EQ(copies.Start("c"), 1);
  EXPECT_EQ(copies.Start("d"), 3);
  EXPECT_EQ(copies.Instances(), "3");
  copies.Close("b");
  EXPECT_EQ(copies.Instances(), "1");
  EXPECT_EQ(copies.Start("e"), 2);
}

// The numbers here are "c" 1, "b" 2 and "d" 3. Each number is the suffix of that copy's setting
// keys, so two copies with the same number would overwrite each other's sound.
TEST(CopyNumber, AfterAnOutOfOrderCloseEachRunningCopyStillWritesOnlyItsOwnKeys) {
  Copies copies;
  copies.Start("a");
  copies.Start("b");
  copies.Close("a");
  copies.Start("c");
  copies.Start("d");
  for (const char* label : {"b", "c", "d"}) {
    Copies::Copy& copy = copies.Get(label);
    copy.platform.dialog = Choose(std::string("C:\\s\\") + label + ".wav");
    copy.tonalo->mnuChoose_Click();
  }
  EXPECT_EQ(copies.settings.ReadSetting("Tonalo", "Wav_Name1", ""), "C");
  EXPECT_EQ(copies.settings.ReadSetting("Tonalo", "Wav_Name2", ""), "B");
  EXPECT_EQ(copies.settings.ReadSetting("Tonalo", "Wav_Name3", ""), "D");
  EXPECT_EQ(copies.settings.ReadSetting("Tonalo", "Wav_Path2", ""), "C:\\s\\b.wav");
}

// With another copy running, or when that cannot be told, the result is the stored value plus one;
// a missing or unreadable value counts as 1 and gives 2. With no other copy the stored 4 is
// ignored as stale. Results below 1 become 1, as with -3, and so does the largest 32-bit value,
// which cannot be raised.
TEST(CopyNumber, WhenTheNumbersCannotBeAskedTheStoredCounterDecides) {
  struct Case {
    const char* stored;
    CopyState state;
    int32_t expected;
  };
  const Case cases[] = {
      {"4", CopyState::OtherCopy, 5},          {"4", CopyState::NoOtherCopy, 1}, {nullptr, CopyState::OtherCopy, 2},
      {"two", CopyState::OtherCopy, 2},        {"-3", CopyState::OtherCopy, 1},  {"4", CopyState::CannotTell, 5},
      {"2147483647", CopyState::OtherCopy, 1},
  };
  for (const Case& c : cases) {
    FakeTonaloPlatform p;
    MemorySettings s;
    // A null entry leaves the key out of the store altogether, which is a different case from an
    // unreadable text.
    if (c.stored) s.WriteSetting("Tonalo", "Instances", c.stored);
    p.claimFails = true;
    p.copyState = c.state;
    Tonalo t(p, s, p);
    ASSERT_TRUE(t.Form_Load());
    EXPECT_EQ(t.Instance(), c.expected) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(s.ReadSetting("Tonalo", "Instances", ""), std::to_string(c.expected));
  }
}

}  // namespace
}  // namespace orv::testing
