// A recording fake of the GDI seam: each call as a line of one log, with the bookkeeping Windows does and
// Wine forgives (DCs given back to the window they came from, nothing deleted while selected, regions
// owned by their window) and a list of what is still held. Put in place for its lifetime.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/core/Gdi.h"

namespace orv::testing {

// Handles are invented numbers cast to the handle types and must not be passed to Windows. Calls
// are checked against the maps at the end of the class: misuse goes to problems and, except in
// DeleteDC, leaves the bookkeeping unchanged. Nothing is drawn.
class RecordingGdi : public GdiApi {
 public:
  // SetGdi hands back the API in place before, which the destructor restores; nested fakes must
  // therefore end in reverse order. Name 0 makes GetDC of a null window read as "screen".
  RecordingGdi() : m_previous(SetGdi(this)) { m_names[0] = "screen"; }
  ~RecordingGdi() override { SetGdi(m_previous); }
  // A copy's destructor would put the previous API back while the original is still meant to be in
  // place.
  RecordingGdi(const RecordingGdi&) = delete;
  RecordingGdi& operator=(const RecordingGdi&) = delete;

  std::vector<std::string> log;
  std::vector<std::string> problems;  // misuse the system would punish, as it happened

  // Scripted failures.
  std::set<std::string> failGetDc;  // names of windows ("screen" for the whole screen) whose GetDC fails
  // Each switch makes its call log "-> 0" and return null with nothing recorded. failCreateRegion
  // covers both elliptic and polygon regions, and failSelect adds no problem.
  bool failCreateDc = false, failCreateDisplayDc = false, failCreateBitmap = false, failSelect = false,
       failCreateRegion = false;
  // The window then takes no ownership, so the region is still the program's to delete.
  bool failSetWindowRgn = false;

  // A window for the test to hand over, by name.
  GdiWindow Window(const std::string& name) {
    // The empty prefix keeps Next from naming the handle. ReleaseDC and EndPaint compare windows
    // by name, so give each window a name of its own.
    const uintptr_t v = Next("");
    m_names[v] = name;
    return reinterpret_cast<GdiWindow>(v);
  }
  // The window goes: the system deletes the region it owns.
  void DestroyWindow(GdiWindow window) {
    // Only the region goes with the window; DCs still taken from it stay in Held().
    log.push_back("destroy " + Name(window));
    auto it = m_windowRegion.find(Key(window));
    if (it == m_windowRegion.end()) return;
    Deleted(it->second, "by the system");
    m_windowRegion.erase(it);
  }
  std::string Name(const void* h) const {
    // A handle that was not made here comes out as "?" and its number. A null handle of whatever
    // kind reads "screen", because key 0 has that name.
    auto it = m_names.find(Key(h));
    return it == m_names.end() ? "?" + std::to_string(Key(h)) : it->second;
  }
  std::string Name(GdiWindow w) const { return Name(static_cast<const void*>(w)); }
  // What is held now: DCs not given back, DCs and objects not deleted, each region a window owns.
  std::vector<std::string> Held() const {
    // Gathers DCs from GetDC or BeginPaint with their window, then created DCs, then live objects.
    // A region owned by a window is skipped in the object loop and listed in the last one with its
    // owner, so it appears once.
    std::vector<std::string> held;
    for (const auto& [dc, window] : m_taken) held.push_back(Name(reinterpret_cast<void*>(dc)) + " of " + window);
    for (uintptr_t dc : m_memoryDcs) held.push_back(Name(reinterpret_cast<void*>(dc)));
    for (const auto& [object, kind] : m_objects) {
      if (m_deleted.count(object) == 0 && !OwnedByWindow(object)) held.push_back(Name(reinterpret_cast<void*>(object)));
    }
    for (const auto& [window, region] : m_windowRegion)
      held.push_back(Name(reinterpret_cast<void*>(region)) + " owned by " + Name(reinterpret_cast<void*>(window)));
    return held;
  }
  // Objects created so far, and how often each was deleted (by the program or by the system).
  std::map<std::string, int> DeleteCounts() const {
    // An object not yet deleted is listed with 0, so after a full clean-up each count should be 1.
    // Regions that the system deleted count too.
    std::map<std::string, int> counts;
    for (const auto& [object, kind] : m_objects) {
      auto it = m_deleted.find(object);
      counts[Name(reinterpret_cast<void*>(object))] = it == m_deleted.end() ? 0 : it->second;
    }
    return counts;
  }

