// Throws an exception that nobody catches, to show how a program of the suite ends then. With an
// argument it throws a value that is no std::exception.
#include <windows.h>

#include <stdexcept>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  if (commandLine && *commandLine) throw 42;
  throw std::length_error("a string of that length");
}
