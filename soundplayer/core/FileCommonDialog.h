// The Open/Save dialog wrapper: one OPENFILENAME record with its public members, and the dialog calls.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

inline constexpr uint32_t kOfnHideReadOnly = 0x4;
inline constexpr uint32_t kOpenFileNameSize = 76;  // the ANSI record without the Windows 2000 tail

// OPENFILENAME's fields with the program's own texts; the shell lays them out as the 76-byte record for
// one call and takes every field back afterwards. A text never set stays empty (a null pointer).
struct OpenFileNameRecord {
  uint32_t lStructSize = kOpenFileNameSize;
  uint32_t hwndOwner = 0;
  uint32_t hInstance = 0;
  std::optional<std::string> lpstrFilter;
  std::optional<std::string> lpstrCustomFilter;
  uint32_t nMaxCustFilter = 0;
  uint32_t nFilterIndex = 0;
  std::string lpstrFile;  // a buffer: the dialog's answer stands before its first NUL
  uint32_t nMaxFile = 0;
  std::string lpstrFileTitle;
  uint32_t nMaxFileTitle = 0;
  std::optional<std::string> lpstrInitialDir;
  std::optional<std::string> lpstrTitle;
  uint32_t Flags = 0;
  uint16_t nFileOffset = 0;
  uint16_t nFileExtension = 0;
  std::optional<std::string> lpstrDefExt;
  uint32_t lCustData = 0;
  uint32_t lpfnHook = 0;
  std::optional<std::string> lpTemplateName;
};

class FileDialogPlatform {
 public:
  virtual ~FileDialogPlatform() = default;
  virtual uint32_t InstanceHandle() = 0;
  // GetOpenFileNameA / GetSaveFileNameA with the record, which comes back as the dialog left it.
  // Nonzero: a file was chosen; 0: cancelled or failed.
  virtual int32_t ShowOpenDialog(OpenFileNameRecord& record) = 0;
  virtual int32_t ShowSaveDialog(OpenFileNameRecord& record) = 0;
};

class FileCommonDialog {
 public:
  explicit FileCommonDialog(FileDialogPlatform& platform);

  bool Cancel() const { return m_cancel; }
  void Cancel(bool value) { m_cancel = value; }
  std::string DefaultExt() const { return m_record.lpstrDefExt.value_or(""); }
  void DefaultExt(std::string_view text) { m_record.lpstrDefExt = std::string(text); }
  std::string DialogTitle() const { return m_record.lpstrTitle.value_or(""); }
  void DialogTitle(std::string_view text) { m_record.lpstrTitle = std::string(text); }
  std::string FileName() const;
  void FileName(std::string_view text);
  std::string FileTitle() const;
  void FileTitle(std::string_view text);
  std::string Filter() const;
  void Filter(std::string_view text);
  uint32_t FilterIndex() const { return m_record.nFilterIndex; }
  void FilterIndex(uint32_t index) { m_record.nFilterIndex = index; }
  uint32_t flags() const { return m_record.Flags; }
  void flags(uint32_t value) { m_record.Flags = value; }
  std::string InitDir() const { return m_record.lpstrInitialDir.value_or(""); }
  void InitDir(std::string_view text) { m_record.lpstrInitialDir = std::string(text); }
  uint32_t MaxFileSize() const { return m_record.nMaxFile; }
  void MaxFileSize(uint32_t size);
  void Parent(uint32_t window) { m_record.hwndOwner = window; }

  void ShowOpen();
  void ShowSave();

  const OpenFileNameRecord& Record() const { return m_record; }

 private:
  void Show(bool open);

  FileDialogPlatform& m_platform;
  OpenFileNameRecord m_record;
  bool m_cancel = false;
};

}  // namespace orv