  GdiDc GetDC(GdiWindow window) override {
    const std::string w = Name(window);
    // Fails by name before a handle is made, so the failed call leaves nothing in Held().
    if (failGetDc.count(w)) return Logged(nullptr, "GetDC " + w);
    const uintptr_t dc = Next("dc");
    m_taken[dc] = w;
    // Besides recording the bitmap, this entry is what marks the DC as live for the other calls.
    m_selected[dc] = kStockBitmap;
    return Logged(reinterpret_cast<GdiDc>(dc), "GetDC " + w);
  }
  // The DC must go back with the window it came from. On a mismatch it stays taken and so still
  // shows up in Held().
  int ReleaseDC(GdiWindow window, GdiDc dc) override {
    log.push_back("ReleaseDC " + Name(window) + " " + Name(dc));
    auto it = m_taken.find(Key(dc));
    if (it == m_taken.end()) {
      Problem("ReleaseDC of " + Name(dc) + ", not taken by GetDC");
      return 0;
    }
    if (it->second != Name(window)) {
      Problem("ReleaseDC of " + Name(dc) + " with " + Name(window));
      return 0;
    }
    m_taken.erase(it);
    m_selected.erase(Key(dc));
    return 1;
  }
  GdiDc BeginPaint(GdiWindow window, PaintRecord& paint) override {
    // A paint area reaching to 10, 10; left and top stay as the caller passed them.
    paint.right = paint.bottom = 10;
    const uintptr_t dc = Next("dc");
    // The label differs from the plain window name, so giving this DC back through ReleaseDC is
    // reported as a mismatch.
    m_taken[dc] = "paint of " + Name(window);
    m_selected[dc] = kStockBitmap;
    return Logged(reinterpret_cast<GdiDc>(dc), "BeginPaint " + Name(window));
  }
  void EndPaint(GdiWindow window, const PaintRecord&) override {
    log.push_back("EndPaint " + Name(window));
    // The call names no DC, so the entry is found by its label. Returning right after the erase
    // matters, as the iterator is invalid from then on.
    for (auto it = m_taken.begin(); it != m_taken.end(); ++it) {
      if (it->second == "paint of " + Name(window)) {
        m_selected.erase(it->first);
        m_taken.erase(it);
        return;
      }
    }
    Problem("EndPaint of " + Name(window) + " without BeginPaint");
  }
  GdiDc CreateDisplayDC() override {
    if (failCreateDisplayDc) return Logged(nullptr, "CreateDisplayDC");
    const uintptr_t dc = Next("display");
    // Goes with the created DCs, so DeleteDC ends it and ReleaseDC reports it.
    m_memoryDcs.insert(dc);
    m_selected[dc] = kStockBitmap;
    return Logged(reinterpret_cast<GdiDc>(dc), "CreateDisplayDC");
  }
  GdiDc CreateCompatibleDC(GdiDc dc) override {
    if (failCreateDc) return Logged(nullptr, "CreateCompatibleDC " + Name(dc));
    const uintptr_t memory = Next("dc");
    m_memoryDcs.insert(memory);
    m_selected[memory] = kStockBitmap;
    return Logged(reinterpret_cast<GdiDc>(memory), "CreateCompatibleDC " + Name(dc));
  }
  GdiBitmap CreateCompatibleBitmap(GdiDc dc, int width, int height) override {
    // Built before the failure check, so that a failed call is logged with its size too.
    const std::string call =
        "CreateCompatibleBitmap " + Name(dc) + " " + std::to_string(width) + "x" + std::to_string(height);
    if (failCreateBitmap) return Logged(nullptr, call);
    const uintptr_t bitmap = Next("bmp");
    m_objects[bitmap] = 'b';
    return Logged(reinterpret_cast<GdiBitmap>(bitmap), call);
  }
  // Each DC has one slot for whatever was selected last, be it bitmap, pen or brush. Selecting a
  // pen and then a brush returns first the stock bitmap and then the pen, so putting them back in
  // reverse order ends on the stock bitmap.
  GdiObject SelectObject(GdiDc dc, GdiObject object) override {
    const std::string call = "SelectObject " + Name(dc) + " " + Name(object);
    auto it = m_selected.find(Key(dc));
    if (failSelect || it == m_selected.end() || !Alive(Key(object))) {
      // A scripted failure is no misuse, so only a dead DC or object is reported.
      if (!failSelect) Problem(call + " on a dead DC or object");
      return Logged(nullptr, call);
    }
    const uintptr_t old = std::exchange(it->second, Key(object));
    return Logged(reinterpret_cast<GdiObject>(old), call);
  }
  bool DeleteObject(GdiObject object) override {
    log.push_back("DeleteObject " + Name(object));
    const uintptr_t o = Key(object);
    // The stock bitmap and the null brush are not in m_objects, so deleting either one is reported
    // here as well.
    if (!m_objects.count(o) || m_deleted.count(o)) return Problem("DeleteObject of " + Name(object) + ", not live");
    if (OwnedByWindow(o)) return Problem("DeleteObject of " + Name(object) + ", owned by a window");
    // Looks through every live DC, since the object may be selected in another one than the caller
    // has in mind. Put the old object back before deleting.
    for (const auto& [dc, selected] : m_selected) {
      // Windows refuses: the bitmap stays, and so does its memory.
      if (selected == o) return Problem("DeleteObject of " + Name(object) + ", selected in " + Name((void*)dc));
    }
    // The empty text adds no second line; DeleteObject has already been logged.
    Deleted(o, "");
    return true;
  }
  bool DeleteDC(GdiDc dc) override {
    log.push_back("DeleteDC " + Name(dc));
    const uintptr_t d = Key(dc);
    if (!m_memoryDcs.count(d)) return Problem("DeleteDC of " + Name(dc) + ", not a created DC");
    // Reported without returning: the DC goes all the same, and the object that was in it is then
    // free to be deleted.
    if (m_selected[d] != kStockBitmap)
      Problem("DeleteDC of " + Name(dc) + " with " + Name((void*)m_selected[d]) + " still selected");
    m_memoryDcs.erase(d);
    m_selected.erase(d);
    return true;
  }
  GdiRegion CreateEllipticRgn(int left, int top, int right, int bottom) override {
    const std::string call = "CreateEllipticRgn (" + std::to_string(left) + "," + std::to_string(top) + "," +
                             std::to_string(right) + "," + std::to_string(bottom) + ")";
    if (failCreateRegion) return Logged(nullptr, call);
    const uintptr_t region = Next("rgn");
    m_objects[region] = 'r';
    return Logged(reinterpret_cast<GdiRegion>(region), call);
  }
  // On success the region passes from the program to the window. From then on DeleteObject on it
  // is a problem, and it is deleted when the window goes or gets another region.
  bool SetWindowRgn(GdiWindow window, GdiRegion region, bool redraw) override {
    log.push_back("SetWindowRgn " + Name(window) + " " + Name(region) + (redraw ? " redraw" : "") +
                  (failSetWindowRgn ? " -> 0" : ""));
    if (failSetWindowRgn) return false;
    if (!Alive(Key(region)) || OwnedByWindow(Key(region)))
      return Problem("SetWindowRgn with " + Name(region) + ", not the program's");
    auto it = m_windowRegion.find(Key(window));
    // The region that is replaced was the system's, so it is deleted here and not by the program.
    // With the same window set twice, the first region is logged as deleted and the second stays
    // owned.
    if (it != m_windowRegion.end()) Deleted(it->second, "by the system");
    m_windowRegion[Key(window)] = Key(region);
    return true;
  }
  // Both DCs must be live; a dead one makes the call return false, though its line is still
  // logged.
  bool BitBlt(GdiDc dest, const RectPx& d, GdiDc src, PointPx from, uint32_t rop) override {
    return Draw("BitBlt " + Name(dest) + " " + Box(d) + " <- " + Name(src) + " (" + std::to_string(from.x) + "," +
                    std::to_string(from.y) + ")" + Rop(rop),
                {dest, src});
  }
  bool StretchBlt(GdiDc dest, const RectPx& d, GdiDc src, const RectPx& s, uint32_t rop) override {
    return Draw("StretchBlt " + Name(dest) + " " + Box(d) + " <- " + Name(src) + " " + Box(s) + Rop(rop), {dest, src});
  }
  bool PatBlt(GdiDc dest, const RectPx& d, uint32_t rop) override {
    return Draw("PatBlt " + Name(dest) + " " + Box(d) + Rop(rop), {dest});
  }

