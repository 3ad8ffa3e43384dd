// A recording fake of the GDI seam: each call as a line of one log, with the bookkeeping Windows does and
// Wine forgives (DCs given back to the window they came from, one object of each kind selected in a DC and
// nothing deleted while selected, regions owned by their window) and a list of what is still held. Any
// one of its fallible calls can be made to fail, so a test can walk every failing step. Put in place for
// its lifetime.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/core/Gdi.h"

namespace orv::testing {

// Stands in for the GDI behind the code under test from construction to destruction, answering
// with made-up handles that are plain numbers. Calls that can fail first ask the scripted switches
// and a running count whether to fail, then record their line, and successful creations enter maps
// of taken DCs, created DCs, selected objects, made objects and window-owned regions. Releasing
// and deleting calls check those same maps and note a refused step as a problem, so the test
// carries on. Once the work is done, a test reads the log or asks for the imbalance, which joins
// the problems with what the maps still hold.
class RecordingGdi : public GdiApi {
 public:
  // The null handle gets a name here, so a GetDC for no window reads "GetDC screen" and can be
  // made to fail through failGetDc. The body runs after m_names has its stock entries, so this
  // adds to them.
  RecordingGdi() : m_previous(SetGdi(this)) { m_names[0] = "screen"; }
  // Puts back whatever was installed before, so nested fakes must end in the reverse order of
  // their making, as locals in nested scopes do.
  ~RecordingGdi() override { SetGdi(m_previous); }
  // SetGdi holds this object's address, so a copy would not be the installed one and its
  // destructor would put the old GDI back a second time.
  RecordingGdi(const RecordingGdi&) = delete;
  RecordingGdi& operator=(const RecordingGdi&) = delete;

  std::vector<std::string> log;
  // Kept apart from the log: a call refused for a dead DC, brush or region may appear here without
  // a line in the log.
  std::vector<std::string> problems;  // misuse the system would punish, as it happened

  // Scripted failures.
  std::set<std::string> failGetDc;  // names of windows ("screen" for the whole screen) whose GetDC fails
  // Each switch fails every call of its kind for as long as it is set. It is tested before
  // Fails(), so a call failed this way is not counted in fallibleCalls.
  bool failCreateDc = false, failCreateDisplayDc = false, failCreateBitmap = false, failSelect = false,
       failCreateRegion = false;
  bool failSetWindowRgn = false;
  // The failCall-th fallible call (1 is the first; 0 none) fails: taking or making a DC, making or loading
  // an object, selecting one that is not the system's own, handing a region to a window.
  int failCall = 0;
  // Counts with failCall at 0 too, so a first run without failures gives the range of numbers to
  // try. The numbers carry over to the next run only if the work makes the same calls in the same
  // order up to the failing one.
  int fallibleCalls = 0;   // made so far
  // Stays empty when failCall is 0 or larger than the number of fallible calls made.
  std::string failedCall;  // the one that failed

  // Scripted answers.
  std::map<std::string, SizePx> clientSizes;              // by window name; 0 x 0 when not given
  // A resource loaded by number is looked up with a hash sign, so id 101 has the key "#101".
  std::map<std::string, SizePx> resourceSizes;            // of loaded bitmaps, by resource name; 16 x 16 when not given
  static constexpr int kCharWidth = 7, kLineHeight = 13;  // every font's text measures so
  static constexpr int kDpi = 96;

