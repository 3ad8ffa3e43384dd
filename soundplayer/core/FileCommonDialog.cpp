// The dialog wrapper's members over its record, and the one dialog call behind ShowOpen and ShowSave.
#include "soundplayer/core/FileCommonDialog.h"

#include <algorithm>

namespace orv {
namespace {

constexpr size_t kBufferLength = 254;

std::string UpToNul(const std::string& buffer) { return buffer.substr(0, buffer.find('\0')); }

// The buffer is never shorter than the count the dialog is told it may write.
void KeepLength(std::string& buffer, uint32_t count) {
  if (buffer.size() < count) buffer.resize(count, '\0');
}

}  // namespace

FileCommonDialog::FileCommonDialog(FileDialogPlatform& platform) : m_platform(platform) {
  m_record.hInstance = platform.InstanceHandle();
  m_record.lpstrFilter = std::string("All Files (*.*)\0*.*\0", 20);
  m_record.lpstrFile = std::string(kBufferLength, ' ');
  m_record.nMaxFile = kBufferLength + 1;
  m_record.lpstrFileTitle = std::string(kBufferLength, ' ');
  m_record.nMaxFileTitle = kBufferLength + 1;
  m_record.lpstrInitialDir = "C:\\";
  m_record.lpstrTitle = "Open File";
}

std::string FileCommonDialog::FileName() const { return UpToNul(m_record.lpstrFile); }

void FileCommonDialog::FileName(std::string_view text) {
  m_record.lpstrFile = std::string(text);
  KeepLength(m_record.lpstrFile, m_record.nMaxFile);
}

std::string FileCommonDialog::FileTitle() const { return UpToNul(m_record.lpstrFileTitle); }

void FileCommonDialog::FileTitle(std::string_view text) {
  m_record.lpstrFileTitle = std::string(text);
  KeepLength(m_record.lpstrFileTitle, m_record.nMaxFileTitle);
}

void FileCommonDialog::MaxFileSize(uint32_t size) {
  m_record.nMaxFile = size;
  KeepLength(m_record.lpstrFile, size);
}

std::string FileCommonDialog::Filter() const {
  std::string list = m_record.lpstrFilter.value_or("");
  std::replace(list.begin(), list.end(), '\0', '|');
  return list;
}

void FileCommonDialog::Filter(std::string_view text) {
  std::string list(text);
  std::replace(list.begin(), list.end(), '|', '\0');
  m_record.lpstrFilter = std::move(list);
}

void FileCommonDialog::ShowOpen() { Show(true); }
void FileCommonDialog::ShowSave() { Show(false); }

void FileCommonDialog::Show(bool open) {
  OpenFileNameRecord call = m_record;
  // A buffer of blanks would stand in the dialog's file-name box as blanks: it starts empty instead.
  const std::string initial = UpToNul(call.lpstrFile);
  if (!initial.empty() && initial.find_first_not_of(' ') == std::string::npos) call.lpstrFile[0] = '\0';
  const int32_t result = open ? m_platform.ShowOpenDialog(call) : m_platform.ShowSaveDialog(call);
  m_record = std::move(call);
  m_cancel = result == 0;
}

}  // namespace orv
