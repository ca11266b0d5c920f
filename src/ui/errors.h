// The library's error classes and its run-time class test.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ui {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
  virtual const char* ClassName() const { return "Exception"; }
};

class EInvalidCast : public Exception {
 public:
  EInvalidCast() : Exception("Invalid class typecast") {}
  const char* ClassName() const override { return "EInvalidCast"; }
};

// A layout that names an unknown class, property or handler, or holds a bad value.
class EReadError : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "EReadError"; }
};

// A failing result of the web engine, with its result code.
class EOleSysError : public Exception {
 public:
  EOleSysError(uint32_t code, const std::string& description);
  uint32_t ErrorCode() const { return code_; }
  const char* ClassName() const override { return "EOleSysError"; }

 private:
  uint32_t code_;
};

// The engine's description, else the system's text for the code, else
// "OLE error %.8x".
std::string OleErrorMessage(uint32_t code, const std::string& description);

// What a message box shows for an error: a full stop is appended when the
// last character sorts after the full stop.
std::string MessageBoxText(const std::string& message);

// The run-time class test: the object as T, or EInvalidCast.
template <typename T, typename From>
T* as(From* object) {
  T* result = dynamic_cast<T*>(object);
  if (result == nullptr) throw EInvalidCast();
  return result;
}

}  // namespace ui