  // A window for the test to hand over, by name.
  GdiWindow Window(const std::string& name) {
    // A window draws its number from the counter that DCs and objects use: after one window, the
    // first DC is "dc2". Give each window its own name, since DC ownership, client sizes and
    // failGetDc go by name and not by handle.
    const uintptr_t v = Next("");
    m_names[v] = name;
    return reinterpret_cast<GdiWindow>(v);
  }
  // The window goes: the system deletes the region it owns.
  void DestroyWindow(GdiWindow window) {
    // Only the region goes with the window. A DC still taken from it stays in Held(), so a missing
    // ReleaseDC is reported even after the window is gone.
    log.push_back("destroy " + Name(window));
    auto it = m_windowRegion.find(Key(window));
    if (it == m_windowRegion.end()) return;
    // Counted as a delete, so a later DeleteObject of the same region by the program is a problem.
    Deleted(it->second, "by the system");
    m_windowRegion.erase(it);
  }
  // A handle this fake never gave out prints as a question mark and its number instead of stopping
  // the test. Null prints as "screen", whatever kind of handle was expected.
  std::string Name(const void* h) const {
    auto it = m_names.find(Key(h));
    return it == m_names.end() ? "?" + std::to_string(Key(h)) : it->second;
  }
  // The cast picks the overload above; without it this one would call itself.
  std::string Name(GdiWindow w) const { return Name(static_cast<const void*>(w)); }
  // What is held now: DCs not given back, DCs and objects not deleted, each region a window owns.
  std::vector<std::string> Held() const {
    // The maps are ordered by handle and handles only grow, so within each group the entries come
    // out in order of creation.
    std::vector<std::string> held;
    for (const auto& [dc, window] : m_taken) held.push_back(Name(reinterpret_cast<void*>(dc)) + " of " + window);
    for (uintptr_t dc : m_memoryDcs) held.push_back(Name(reinterpret_cast<void*>(dc)));
    for (const auto& [object, kind] : m_objects) {
      // A region owned by a window is left to the last loop, which names its owner; without the
      // second test it would be listed twice.
      if (m_deleted.count(object) == 0 && !OwnedByWindow(object)) held.push_back(Name(reinterpret_cast<void*>(object)));
    }
    // An owned region still counts as held, so a test that sets a window region must destroy the
    // window before it expects an empty list.
    for (const auto& [window, region] : m_windowRegion)
      held.push_back(Name(reinterpret_cast<void*>(region)) + " owned by " + Name(reinterpret_cast<void*>(window)));
    return held;
  }
  // Objects created so far, and how often each was deleted (by the program or by the system).
  std::map<std::string, int> DeleteCounts() const {
    // Objects never deleted are included with 0. Generated names carry the handle's number, so no
    // two objects share an entry. DCs are not counted here.
    std::map<std::string, int> counts;
    for (const auto& [object, kind] : m_objects) {
      auto it = m_deleted.find(object);
      counts[Name(reinterpret_cast<void*>(object))] = it == m_deleted.end() ? 0 : it->second;
    }
    return counts;
  }
  // `lines` with the handles numbered again from 1 in the order they first appear, for a test to compare
  // a part of a long log without counting what came before it.
  static std::vector<std::string> Renumbered(const std::vector<std::string>& lines) {
    // The word boundaries keep a match to a whole name. A window that a test names in this
    // pattern, such as "dc1", would be renumbered as well.
    static const std::regex handle(R"(\b(dc|display|bmp|rgn|pen|brush|font)[0-9]+\b)");
    std::map<std::string, std::string> renamed;
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      std::string text;
      auto from = line.cbegin();
      for (std::sregex_iterator it(line.begin(), line.end(), handle), end; it != end; ++it) {
        // The new number counts handles of all kinds together: "GetDC main -> dc7" followed by
        // "SelectObject dc7 bmp9" becomes dc1 and then "dc1 bmp2". For a handle seen before,
        // try_emplace keeps the first entry, so every mention gets the same new name.
        auto [name, fresh] = renamed.try_emplace(it->str(), (*it)[1].str() + std::to_string(renamed.size() + 1));
        // Match positions count from the start of the line, so the text between the previous match
        // and this one is copied first and then the new name.
        text.append(from, line.cbegin() + it->position()).append(name->second);
        from = line.cbegin() + it->position() + it->length();
      }
      // Adds what follows the last match; a line with no handle passes through whole.
      out.push_back(text.append(from, line.cend()));
    }
    return out;
  }
  // Everything out of balance, for a test to expect empty: the problems, what is still held, and each
  // object not deleted exactly once.
  std::vector<std::string> Imbalance() const {
    std::vector<std::string> out = problems;
    for (const std::string& h : Held()) out.push_back("held: " + h);
    for (const auto& [object, deletes] : DeleteCounts()) {
      // Zero deletes are not reported here because Held() already lists such an object. A second
      // DeleteObject is refused before it is counted and so arrives through the problems.
      if (deletes > 1) out.push_back("deleted " + std::to_string(deletes) + " times: " + object);
    }
    return out;
  }

