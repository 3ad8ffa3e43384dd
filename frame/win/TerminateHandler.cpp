// The handler an exception that nobody catches ends in: the runtime's own says the same on stderr but
// names the type through the C++ demangler, which alone adds some 45 KB to every program.
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace __gnu_cxx {

// Defined here, the runtime's default handler of this name (and its demangler) is never linked in.
void __verbose_terminate_handler() {
  static bool terminating = false;
  if (terminating) std::abort();  // thrown again from what() below
  terminating = true;
  if (const std::type_info* type = abi::__cxa_current_exception_type()) {
    // The type's name as the compiler writes it; fputs, since printf's formatter is large too.
    std::fputs("terminate called after throwing an instance of '", stderr);
    std::fputs(type->name(), stderr);
    std::fputs("'\n", stderr);
    try {
      throw;
    } catch (const std::exception& exception) {
      std::fputs("  what():  ", stderr);
      std::fputs(exception.what(), stderr);
      std::fputs("\n", stderr);
    } catch (...) {
    }
  } else {
    std::fputs("terminate called without an active exception\n", stderr);
  }
  std::abort();
}

}  // namespace __gnu_cxx