  // Pen figures.
  GdiObject CreatePen(int width, uint32_t color) override {
    const uintptr_t pen = Next("pen");
    m_objects[pen] = 'p';
    return Logged(reinterpret_cast<GdiObject>(pen), "CreatePen " + std::to_string(width) + " " + Hex(color));
  }
  GdiObject CreateSolidBrush(uint32_t color) override {
    const uintptr_t brush = Next("brush");
    m_objects[brush] = 'B';
    return Logged(reinterpret_cast<GdiObject>(brush), "CreateSolidBrush " + Hex(color));
  }
  // A fixed handle that is never in m_objects, so Held() and DeleteCounts() leave it out.
  GdiObject NullBrush() override { return reinterpret_cast<GdiObject>(kNullBrush); }
  GdiRegion CreatePolygonRgn(const PointPx* points, int count) override {
    std::string call = "CreatePolygonRgn";
    // Adds each corner in the order given, so the log shows the direction of the outline as well
    // as its shape.
    for (int i = 0; i < count; ++i)
      call += " (" + std::to_string(points[i].x) + "," + std::to_string(points[i].y) + ")";
    if (failCreateRegion) return Logged(nullptr, call);
    const uintptr_t region = Next("rgn");
    m_objects[region] = 'r';
    return Logged(reinterpret_cast<GdiRegion>(region), call);
  }
  bool FillRgn(GdiDc dc, GdiRegion region, GdiObject brush) override {
    const std::string call = "FillRgn " + Name(dc) + " " + Name(region) + " " + Name(brush);
    // Checked before Draw, so a call with a dead region or brush leaves an entry in problems and
    // no line in the log.
    if (!Alive(Key(region)) || !Alive(Key(brush))) return Problem(call + " with a dead region or brush");
    return Draw(call, {dc});
  }
  int SetROP2(GdiDc dc, int mode) override {
    if (!m_selected.count(Key(dc))) {
      Problem("SetROP2 on " + Name(dc) + ", not a live DC");
      return 0;
    }
    log.push_back("SetROP2 " + Name(dc) + " " + std::to_string(mode));
    // 13 is R2_COPYPEN, the mode a new DC starts with. The first call inserts it and returns it,
    // later ones return the mode set before: setting 7 and then 13 returns 13 and then 7.
    auto [it, fresh] = m_rop2.try_emplace(Key(dc), 13);
    return std::exchange(it->second, mode);
  }
  bool Line(GdiDc dc, PointPx from, PointPx to) override {
    return Draw("Line " + Name(dc) + " (" + std::to_string(from.x) + "," + std::to_string(from.y) + ")-(" +
                    std::to_string(to.x) + "," + std::to_string(to.y) + ")",
                {dc});
  }
  // No blank after the DC's name, because Edges begins with one.
  bool Rectangle(GdiDc dc, const EllipseBox& b) override { return Draw("Rectangle " + Name(dc) + Edges(b), {dc}); }
  bool Ellipse(GdiDc dc, const EllipseBox& b) override { return Draw("Ellipse " + Name(dc) + Edges(b), {dc}); }