  GdiDc GetDC(GdiWindow window) override {
    const std::string w = Name(window), call = "GetDC " + w;
    // A window listed in failGetDc fails without using up a number of the failCall count. No DC is
    // made on either failure, so nothing has to be released.
    if (failGetDc.count(w) || Fails(call)) return Logged(nullptr, call);
    const uintptr_t dc = NewDc("dc");
    m_taken[dc] = w;
    return Logged(reinterpret_cast<GdiDc>(dc), call);
  }
  int ReleaseDC(GdiWindow window, GdiDc dc) override {
    log.push_back("ReleaseDC " + Name(window) + " " + Name(dc));
    auto it = m_taken.find(Key(dc));
    if (it == m_taken.end()) {
      Problem("ReleaseDC of " + Name(dc) + ", not taken by GetDC");
      return 0;
    }
    // A DC from BeginPaint is stored as "paint of main", so ReleaseDC with "main" is refused here
    // too. After a refusal the DC stays in m_taken and is reported as held as well.
    if (it->second != Name(window)) {
      Problem("ReleaseDC of " + Name(dc) + " with " + Name(window));
      return 0;
    }
    GivenBack(Key(dc), "ReleaseDC");
    m_taken.erase(it);
    return 1;
  }
  // Does not take part in the failure count and always gives a DC. Only the right and bottom edges
  // of the record are set, both to 10; the rest stays as the caller passed it.
  GdiDc BeginPaint(GdiWindow window, PaintRecord& paint) override {
    paint.right = paint.bottom = 10;
    const uintptr_t dc = NewDc("dc");
    m_taken[dc] = "paint of " + Name(window);
    return Logged(reinterpret_cast<GdiDc>(dc), "BeginPaint " + Name(window));
  }
  void EndPaint(GdiWindow window, const PaintRecord&) override {
    log.push_back("EndPaint " + Name(window));
    // EndPaint is not told the DC, so it is found by the text BeginPaint stored. The return must
    // follow the erase at once, as the loop's iterator is no longer valid after it.
    for (auto it = m_taken.begin(); it != m_taken.end(); ++it) {
      if (it->second == "paint of " + Name(window)) {
        GivenBack(it->first, "EndPaint");
        m_taken.erase(it);
        return;
      }
    }
    Problem("EndPaint of " + Name(window) + " without BeginPaint");
  }
  GdiDc CreateDisplayDC() override {
    if (failCreateDisplayDc || Fails("CreateDisplayDC")) return Logged(nullptr, "CreateDisplayDC");
    const uintptr_t dc = NewDc("display");
    // Filed with the memory DCs because it too must end in DeleteDC, while ReleaseDC refuses it.
    m_memoryDcs.insert(dc);
    return Logged(reinterpret_cast<GdiDc>(dc), "CreateDisplayDC");
  }
  GdiDc CreateCompatibleDC(GdiDc dc) override {
    const std::string call = "CreateCompatibleDC " + Name(dc);
    if (failCreateDc || Fails(call)) return Logged(nullptr, call);
    const uintptr_t memory = NewDc("dc");
    m_memoryDcs.insert(memory);
    return Logged(reinterpret_cast<GdiDc>(memory), call);
  }
  GdiBitmap CreateCompatibleBitmap(GdiDc dc, int width, int height) override {
    const std::string call =
        "CreateCompatibleBitmap " + Name(dc) + " " + std::to_string(width) + "x" + std::to_string(height);
    if (failCreateBitmap || Fails(call)) return Logged(nullptr, call);
    const uintptr_t bitmap = NewObject("bmp", 'b');
    // Kept for GetBitmapSize, which answers only for bitmaps that have an entry here.
    m_bitmapSizes[bitmap] = {width, height};
    return Logged(reinterpret_cast<GdiBitmap>(bitmap), call);
  }
  GdiObject SelectObject(GdiDc dc, GdiObject object) override {
    const std::string call = "SelectObject " + Name(dc) + " " + Name(object);
    auto it = m_selected.find(Key(dc));
    const char kind = KindOf(Key(object));
    // Regions have no slot in a DC and are refused. Misuse is caught before Fails(), so it does
    // not shift the failCall numbering, and failSelect gives null without noting a problem.
    if (failSelect || it == m_selected.end() || !Alive(Key(object)) || kind == 'r') {
      if (!failSelect) Problem(call + " on a dead DC or object");
      return Logged(nullptr, call);
    }
    // Putting the DC's own object back does not fail.
    if (!IsStock(Key(object)) && Fails(call)) return Logged(nullptr, call);
    // The object selected before is the answer, for the caller to put back. On a fresh DC,
    // selecting bmp2 returns the stock bitmap, and selecting that again returns bmp2.
    const uintptr_t old = std::exchange(it->second[kind], Key(object));
    return Logged(reinterpret_cast<GdiObject>(old), call);
  }
  bool DeleteObject(GdiObject object) override {
    log.push_back("DeleteObject " + Name(object));
    const uintptr_t o = Key(object);
    // Stock objects are not in m_objects, so an attempt to delete one ends here, as do null and a
    // second delete.
    if (!m_objects.count(o) || m_deleted.count(o)) return Problem("DeleteObject of " + Name(object) + ", not live");
    if (OwnedByWindow(o)) return Problem("DeleteObject of " + Name(object) + ", owned by a window");
    // Only live DCs are searched. Deleting the DC first lets the object's delete through, but
    // GivenBack has by then noted that the object was still selected.
    for (const auto& [dc, slots] : m_selected) {
      for (const auto& [kind, selected] : slots) {
        // Windows refuses: the object stays, and so does its memory.
        if (selected == o) return Problem("DeleteObject of " + Name(object) + ", selected in " + Name((void*)dc));
      }
    }
    Deleted(o, "");
    return true;
  }
  bool DeleteDC(GdiDc dc) override {
    log.push_back("DeleteDC " + Name(dc));
    const uintptr_t d = Key(dc);
    // DCs from GetDC and BeginPaint are in m_taken only, so deleting one instead of giving it back
    // is refused.
    if (!m_memoryDcs.count(d)) return Problem("DeleteDC of " + Name(dc) + ", not a created DC");
    GivenBack(d, "DeleteDC");
    m_memoryDcs.erase(d);
    return true;
  }
  GdiRegion CreateEllipticRgn(int left, int top, int right, int bottom) override {
    const std::string call = "CreateEllipticRgn (" + std::to_string(left) + "," + std::to_string(top) + "," +
                             std::to_string(right) + "," + std::to_string(bottom) + ")";
    if (failCreateRegion || Fails(call)) return Logged(nullptr, call);
    return Logged(reinterpret_cast<GdiRegion>(NewObject("rgn", 'r')), call);
  }
  bool SetWindowRgn(GdiWindow window, GdiRegion region, bool redraw) override {
    const std::string call = "SetWindowRgn " + Name(window) + " " + Name(region) + (redraw ? " redraw" : "");
    const bool fail = failSetWindowRgn || Fails(call);
    log.push_back(call + (fail ? " -> 0" : ""));
    // On failure the region stays the program's, which must still delete it or it shows up as
    // held.
    if (fail) return false;
    if (!Alive(Key(region)) || OwnedByWindow(Key(region)))
      return Problem("SetWindowRgn with " + Name(region) + ", not the program's");
    auto it = m_windowRegion.find(Key(window));
    // A window owns one region at a time, so setting another makes the system delete the earlier
    // one. From here on the program must not delete the new one either.
    if (it != m_windowRegion.end()) Deleted(it->second, "by the system");
    m_windowRegion[Key(window)] = Key(region);
    return true;
  }
  bool BitBlt(GdiDc dest, const RectPx& d, GdiDc src, PointPx from, uint32_t rop) override {
    return Draw("BitBlt " + Name(dest) + " " + Box(d) + " <- " + Name(src) + " " + At(from) + Rop(rop), {dest, src});
  }
  bool StretchBlt(GdiDc dest, const RectPx& d, GdiDc src, const RectPx& s, uint32_t rop) override {
    return Draw("StretchBlt " + Name(dest) + " " + Box(d) + " <- " + Name(src) + " " + Box(s) + Rop(rop), {dest, src});
  }
  bool PatBlt(GdiDc dest, const RectPx& d, uint32_t rop) override {
    return Draw("PatBlt " + Name(dest) + " " + Box(d) + Rop(rop), {dest});
  }

