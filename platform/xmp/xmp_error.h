#pragma once
// Errors of the XMP toolkit. Every toolkit call reports failure by throwing an
// XMPError; it is not a std::exception, so callers that absorb toolkit errors
// and log everything else can tell the two apart.

#include <cstdint>
#include <string>

// The toolkit's error ids; callers rely on the numbers.
enum XMPErrorId : std::int32_t {
    kXMPErr_Unknown = 0,
    kXMPErr_Unavailable = 2,
    kXMPErr_BadObject = 3,
    kXMPErr_BadParam = 4,
    kXMPErr_BadValue = 5,
    kXMPErr_Unimplemented = 8,
    kXMPErr_BadSchema = 101,
    kXMPErr_BadXPath = 102,
    kXMPErr_BadOptions = 103,
    kXMPErr_BadIndex = 104,
    kXMPErr_BadFileFormat = 108,
    kXMPErr_ReadError = 114,
    kXMPErr_BadXML = 201,
    kXMPErr_BadRDF = 202,
    kXMPErr_BadXMP = 203,
};

class XMPError {
  public:
    XMPError(std::int32_t id, std::string message) : id_(id), message_(std::move(message)) {}

    std::int32_t GetID() const { return id_; }
    const char* GetErrMsg() const { return message_.c_str(); }

  private:
    std::int32_t id_;
    std::string message_;
};
