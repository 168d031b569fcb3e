/*
 * Turns a DOS error number into the text shown for it. The texts are string literals, so the
 * returned view stays valid for the whole run and the caller frees nothing.
 */
#include "platform/dos/dos_error.h"

namespace platform {

std::string_view dosErrorText(DosError error) {
  // Without a default label, a compiler that warns about unhandled enumerators can point out a new
  // DosError that has no text here.
  switch (error) {
    case DosError::None:
      return "No error";
    case DosError::InvalidFunction:
      return "Not supported";
    case DosError::FileNotFound:
      return "File not found";
    case DosError::PathNotFound:
      return "Path not found";
    case DosError::TooManyOpenFiles:
      return "Too many files";
    case DosError::AccessDenied:
      return "Permission denied";
    case DosError::InvalidHandle:
      return "Bad file number";
    case DosError::InsufficientMemory:
      return "Out of memory";
    case DosError::InvalidAccess:
      return "Bad file mode";
    case DosError::InvalidDrive:
      return "Bad drive specified";
    case DosError::CurrentDirectory:
      return "Attempt to remove current directory";
    case DosError::NotSameDevice:
      return "Rename across disks";
    case DosError::NoMoreFiles:
      return "No more files";
    case DosError::WriteProtect:
      return "Disk write protected";
    case DosError::DriveNotReady:
      return "Disk not ready";
    case DosError::WriteFault:
      return "Device fault";
    case DosError::ReadFault:
      return "Device I/O error";
    case DosError::GeneralFailure:
      // Shares its text with ReadFault, so the text alone does not tell the two apart.
      return "Device I/O error";
    case DosError::FileExists:
      return "File already exists";
  }
  // Reached only by a number cast to DosError that no case lists, such as 7.
  return "Unknown error";
}

}  // namespace platform