  // Pen figures.
  GdiObject CreatePen(int width, uint32_t color) override {
    const std::string call = "CreatePen " + std::to_string(width) + " " + Hex(color);
    if (Fails(call)) return Logged(nullptr, call);
    return Logged(reinterpret_cast<GdiObject>(NewObject("pen", 'p')), call);
  }
  GdiObject CreateSolidBrush(uint32_t color) override {
    const std::string call = "CreateSolidBrush " + Hex(color);
    if (Fails(call)) return Logged(nullptr, call);
    return Logged(reinterpret_cast<GdiObject>(NewObject("brush", 'B')), call);
  }
  // Neither logged nor counted as fallible. It is a stock object, so it may be selected freely but
  // never deleted.
  GdiObject NullBrush() override { return reinterpret_cast<GdiObject>(kNullBrush); }
  GdiRegion CreatePolygonRgn(const PointPx* points, int count) override {
    std::string call = "CreatePolygonRgn";
    for (int i = 0; i < count; ++i) call += " " + At(points[i]);
    if (failCreateRegion || Fails(call)) return Logged(nullptr, call);
    return Logged(reinterpret_cast<GdiRegion>(NewObject("rgn", 'r')), call);
  }
  bool FillRgn(GdiDc dc, GdiRegion region, GdiObject brush) override {
    const std::string call = "FillRgn " + Name(dc) + " " + Name(region) + " " + Name(brush);
    // A null handle is not alive, so a brush or region whose creation failed and went unchecked is
    // caught here.
    if (!Alive(Key(region)) || !Alive(Key(brush))) return Problem(call + " with a dead region or brush");
    return Draw(call, {dc});
  }
  int SetROP2(GdiDc dc, int mode) override {
    if (!LiveDc(dc, "SetROP2")) return 0;
    log.push_back("SetROP2 " + Name(dc) + " " + std::to_string(mode));
    // A DC whose mode was never set answers 13: setting 7 on a new DC returns 13, and the next
    // call returns 7.
    return Exchange(m_rop2, dc, 13, mode);
  }
  bool Line(GdiDc dc, PointPx from, PointPx to) override {
    return Draw("Line " + Name(dc) + " " + At(from) + "-" + At(to), {dc});
  }
  bool Rectangle(GdiDc dc, const EllipseBox& b) override { return Draw("Rectangle " + Name(dc) + Edges(b), {dc}); }
  bool Ellipse(GdiDc dc, const EllipseBox& b) override { return Draw("Ellipse " + Name(dc) + Edges(b), {dc}); }