 private:
  // This handle and the null brush lie below kFirst, so Next can never hand them out.
  static constexpr uintptr_t kStockBitmap = 1;  // the 1 x 1 bitmap every new DC holds
  static constexpr uintptr_t kNullBrush = 2;    // the system's null brush
  static std::string Hex(uint32_t c) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    // Takes six digits from bit 20 down, so the top byte is dropped: 0x00123456 gives "123456".
    for (int shift = 20; shift >= 0; shift -= 4) s += digits[(c >> shift) & 15];
    return s;
  }
  static std::string Edges(const EllipseBox& b) {
    return " (" + std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) + "," +
           std::to_string(b.bottom) + ")";
  }

  static uintptr_t Key(const void* h) { return reinterpret_cast<uintptr_t>(h); }
  // Lists position and size, whereas Edges lists four edges, so the same numbers mean different
  // areas in the two.
  static std::string Box(const RectPx& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height) + ")";
  }
  static std::string Rop(uint32_t rop) {
    // Other codes are logged as decimal numbers.
    return rop == kRopSrcCopy ? " SRCCOPY" : rop == kRopBlackness ? " BLACKNESS" : " rop " + std::to_string(rop);
  }
  // One counter serves handles of every kind, so numbers in names never repeat. With a window made
  // first, the next GetDC gives 0x101, named "dc2".
  uintptr_t Next(const char* prefix) {
    const uintptr_t v = m_next++;
    if (*prefix) m_names[v] = prefix + std::to_string(v - kFirst + 1);
    return v;
  }
  template <typename H>
  H Logged(H h, const std::string& call) {
    // Null is written as "0" here, since Name would call it "screen".
    log.push_back(call + " -> " + (h ? Name(static_cast<const void*>(h)) : std::string("0")));
    return h;
  }
  // Returns false so that a caller can report and fail in one statement.
  bool Problem(const std::string& what) {
    problems.push_back(what);
    return false;
  }
  // The two fixed handles are always alive; others must have been created here and not yet
  // deleted. Entries stay in m_objects after deletion, so both maps are needed.
  bool Alive(uintptr_t object) const {
    return object == kStockBitmap || object == kNullBrush || (m_objects.count(object) && !m_deleted.count(object));
  }
  bool OwnedByWindow(uintptr_t object) const {
    // The map is keyed by window, so finding an owner means looking through its values.
    for (const auto& [window, region] : m_windowRegion)
      if (region == object) return true;
    return false;
  }
  void Deleted(uintptr_t object, const std::string& how) {
    // A text is passed only for deletions by the system, which have no call of their own in the
    // log.
    if (!how.empty()) log.push_back("deleted " + Name(reinterpret_cast<void*>(object)) + " " + how);
    ++m_deleted[object];
  }
  // Logs first and then checks the DCs in order, stopping at the first dead one, so a call adds at
  // most one problem.
  bool Draw(const std::string& call, std::initializer_list<GdiDc> dcs) {
    log.push_back(call);
    for (GdiDc dc : dcs) {
      if (!m_selected.count(Key(dc))) return Problem(call + ": " + Name(dc) + " is not a live DC");
    }
    return true;
  }

  // Leaves room below for null and the two fixed handles.
  static constexpr uintptr_t kFirst = 0x100;
  GdiApi* m_previous;
  uintptr_t m_next = kFirst;
  std::map<uintptr_t, std::string> m_names{{kStockBitmap, "stock bitmap"}, {kNullBrush, "null brush"}};
  // Entries are not removed with their DC, but handles are never reused, so a new DC still starts
  // from 13.
  std::map<uintptr_t, int> m_rop2;                // DC -> its drawing mode, once set
  std::map<uintptr_t, std::string> m_taken;       // DC from GetDC or BeginPaint -> whose
  std::set<uintptr_t> m_memoryDcs;                // from CreateCompatibleDC or CreateDisplayDC, not yet deleted
  // The entry must go when the DC is released or deleted: without it, SelectObject, SetROP2 and
  // the drawing calls report the handle as dead.
  std::map<uintptr_t, uintptr_t> m_selected;      // live DC -> the bitmap in it
  std::map<uintptr_t, char> m_objects;            // every object created: 'b'itmap, 'r'egion, 'p'en, 'B'rush
  std::map<uintptr_t, int> m_deleted;             // object -> times deleted
  std::map<uintptr_t, uintptr_t> m_windowRegion;  // window -> the region it owns
};

}  // namespace orv::testing
