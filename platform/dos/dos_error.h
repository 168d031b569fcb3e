#pragma once
// DOS error numbers, as DOS itself numbers them, and a small result type. Platform calls
// return these; nothing is left in a global error slot and no exception leaves the platform.

#include <string_view>
#include <utility>

namespace platform {

enum class DosError : int {
  None = 0,
  InvalidFunction = 1,  // also: not supported on this machine
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  InsufficientMemory = 8,
  InvalidAccess = 12,
  InvalidDrive = 15,
  CurrentDirectory = 16,
  NotSameDevice = 17,
  NoMoreFiles = 18,
  WriteProtect = 19,
  DriveNotReady = 21,
  WriteFault = 29,
  ReadFault = 30,
  GeneralFailure = 31,
  FileExists = 80,
};

// The error text a DOS program's runtime reported for it ("File not found", ...).
std::string_view dosErrorText(DosError error);

template <class T>
class DosResult {
 public:
  DosResult(T value) : value_(std::move(value)) {}  // NOLINT: a value converts implicitly
  DosResult(DosError error) : error_(error) {}      // NOLINT: so does an error
  bool ok() const { return error_ == DosError::None; }
  explicit operator bool() const { return ok(); }
  DosError error() const { return error_; }
  const T& value() const { return value_; }
  T& value() { return value_; }
  const T& operator*() const { return value_; }
  T& operator*() { return value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
  DosError error_ = DosError::None;
};

}  // namespace platform