  // Backgrounds, pictures and text.
  bool FillRect(GdiDc dc, const RectPx& area, GdiObject brush) override {
    const std::string call = "FillRect " + Name(dc) + " " + Box(area) + " " + Name(brush);
    if (!Alive(Key(brush))) return Problem(call + " with a dead brush");
    return Draw(call, {dc});
  }
  SizePx GetBitmapSize(GdiBitmap bitmap) override {
    auto it = m_bitmapSizes.find(Key(bitmap));
    // The stock bitmap has no size entry, so asking for its size is also a problem, answered with
    // an empty size.
    if (it == m_bitmapSizes.end() || !Alive(Key(bitmap))) {
      Problem("GetObject of " + Name(bitmap) + ", not a live bitmap");
      return {};
    }
    return it->second;
  }
  GdiBitmap LoadBitmapResource(GdiModule, const char* name) override {
    // Windows passes a numeric resource id in the pointer itself, below 0x10000. Such a value must
    // not be read as a string, so it is turned into text like "#101".
    const std::string resource = Key(name) < 0x10000 ? "#" + std::to_string(Key(name)) : std::string(name);
    const std::string call = "LoadBitmap " + resource;
    if (Fails(call)) return Logged(nullptr, call);
    const uintptr_t bitmap = NewObject("bmp", 'b');
    auto size = resourceSizes.find(resource);
    m_bitmapSizes[bitmap] = size == resourceSizes.end() ? SizePx{16, 16} : size->second;
    return Logged(reinterpret_cast<GdiBitmap>(bitmap), call);
  }
  GdiFont CreateTextFont(const FontSpec& f) override {
    const std::string call =
        "CreateFont " + f.face + " " + std::to_string(f.height) + (f.bold ? " bold" : "") + (f.italic ? " italic" : "");
    if (Fails(call)) return Logged(nullptr, call);
    return Logged(reinterpret_cast<GdiFont>(NewObject("font", 'f')), call);
  }
  GdiObject DefaultGuiFont() override { return reinterpret_cast<GdiObject>(kGuiFont); }
  // A null DC gives 0 without a problem, while a DC already given back gives 0 and is noted. The
  // index is ignored, so every capability reads 96.
  int GetDeviceCaps(GdiDc dc, int) override { return dc && LiveDc(dc, "GetDeviceCaps") ? kDpi : 0; }
  // Each index gets its own colour, so a log shows which one was asked for: index 5 gives
  // 0x00101005, logged as 101005.
  uint32_t GetSysColor(int index) override { return 0x00101000u + static_cast<uint32_t>(index); }
  SizePx GetClientSize(GdiWindow window) override {
    auto it = clientSizes.find(Name(window));
    return it == clientSizes.end() ? SizePx{} : it->second;
  }
  int SetBkMode(GdiDc dc, int mode) override {
    if (!LiveDc(dc, "SetBkMode")) return 0;
    log.push_back("SetBkMode " + Name(dc) + " " + std::to_string(mode));
    return Exchange(m_bkMode, dc, 2, mode);
  }
  uint32_t SetTextColor(GdiDc dc, uint32_t color) override {
    if (!LiveDc(dc, "SetTextColor")) return 0;
    log.push_back("SetTextColor " + Name(dc) + " " + Hex(color));
    // The shared map holds int, so the colour is cast on the way in and back again on the way out.
    return static_cast<uint32_t>(Exchange(m_textColor, dc, 0, static_cast<int>(color)));
  }
  int SetStretchBltMode(GdiDc dc, int mode) override {
    if (!LiveDc(dc, "SetStretchBltMode")) return 0;
    log.push_back("SetStretchBltMode " + Name(dc) + " " + std::to_string(mode));
    return Exchange(m_stretchMode, dc, 1, mode);
  }
  bool TextOutAt(GdiDc dc, PointPx at, std::string_view text) override {
    // The font's name goes into the line so that a test sees text drawn before its font was
    // selected or after it was put back.
    return Draw("TextOut " + Name(dc) + " " + At(at) + " " + std::string(text) + " in " + FontIn(dc), {dc});
  }
  SizePx GetTextExtent(GdiDc dc, std::string_view text) override {
    if (!LiveDc(dc, "GetTextExtent")) return {};
    // One line, 7 pixels for each byte: "abcd" measures 28 x 13.
    return {kCharWidth * static_cast<int32_t>(text.size()), kLineHeight};
  }
  int GetTextHeight(GdiDc dc) override { return LiveDc(dc, "GetTextMetrics") ? kLineHeight : 0; }
  int DrawTextIn(GdiDc dc, std::string_view text, EllipseBox& box, uint32_t format) override {
    const bool measure = format & kDrawTextCalcRect;
    // The line is built before any measuring, so the edges in the log are those the caller passed
    // in.
    if (!Draw(std::string(measure ? "DrawText (measure) " : "DrawText ") + Name(dc) + " " + std::string(text) +
                  Edges(box) + " in " + FontIn(dc),
              {dc})) {
      return 0;
    }
    if (measure) {
      // A box with no width grows to fit the text, while one that has a width keeps it; the height
      // is one line either way, with no wrapping. For "abc" in a box with left and right at 10 and
      // top at 5, right becomes 31 and bottom 18.
      if (box.right <= box.left) box.right = box.left + kCharWidth * static_cast<int32_t>(text.size());
      box.bottom = box.top + kLineHeight;
    }
    return kLineHeight;
  }
  // The two flag arguments are not logged, so a test cannot tell one edge style from another.
  bool DrawEdge(GdiDc dc, const EllipseBox& box, uint32_t, uint32_t) override {
    return Draw("DrawEdge " + Name(dc) + Edges(box), {dc});
  }
  bool SetPixel(GdiDc dc, PointPx at, uint32_t color) override {
    return Draw("SetPixel " + Name(dc) + " " + At(at) + " " + Hex(color), {dc});
  }

 private:
  // The system's own objects: every new DC holds the first four; none is ever deleted.
  static constexpr uintptr_t kStockBitmap = 1, kStockPen = 2, kStockBrush = 3, kStockFont = 4, kNullBrush = 5,
                             kGuiFont = 6;
  // A range test, so the stock numbers must stay consecutive from kStockBitmap to kGuiFont, with 0
  // outside for null and kFirst well above.
  static bool IsStock(uintptr_t o) { return o >= kStockBitmap && o <= kGuiFont; }
  static std::string Hex(uint32_t c) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    // Six digits from the highest down; the top byte of the value is dropped.
    for (int shift = 20; shift >= 0; shift -= 4) s += digits[(c >> shift) & 15];
    return s;
  }
  // Prints left, top, right and bottom after a leading space, whereas Box prints a position and a
  // size without one. An area 10 wide and 5 high at (2,3) reads (2,3,12,8) here and (2,3,10,5)
  // there.
  static std::string Edges(const EllipseBox& b) {
    return " (" + std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) + "," +
           std::to_string(b.bottom) + ")";
  }
  static std::string At(PointPx p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

  static uintptr_t Key(const void* h) { return reinterpret_cast<uintptr_t>(h); }
  static std::string Box(const RectPx& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height) + ")";
  }
  static std::string Rop(uint32_t rop) {
    return rop == kRopSrcCopy ? " SRCCOPY" : rop == kRopBlackness ? " BLACKNESS" : " rop " + std::to_string(rop);
  }
  uintptr_t Next(const char* prefix) {
    // Numbers are never used twice, so a stale handle cannot be mistaken for a newer one. Real
    // Windows may reuse handles and hide such a mistake.
    const uintptr_t v = m_next++;
    // The first handle, 0x100, is numbered 1. An empty prefix leaves the naming to the caller.
    if (*prefix) m_names[v] = prefix + std::to_string(v - kFirst + 1);
    return v;
  }
  uintptr_t NewDc(const char* prefix) {
    const uintptr_t dc = Next(prefix);
    // This entry is also what makes the DC live: LiveDc, Draw and SelectObject look for it, and
    // GivenBack removes it.
    m_selected[dc] = {{'b', kStockBitmap}, {'p', kStockPen}, {'B', kStockBrush}, {'f', kStockFont}};
    return dc;
  }
  uintptr_t NewObject(const char* prefix, char kind) {
    const uintptr_t object = Next(prefix);
    m_objects[object] = kind;
    return object;
  }
  char KindOf(uintptr_t object) const {
    switch (object) {
      case kStockBitmap:
        return 'b';
      case kStockPen:
        return 'p';
      case kStockBrush:
      case kNullBrush:
        return 'B';
      case kStockFont:
      case kGuiFont:
        return 'f';
      default: {
        auto it = m_objects.find(object);
        return it == m_objects.end() ? '?' : it->second;
      }
    }
  }
  bool Fails(const std::string& call) {
    // The count goes up before the comparison, so 1 means the first call and 0 never matches.
    // Equality makes just one call fail and lets the later ones succeed. Call this once for each
    // fallible call, or the numbering shifts.
    if (++fallibleCalls != failCall) return false;
    failedCall = call;
    return true;
  }
  template <typename H>
  H Logged(H h, const std::string& call) {
    // Null is tested here because Name would print it as "screen".
    log.push_back(call + " -> " + (h ? Name(static_cast<const void*>(h)) : std::string("0")));
    return h;
  }
  bool Problem(const std::string& what) {
    problems.push_back(what);
    // Always false, so a caller can note the misuse and return its failure in one statement.
    return false;
  }
  bool Alive(uintptr_t object) const {
    return IsStock(object) || (m_objects.count(object) && !m_deleted.count(object));
  }
  bool LiveDc(GdiDc dc, const char* call) {
    if (m_selected.count(Key(dc))) return true;
    return Problem(std::string(call) + " on " + Name(dc) + ", not a live DC");
  }
  bool OwnedByWindow(uintptr_t object) const {
    for (const auto& [window, region] : m_windowRegion)
      if (region == object) return true;
    return false;
  }
  void Deleted(uintptr_t object, const std::string& how) {
    // An empty reason means the caller has already logged the delete itself.
    if (!how.empty()) log.push_back("deleted " + Name(reinterpret_cast<void*>(object)) + " " + how);
    ++m_deleted[object];
  }
  // The DC goes: whatever the program selected into it should have been put back first.
  void GivenBack(uintptr_t dc, const char* how) {
    // Any stock object may remain, not just the one the DC began with. Callers have checked that
    // the DC is live, so the lookup does not create an entry.
    for (const auto& [kind, selected] : m_selected[dc]) {
      if (!IsStock(selected)) {
        Problem(std::string(how) + " of " + Name((void*)dc) + " with " + Name((void*)selected) + " still selected");
      }
    }
    // The DC goes even when something was still selected; the problem is noted, and the object can
    // then be deleted.
    m_selected.erase(dc);
  }
  std::string FontIn(GdiDc dc) const {
    auto it = m_selected.find(Key(dc));
    // The caller builds its log line before the DC is checked, so a dead DC must get an answer
    // here too.
    return it == m_selected.end() ? "?" : Name(reinterpret_cast<void*>(it->second.at('f')));
  }
  static int Exchange(std::map<uintptr_t, int>& modes, GdiDc dc, int initial, int mode) {
    // The initial mode is stored only on the first call for a DC; later calls find the mode set
    // last.
    auto [it, fresh] = modes.try_emplace(Key(dc), initial);
    return std::exchange(it->second, mode);
  }
  bool Draw(const std::string& call, std::initializer_list<GdiDc> dcs) {
    // Logged before the check, so a refused drawing call appears both in the log and among the
    // problems.
    log.push_back(call);
    for (GdiDc dc : dcs) {
      if (!m_selected.count(Key(dc))) return Problem(call + ": " + Name(dc) + " is not a live DC");
    }
    return true;
  }

  // Must stay above the stock numbers, or a new handle would pass for a system object.
  static constexpr uintptr_t kFirst = 0x100;
  GdiApi* m_previous;
  uintptr_t m_next = kFirst;
  std::map<uintptr_t, std::string> m_names{{kStockBitmap, "stock bitmap"}, {kStockPen, "stock pen"},
                                           {kStockBrush, "stock brush"},   {kStockFont, "stock font"},
                                           {kNullBrush, "null brush"},     {kGuiFont, "GUI font"}};
  // Entries are left behind when a DC goes, which does no harm because its number is not given out
  // again.
  std::map<uintptr_t, int> m_rop2, m_bkMode, m_textColor, m_stretchMode;  // DC -> its mode, once set
  std::map<uintptr_t, std::string> m_taken;                               // DC from GetDC or BeginPaint -> whose
  std::set<uintptr_t> m_memoryDcs;  // from CreateCompatibleDC or CreateDisplayDC, not yet deleted
  std::map<uintptr_t, std::map<char, uintptr_t>> m_selected;  // live DC -> the object of each kind in it
  // Entries stay after a delete, so a second delete can be told by name and counted; m_deleted
  // says which objects are gone.
  std::map<uintptr_t, char> m_objects;  // every object made: 'b'itmap, 'r'egion, 'p'en, 'B'rush, 'f'ont
  std::map<uintptr_t, SizePx> m_bitmapSizes;
  std::map<uintptr_t, int> m_deleted;             // object -> times deleted
  std::map<uintptr_t, uintptr_t> m_windowRegion;  // window -> the region it owns
};

}  // namespace orv::testing
